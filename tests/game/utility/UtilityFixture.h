#pragma once
// A device profile back at its defaults for every test, and a main locator holding only a data
// service (on a temporary save folder) and, when asked, a recording advertising service.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/Engine.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/platform/DeviceServices.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/RecordingUrlOpener.h"
#include "game/Manager/DataManager.h"
#include "game/Manager/MemoryLevelTextSource.h"
#include "game/Service/MainServiceLocator.h"
#include "game/Utility/VibrationService.h"
#include "tests/game/startup/StandIns.h"
#include "tests/support/TestSupport.h"
#include "tests/support/StartServices.h"

namespace utility {

class UtilityFixture : public ::testing::Test {
protected:
    void SetUp() override { ResetDevice(); }
    void TearDown() override {
        MainServiceLocator::Reset();
        MainServiceLocator::ResetSteps();
        engine.reset();
        ResetDevice();
    }

    static void ResetDevice() {
        eng::Application::ResetForTests();
        eng::Device::SetLocale("");
        eng::Device::SetModel("");
        eng::Device::SetOperatingSystem("");
        eng::DeviceServices::ResetForTests();
        eng::Haptics::Clear();
        eng::Application::DefaultUrlOpener().Clear();
        VibrationService::ResetForTests();
    }

    // The main locator started synchronously with a data service and, optionally, the
    // advertising stand-in; no other service.
    void StartLocator(bool withAdService) {
        engine = std::make_unique<eng::Engine>();
        MainServiceLocator::ResetSteps();
        for (int step = 1; step <= 16; ++step)
            MainServiceLocator::Withdraw(step);
        std::filesystem::path saves = temp.Path();
        MainServiceLocator::Provide<IDataService>(9, "DataManager", [saves] {
            DataManagerSettings settings;
            settings.SaveFolder = saves;
            return std::make_shared<DataManager>(settings, std::make_shared<MemoryLevelTextSource>());
        });
        if (withAdService)
            MainServiceLocator::Provide<IADService>(6, "ADService", [this] {
                auto ad = std::make_shared<standin::AdService>(journal);
                adService = ad.get();
                return ad;
            });
        ASSERT_TRUE(vw::test::StartServices(*engine));
    }

    SettingsData& Settings() { return MainServiceLocator::I().GetService<IDataService>()->SettingsData(); }

    vw::test::TempDir temp;
    std::unique_ptr<eng::Engine> engine;
    standin::Journal journal;
    standin::AdService* adService = nullptr;
};

} // namespace utility
