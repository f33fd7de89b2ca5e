// The game-start step: first start on the device and of the day from the two preference keys,
// the two announcements, and the bounded wait for the analytics SDK with its late report.
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "game/Data/ShopData.h"
#include "game/Data/UserFirebaseData.h"
#include "game/Service/GameStartService.h"
#include "game/Service/ServiceEventData/GameStartFirebaseData.h"
#include "game/Service/ServiceEventData/GameStartServiceData.h"
#include "tests/game/startup/StandIns.h"
#include "tests/game/startup/StartupFixture.h"

using namespace startup;

namespace {

constexpr int64_t TicksOf5March2024 = 638451936000000000;

class GameStartTest : public StartupFixture {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        eng::Clock::Set(&clock);
        GameStartService::AnalyticsReadyTimeout = 10.0;
    }
    void TearDown() override {
        eng::Clock::Set(nullptr);
        GameStartService::AnalyticsReadyTimeout = 10.0;
        StartupFixture::TearDown();
    }

    // Start-up with the analytics stand-in; counts both announcements on the bus.
    void ProvideAnalytics(bool ready) {
        MainServiceLocator::Provide<IFirebaseService>(2, "FirebaseService", [this, ready] {
            auto analytics = std::make_shared<standin::FirebaseService>(journal);
            analytics->Ready = ready;
            this->analytics = analytics.get();
            analytics->AtInit = [this](Vortan::VFramework::IServiceLocator& locator) {
                locator.GetEvents().Register<GameStartServiceData>(
                    {this, "started", [this](const GameStartServiceData&) { ++started; }});
                locator.GetEvents().Register<GameStartFirebaseData>(
                    {this, "report", [this](const GameStartFirebaseData& report) {
                         reports.push_back(report);
                         reportFrames.push_back(eng::Time::FrameCount());
                     }});
            };
            return analytics;
        });
    }

    eng::ManualClock clock{eng::DateTime(2024, 3, 5, 14, 30)};
    standin::Journal journal;
    standin::FirebaseService* analytics = nullptr;
    int started = 0;
    std::vector<GameStartFirebaseData> reports;
    std::vector<int> reportFrames;
};

} // namespace

TEST_F(GameStartTest, FirstStartsOfTheDeviceAndOfTheDayFollowThePreferenceKeys) {
    struct Run {
        const char* What;
        eng::DateTime Now;
        bool FirstStart, DailyFirstStart;
    };
    const Run runs[] = {
        {"first run on the device", eng::DateTime(2024, 3, 5, 14, 30), true, true},
        {"later the same day", eng::DateTime(2024, 3, 5, 23, 59), false, false},
        {"the next day", eng::DateTime(2024, 3, 6, 0, 1), false, true},
        {"the clock moved back a day", eng::DateTime(2024, 3, 5, 9, 0), false, true},
        {"the same day again", eng::DateTime(2024, 3, 5, 10, 0), false, false},
    };
    for (const Run& run : runs) {
        SCOPED_TRACE(run.What);
        clock.Set(run.Now);
        GameStartService service;
        service.Init();
        EXPECT_EQ(service.IsFirstStart(), run.FirstStart);
        EXPECT_EQ(service.IsDailyFirstStart(), run.DailyFirstStart);
    }
    clock.Set(eng::DateTime(2024, 3, 5, 10, 0));
    EXPECT_EQ(GameStartService::TicksOfToday(), TicksOf5March2024);
    EXPECT_EQ(eng::Preferences::GetString("LastStartDate"), std::to_string(TicksOf5March2024));
    EXPECT_EQ(eng::Preferences::GetInt("FirstStart"), 1);

    // Any value but 0 is not a first start; a date that is no number is a new day, overwritten.
    eng::Preferences::SetInt("FirstStart", 7);
    eng::Preferences::SetString("LastStartDate", "5 March");
    GameStartService service;
    service.Init();
    EXPECT_FALSE(service.IsFirstStart());
    EXPECT_TRUE(service.IsDailyFirstStart());
    EXPECT_EQ(eng::Preferences::GetString("LastStartDate"), std::to_string(TicksOf5March2024));
}

