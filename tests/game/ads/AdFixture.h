#pragma once
// The ad road from the ad service down to our simulated ad library, with recording analytics and
// an experiment service whose groups a test sets. Loads answer at once; the library's threads are
// real, so a test waits for them with Settle() before it counts frames.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "game/ConfigUtility/ADManager/ADManager.h"
#include "game/ConfigUtility/Platforms/Android/AdHandler.h"
#include "game/ConfigUtility/Platforms/Android/ConfigUtilityClient.h"
#include "game/ConfigUtility/Simulated/AdLibrary.h"
#include "game/Experiment/LessAdExperiment.h"
#include "game/Manager/DataManager.h"
#include "game/Manager/MemoryLevelTextSource.h"
#include "game/Experiment/NewLevelExperiment.h"
#include "game/Experiment/RemoveDogExperiment.h"
#include "game/Service/ADService.h"
#include "game/Service/MainServiceLocator.h"
#include "tests/game/startup/StandIns.h"
#include "tests/support/TestSupport.h"
#include "tests/support/StartServices.h"

namespace ads {

using ConfigUtility::Simulated::AdBehaviour;
using ConfigUtility::Simulated::AdLibrary;
using Vortan::Talvo::AD::ADManager;

class Analytics : public standin::FirebaseService {
public:
    using standin::FirebaseService::FirebaseService;
    void OnRewardShow(const std::string& where) override { Note("OnRewardShow " + where); }
    void OnRewardAdShow(RewardADType type) override { Note("OnRewardAdShow " + std::to_string(static_cast<int>(type))); }
    void OnInterShow(const std::string& where, int level) override {
        Note("OnInterShow '" + where + "' " + std::to_string(level));
    }
    void OnInterShowFail(InterShowFailReason reason) override {
        Note("OnInterShowFail " + std::to_string(static_cast<int>(reason)));
    }
};

class Experiments : public standin::ExperimentService {
public:
    using standin::ExperimentService::ExperimentService;
    NewLevelExperiment NewLevel;
    LessAdExperiment LessAd;
    RemoveDogExperiment NoDog;

protected:
    BaseExperiment& FindExperiment(std::string_view name) override {
        if (name == "NewLevelExperiment")
            return NewLevel;
        if (name == "LessAdExperiment")
            return LessAd;
        return NoDog;
    }
};

// Loads fill at once, the configuration centre and mediation answer at once, ads end by
// themselves as soon as they start (no overlay in these tests).
inline AdBehaviour QuickBehaviour() {
    AdBehaviour behaviour;
    behaviour.WatchSeconds = 0;
    behaviour.ConfigUpdateDelayMs = 0;
    behaviour.MediationDelayMs = 0;
    return behaviour;
}

inline Vortan::Talvo::AD::ADSettings TestSettings() {
    Vortan::Talvo::AD::ADSettings settings;
    settings.Config.bannerId = "unit/banner";
    settings.Config.rewardId = "unit/reward";
    settings.Config.interId = "unit/inter";
    settings.Config.openId = "unit/open";
    settings.Config.maxBannerId = "max/banner";
    settings.Config.maxRewardId = "max/reward";
    settings.Config.maxInterId = "max/inter";
    settings.Deployment.configHost = "config.example.test";
    settings.Deployment.testDevices = {"device-1", "device-2", "device-3", "device-4"};
    settings.Deployment.bannerNetworkIds = {"unit/banner-high", "unit/banner-low"};
    return settings;
}

// The advertising service, noting the unscaled time at which its initialisation ran.
class TimedADService : public ADService {
public:
    using ADService::ADService;
    void Init() override {
        ADService::Init();
        InitTime = eng::Time::UnscaledTime();
    }
    double InitTime = -1;
};

class AdFixture : public ::testing::Test {
protected:
    void SetUp() override { eng::Application::SetIsEditor(false); }

    // Builds the road; call once per test, after choosing the behaviour and settings.
    void Start(AdBehaviour behaviour = QuickBehaviour(),
               Vortan::Talvo::AD::ADSettings settings = TestSettings()) {
        library = std::make_unique<AdLibrary>(behaviour);
        AdLibrary::SetCurrent(library.get());
        MainServiceLocator::ResetSteps();
        for (int row = 1; row <= 16; ++row)
            MainServiceLocator::Withdraw(row);
        MainServiceLocator::Provide<IFirebaseService>(2, "FirebaseService", [this] {
            auto service = std::make_shared<Analytics>(journal);
            analytics = service.get();
            return service;
        });
        MainServiceLocator::Provide<IADService>(6, "ADService", [this, settings] {
            auto service = std::make_shared<TimedADService>(settings);
            adService = service.get();
            timedService = service.get();
            return service;
        });
        std::filesystem::path saves = temp.Path();
        MainServiceLocator::Provide<IDataService>(9, "DataManager", [saves] {
            DataManagerSettings data;
            data.SaveFolder = saves;
            return std::make_shared<DataManager>(data, std::make_shared<MemoryLevelTextSource>());
        });
        MainServiceLocator::Provide<IExperimentService>(10, "ExperimentService", [this] {
            auto service = std::make_shared<Experiments>(journal);
            experiments = service.get();
            return service;
        });
        ASSERT_TRUE(vw::test::StartServices(*engine));
    }

    void TearDown() override {
        MainServiceLocator::Reset();
        MainServiceLocator::ResetSteps();
        // The manager goes with the engine; the library's threads stop before the client does.
        library.reset();
        engine.reset();
        ConfigUtility::AdHandler::ClearForTests();
        ConfigUtility::ConfigUtilityClient::ResetSettingsForTests();
        eng::Application::SetIsEditor(false);
    }

    ADManager& Manager() { return ADManager::Instance(); }

    // Unscaled seconds since the advertising service initialised, in the start-up's frames.
    float SinceAdInit() const {
        return timedService ? static_cast<float>(eng::Time::UnscaledTime() - timedService->InitTime) : 0.0f;
    }

    // Lets the library's threads finish what is due, then one frame take their events.
    void Settle(int frames = 1) {
        library->WaitIdle();
        engine->RunFrames(frames);
    }

    // Runs frames until the client is ready and the first loads have answered.
    void StartAndLoad(AdBehaviour behaviour = QuickBehaviour()) {
        Start(behaviour);
        ASSERT_TRUE(engine->RunUntil(
            [&] {
                library->WaitIdle();
                return adCallbackSeen();
            },
            600));
        Settle(2);
    }

    bool adCallbackSeen() { return library->CountCalls("loadRewardAd") > 0 || library->CountCalls("interstitial.load") > 0; }

    bool Noted(const std::string& line) const {
        return std::find(journal.begin(), journal.end(), line + " IFirebaseService") != journal.end();
    }
    int CountNoted(const std::string& prefix) const {
        int n = 0;
        for (const std::string& line : journal)
            n += line.rfind(prefix, 0) == 0;
        return n;
    }

    TimedADService* timedService = nullptr;
    vw::test::TempDir temp;
    std::unique_ptr<eng::Engine> engine = std::make_unique<eng::Engine>();
    std::unique_ptr<AdLibrary> library;
    standin::Journal journal;
    Analytics* analytics = nullptr;
    Experiments* experiments = nullptr;
    ADService* adService = nullptr;
};

} // namespace ads
