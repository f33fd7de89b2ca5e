// The one start of the game's services that tests use: it runs the awaited start-up to its end,
// says so when a row fails or never ends, and only then lets the test go on.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/task/Scheduler.h"
#include "game/Service/IADService.h"
#include "tests/game/startup/StandIns.h"
#include "tests/game/startup/StartupFixture.h"
#include "tests/support/StartServices.h"

namespace startup {
namespace {

// An advertising row whose initialisation never ends.
class HangingAds : public standin::AdService {
public:
    using standin::AdService::AdService;
    eng::Task<void> InitAsync(Vortan::VFramework::IProgress*) override {
        co_await eng::Scheduler::WaitUntil([] { return false; });
    }
};

using StartServices = StartupFixture;

TEST_F(StartServices, EndsWithEveryRowStartedOrSaysWhyNot) {
    struct Case {
        const char* Name;
        int AdRow; // 0: withdrawn, 1: a working stand-in, 2: one that fails, 3: one that never ends
        const char* Problem; // empty: the start ended well
    } cases[] = {
        {"data only", 0, ""},
        {"data and ads", 1, ""},
        {"a failing row", 2, "the services' start-up failed: the ad network is gone"},
        {"a row that never ends", 3, "the services' start-up did not end within 60 frames"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        MainServiceLocator::Reset();
        MainServiceLocator::ResetSteps();
        for (int row = 1; row <= 16; ++row)
            if (row != 9)
                MainServiceLocator::Withdraw(row);
        MainServiceLocator::InitBgLayer() = nullptr; // no user interface in these builds
        standin::Journal journal;
        if (c.AdRow == 1 || c.AdRow == 2)
            MainServiceLocator::Provide<IADService>(6, "ADService", [&journal, fails = c.AdRow == 2] {
                auto ads = std::make_shared<standin::AdService>(journal);
                if (fails)
                    ads->AtInit = [](Vortan::VFramework::IServiceLocator&) {
                        throw std::runtime_error("the ad network is gone");
                    };
                return ads;
            });
        if (c.AdRow == 3)
            MainServiceLocator::Provide<IADService>(6, "ADService",
                                                     [&journal] { return std::make_shared<HangingAds>(journal); });
        EXPECT_EQ(vw::test::RunServiceStart(*engine, 60), c.Problem);
        const bool started = std::string(c.Problem).empty();
        EXPECT_EQ(MainServiceLocator::I().IsInitialized(), started);
        if (started) {
            for (const auto& service : MainServiceLocator::I().Services())
                EXPECT_TRUE(service->IsInitialized());
        }
        if (c.AdRow == 1) {
            EXPECT_EQ(journal, (standin::Journal{"init IADService", "start IADService"}));
        }
    }
}

TEST_F(StartServices, AStartThatDoesNotEndFailsTheTest) {
    standin::Journal journal;
    MainServiceLocator::Provide<IADService>(6, "ADService", [&journal] { return std::make_shared<HangingAds>(journal); });
    EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(vw::test::StartServices(*engine, 30)),
                            "the services' start-up did not end within 30 frames");
}

} // namespace
} // namespace startup
