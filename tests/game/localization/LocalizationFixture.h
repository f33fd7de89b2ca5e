#pragma once
// A headless engine, a resource folder of small fixture dictionaries in a temporary folder, and
// the main locator holding a data service (fresh settings on a temporary save folder) and the
// localisation service. Each test writes the dictionaries it needs before it starts the service.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/resources/Resources.h"
#include "game/Manager/LocalizationManager.h"
#include "tests/game/startup/DataOnlySteps.h"
#include "game/Service/MainServiceLocator.h"
#include "tests/support/TestSupport.h"
#include "tests/support/StartServices.h"

namespace l10n {

class LocalizationFixture : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Application::ResetForTests();
        eng::Device::SetLocale("en_US");
        engine = std::make_unique<eng::Engine>();
        eng::Resources::SetRoot(resources.Path());
        Dictionary("English", R"({"level": "Level {0}", "next": "Next", "claim": "Claim",
                                  "braces": "Keep {0} as it is", "two": "{0} of {1}"})");
        startup::DataOnlySteps(temp.Path());
        ASSERT_TRUE(vw::test::StartServices(*engine));
    }
    void TearDown() override {
        MainServiceLocator::Reset();
        MainServiceLocator::ResetSteps();
        engine.reset();
        eng::Resources::ClearCache();
        eng::Resources::SetRoot({});
        eng::Device::SetLocale("");
        eng::Application::ResetForTests();
    }

    // Writes (or replaces) "Languages/<name>.json".
    void Dictionary(const std::string& name, const std::string& text) {
        std::filesystem::create_directories(resources.Path() / "Languages");
        std::ofstream(resources.Path() / "Languages" / (name + ".json"), std::ios::binary) << text;
        eng::Resources::ClearCache();
    }
    void RemoveDictionary(const std::string& name) {
        std::filesystem::remove(resources.Path() / "Languages" / (name + ".json"));
        eng::Resources::ClearCache();
    }

    SettingsData& Settings() { return MainServiceLocator::I().GetService<IDataService>()->SettingsData(); }
    // Registers the localisation service now; it reads the settings as they stand.
    LocalizationManager& StartLocalization() {
        auto manager = std::make_shared<LocalizationManager>();
        localization = manager.get();
        MainServiceLocator::I().RegisterService<ILocalizationService>(manager);
        return *localization;
    }

    vw::test::TempDir temp;
    vw::test::TempDir resources;
    std::unique_ptr<eng::Engine> engine;
    LocalizationManager* localization = nullptr;
};

} // namespace l10n
