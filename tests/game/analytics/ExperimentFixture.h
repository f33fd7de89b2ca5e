#pragma once
// The main locator with the analytics service (ready, into a memory sink) and a data service,
// which every experiment needs when it is made; the preferences store in a fresh folder; a
// phone of a chosen country and fixed draws.
#include <deque>
#include <memory>

#include "engine/platform/Application.h"
#include "engine/platform/DeviceServices.h"
#include "engine/resources/Resources.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "game/Experiment/BaseZembraExperiment.h"
#include "game/Manager/DataManager.h"
#include "game/Manager/MemoryLevelTextSource.h"
#include "game/Service/ExperimentService.h"
#include "game/Service/FirebaseService.h"
#include "game/Service/MainServiceLocator.h"
#include "tests/game/analytics/AnalyticsFixture.h"
#include "tests/support/TestSupport.h"
#include "tests/support/StartServices.h"

namespace analytics {

class ExperimentFixture : public AnalyticsFixture {
protected:
    void SetUp() override {
        AnalyticsFixture::SetUp();
        eng::Resources::SetRoot(vw::test::AssetBuildDir());
        eng::DataFolder::SetPath(temp.Path() / "data");
        eng::Preferences::Reload();
        eng::Application::SetPlatform("Android");
        eng::Application::SetVersion("2.1.0");
        MainServiceLocator::Reset();
        MainServiceLocator::ResetSteps();
        for (int row = 1; row <= 16; ++row)
            MainServiceLocator::Withdraw(row);
        ASSERT_TRUE(vw::test::StartServices(*engine));
        auto& locator = MainServiceLocator::I();
        analyticsService = std::make_shared<FirebaseService>();
        locator.RegisterService<IFirebaseService>(analyticsService);
        AnswerCheck();
        DataManagerSettings settings;
        settings.SaveFolder = temp.Path() / "saves";
        locator.RegisterService<IDataService>(
            std::make_shared<DataManager>(settings, std::make_shared<MemoryLevelTextSource>()));
        BaseZembraExperiment::SetDraw([this] {
            float value = draws.empty() ? 0.99f : draws.front();
            if (!draws.empty())
                draws.pop_front();
            ++drawCount;
            return value;
        });
        sink->Clear();
    }
    void TearDown() override {
        BaseZembraExperiment::SetDraw(nullptr);
        MainServiceLocator::Reset();
        MainServiceLocator::ResetSteps();
        eng::DeviceServices::ResetForTests();
        eng::Application::ResetForTests();
        eng::Resources::SetRoot({});
        eng::DataFolder::SetPath({});
        eng::Preferences::Reload();
        AnalyticsFixture::TearDown();
    }

    // One start of the framework on this device, as a new process would make it.
    std::unique_ptr<ExperimentService> StartFramework() {
        auto service = std::make_unique<ExperimentService>();
        service->SetLocator(&MainServiceLocator::I());
        service->Init();
        return service;
    }
    // The framework registered with the main locator, as start-up does it.
    ExperimentService& RegisterFramework() {
        auto service = std::make_shared<ExperimentService>();
        MainServiceLocator::I().RegisterService<IExperimentService>(service);
        return *service;
    }
    static void SetCountry(const char* country) { eng::DeviceServices::SetConfigurationCountry(country); }

    vw::test::TempDir temp;
    std::shared_ptr<FirebaseService> analyticsService;
    std::deque<float> draws;
    int drawCount = 0;
};

} // namespace analytics