TEST_F(GameStartTest, AReadySdkGetsTheReportOfTheLiveRecords) {
    ProvideAnalytics(true);
    // The data service has read its records by the time the step announces the start.
    MainServiceLocator::InitBgLayer() = [](MainServiceLocator& locator) {
        IDataService* data = locator.GetService<IDataService>();
        data->UserData().Coins = 321;
        data->UserData().Level = 42;
    };
    ASSERT_TRUE(RunStartup(nullptr));

    EXPECT_EQ(started, 1);
    ASSERT_EQ(reports.size(), 1u);
    IDataService* data = MainServiceLocator::I().GetService<IDataService>();
    const GameStartFirebaseData& report = reports[0];
    EXPECT_EQ(report.playerCoinNum, 321);
    EXPECT_EQ(report.playerNormalLevel, 42);
    EXPECT_EQ(report.playerUnlockPipeNum, data->ShopData().GetUnlockedSkinCount());
    EXPECT_EQ(report.playerUnlockBackgroundNum, data->ShopData().GetUnlockedBackgroundCount());
    EXPECT_EQ(report.playerFirebaseData, &data->UserFirebaseData()) << "the live record, not a copy";
    EXPECT_EQ(report.playerShopData, &data->ShopData());
    EXPECT_TRUE(report.isFirstStart);
    EXPECT_TRUE(report.isDailyFirstStart);
    // The start steps after the game-start step ran once the report was out.
    EXPECT_EQ(journal.back(), "start IFirebaseService");
}

TEST_F(GameStartTest, AnSdkThatIsNotReadyHoldsStartUpForTheBoundThenReportsOnceWhenReady) {
    ProvideAnalytics(false);
    GameStartService::AnalyticsReadyTimeout = 2.0;
    eng::Time::SetTimeScale(0.0f); // the bound is in unscaled time: a paused game still starts
    eng::LogCapture log;
    eng::TaskHandle handle = MainServiceLocator::RunStartup(nullptr);
    double announcedAt = -1;
    engine->RunUntil([&] {
        if (started == 1 && announcedAt < 0)
            announcedAt = eng::Time::UnscaledTime();
        return handle.IsDone();
    }, 2000);
    eng::Time::SetTimeScale(1.0f);

    ASSERT_EQ(handle.Status(), eng::TaskStatus::Succeeded);
    EXPECT_EQ(started, 1) << "the data service is told at once";
    EXPECT_TRUE(reports.empty());
    EXPECT_GE(eng::Time::UnscaledTime() - announcedAt, 2.0 - 1e-6);
    EXPECT_LT(eng::Time::UnscaledTime() - announcedAt, 2.2);
    EXPECT_TRUE(log.Contains("the analytics SDK was not ready after", eng::LogLevel::Warning));

    engine->RunFor(5.0f);
    EXPECT_TRUE(reports.empty()) << "still waiting, without holding anything up";
    analytics->Ready = true;
    engine->RunFrames(5);
    ASSERT_EQ(reports.size(), 1u) << "the report follows once readiness comes";
    engine->RunFor(1.0f);
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(GameStartTest, TheDefaultBoundIsTenSecondsAndABuildWithoutAnalyticsGoesOnAtOnce) {
    EXPECT_DOUBLE_EQ(GameStartService::AnalyticsReadyTimeout, 10.0);
    ProvideAnalytics(false);
    eng::TaskHandle handle = MainServiceLocator::RunStartup(nullptr);
    // The bound counts from the announcement, however many frames the registrations took.
    ASSERT_TRUE(engine->RunUntil([&] { return started == 1; }, 600));
    engine->RunFor(9.5f);
    EXPECT_TRUE(handle.IsRunning());
    engine->RunFor(1.0f);
    ASSERT_EQ(handle.Status(), eng::TaskStatus::Succeeded);

    // Without an analytics service there is nothing to wait for.
    MainServiceLocator::Reset();
    MainServiceLocator::Withdraw(2);
    MainServiceLocator::Withdraw(10); // the experiments cannot be made without the analytics service
    eng::LogCapture log;
    int frames = eng::Time::FrameCount();
    ASSERT_TRUE(RunStartup(nullptr));
    EXPECT_LT(eng::Time::FrameCount() - frames, 60);
    EXPECT_TRUE(log.Contains("no analytics service, the game-start report is skipped"));
}
