#pragma once
// A headless engine with the shipped resource folder, a data service on a temporary save folder,
// the real analytics service writing into a memory sink (which the attribution SDK stand-in's
// tracked events reach too), and the remote configuration and attribution answer read from
// files each test writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/platform/Application.h"
#include "engine/resources/Resources.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "engine/task/Scheduler.h"
#include "game/Adjust/AdjustSdk.h"
#include "game/Firebase/FirebaseSdk.h"
#include "game/Firebase/MemoryAnalyticsSink.h"
#include "game/Firebase/RemoteConfig.h"
#include "game/Service/FirebaseService.h"
#include "game/Service/IDataService.h"
#include "game/Service/MainServiceLocator.h"
#include "game/Utility/AttributionSettings.h"
#include "tests/game/startup/DataOnlySteps.h"
#include "tests/support/TestSupport.h"
#include "tests/support/StartServices.h"

namespace attribution {

using Vortan::Firebase::AnalyticsRecord;

class AttributionFixture : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Application::ResetForTests();
        engine = std::make_unique<eng::Engine>();
        eng::Resources::SetRoot(vw::test::AssetBuildDir());
        eng::DataFolder::SetPath(temp.Path() / "data");
        eng::Preferences::Reload();
        Vortan::Firebase::FirebaseSdk::ResetForTests();
        Vortan::Firebase::FirebaseSdk::Check().DelaySeconds = 0;
        Vortan::Firebase::FirebaseSdk::SetSink(sink);
        FreshStart();
        AttributionSettings::ResetForTests();

        startup::DataOnlySteps(temp.Path() / "saves");
        ASSERT_TRUE(vw::test::StartServices(*engine));
        auto service = std::make_shared<FirebaseService>();
        firebase = service.get();
        MainServiceLocator::I().RegisterService<IFirebaseService>(service);
        // The SDK's check answers from a worker thread; frames take no wall time here.
        Vortan::Firebase::FirebaseSdk::LastCheck()->Wait();
        ASSERT_TRUE(engine->RunUntil([this] { return firebase->InitDone(); }, 60));
    }
    void TearDown() override {
        MainServiceLocator::Reset();
        MainServiceLocator::ResetSteps();
        engine.reset();
        Vortan::Firebase::FirebaseSdk::ResetForTests();
        Vortan::Firebase::RemoteConfig::ResetForTests();
        Vortan::Attribution::AdjustSdk::ResetForTests();
        AttributionSettings::ResetForTests();
        eng::Resources::ClearCache();
        eng::Resources::SetRoot({});
        eng::Application::ResetForTests();
    }

    // A new launch of the SDK stand-ins (the player's records stay); no answer file, an empty
    // remote configuration that fetches at once. Unless `keepAttribution`, the attribution SDK
    // also forgets the answer it kept (as after a new install), so each launch takes its file.
    void FreshStart(bool keepAttribution = false) {
        if (!keepAttribution)
            Vortan::Attribution::AdjustSdk::ForgetKeptForTests();
        Vortan::Firebase::RemoteConfig::ResetForTests();
        Vortan::Firebase::RemoteConfig::Fetch().ValuesFile = temp.Path() / "remote_config.json";
        Vortan::Firebase::RemoteConfig::Fetch().DelaySeconds = 0;
        Remote("{}");
        Vortan::Attribution::AdjustSdk::ResetForTests();
        Vortan::Attribution::AdjustSdk::Config().AnswerFile = temp.Path() / "attribution.json";
        std::filesystem::remove(temp.Path() / "attribution.json");
    }
    void Answer(const std::string& json) const { std::ofstream(temp.Path() / "attribution.json") << json; }
    void Remote(const std::string& json) const { std::ofstream(temp.Path() / "remote_config.json") << json; }

    UserData& User() { return MainServiceLocator::I().GetService<IDataService>()->UserData(); }

    // The records of one name, as (first parameter's value or "") in order.
    std::vector<std::string> Values(const std::string& name) const {
        std::vector<std::string> values;
        for (const AnalyticsRecord& record : sink->Records)
            if (record.name == name)
                values.push_back(record.params.empty() ? "" : record.params.front().second);
        return values;
    }
    std::vector<std::string> NamesOfType(const std::string& type) const {
        std::vector<std::string> names;
        for (const AnalyticsRecord& record : sink->Records)
            if (record.type == type)
                names.push_back(record.name);
        return names;
    }

    vw::test::TempDir temp;
    std::unique_ptr<eng::Engine> engine;
    std::shared_ptr<Vortan::Firebase::MemoryAnalyticsSink> sink = std::make_shared<Vortan::Firebase::MemoryAnalyticsSink>();
    FirebaseService* firebase = nullptr;
};

} // namespace attribution
