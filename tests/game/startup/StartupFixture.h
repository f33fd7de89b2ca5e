#pragma once
// A headless engine with the built resource folder, a fresh main locator and start-up table per
// test, and a data service writing into a temporary folder.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/backend/sdl2/SdlImageIO.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "game/Manager/DataManager.h"
#include "game/Manager/MemoryLevelTextSource.h"
#include "game/Service/MainServiceLocator.h"
#include "tests/support/TestSupport.h"

namespace startup {

// Keeps every value reported, with how many services were registered at that moment.
class RecordingProgress : public Vortan::VFramework::IProgress {
public:
    void Report(float value) override {
        Values.push_back(value);
        Registered.push_back(MainServiceLocator::I().Services().size());
    }
    std::vector<float> Values;
    std::vector<size_t> Registered;
};

class StartupFixture : public ::testing::Test {
protected:
    void SetUp() override {
        MainServiceLocator::Reset();
        MainServiceLocator::ResetSteps();
        eng::Resources::SetRoot(vw::test::AssetBuildDir());
        eng::DataFolder::SetPath(temp.Path() / "data");
        eng::Preferences::Reload();
        eng::SdlImageIO::Install();
        engine = std::make_unique<eng::Engine>();
        engine->SetUnhandledExceptionHandler([](std::exception_ptr) {});
        // The data service of the build, on a save folder of this test.
        std::filesystem::path saves = temp.Path();
        MainServiceLocator::Provide<IDataService>(9, "DataManager", [saves] {
            DataManagerSettings settings;
            settings.SaveFolder = saves / "saves";
            return std::make_shared<DataManager>(settings, std::make_shared<MemoryLevelTextSource>());
        });
    }
    void TearDown() override {
        // Services first: they hold handles into the engine's scene.
        MainServiceLocator::Reset();
        MainServiceLocator::ResetSteps();
        engine.reset();
        eng::Resources::ClearCache();
        eng::Resources::SetRoot({});
        eng::DataFolder::SetPath({});
        eng::Preferences::Reload();
    }

    // Runs start-up to its end (or 2000 frames); true when it finished without an error.
    bool RunStartup(Vortan::VFramework::IProgress* progress) {
        eng::TaskHandle handle = MainServiceLocator::RunStartup(progress);
        engine->RunUntil([&] { return handle.IsDone(); }, 2000);
        return handle.Status() == eng::TaskStatus::Succeeded;
    }

    vw::test::TempDir temp;
    std::unique_ptr<eng::Engine> engine;
};

} // namespace startup
