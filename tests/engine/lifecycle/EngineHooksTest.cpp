#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/ApplicationHook.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/PreferencesHook.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

// The store and the application wired to a real frame driver, as the game runs them.
class EngineHooksTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::DataFolder::SetPath(m_Dir.Path());
        eng::Preferences::Reload();
        eng::Application::ResetForTests();
    }
    void TearDown() override {
        eng::ApplicationHook::Disconnect();
        eng::Application::ResetForTests();
        eng::Preferences::Reload();
        eng::DataFolder::SetPath({});
    }
    bool FileHas(const std::string& key) const {
        std::ifstream in(m_Dir.Path() / eng::Preferences::FileName);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return text.find("\"" + key + "\"") != std::string::npos;
    }
    vw::test::TempDir m_Dir;
};

TEST_F(EngineHooksTest, PreferencesFlushWhenTheFrameDriverReportsFocusLossPauseAndQuit) {
    eng::Engine engine;
    eng::Engine::Connection connection = eng::PreferencesHook::Connect(engine);

    eng::Preferences::SetInt("FirstStart", 1);
    engine.PostApplicationFocus(false);
    EXPECT_FALSE(FileHas("FirstStart")); // delivered in the next frame's input phase
    engine.Step(1.0f / 60.0f);
    EXPECT_TRUE(FileHas("FirstStart"));

    eng::Preferences::SetInt("Paused", 1);
    engine.PostApplicationPause(true);
    engine.Step(1.0f / 60.0f);
    EXPECT_TRUE(FileHas("Paused"));

    // Quitting through the application reaches the frame driver, which flushes once more.
    eng::ApplicationHook::Connect(engine);
    eng::Preferences::SetString("LastStartDate", "638396640000000000");
    eng::Application::Quit();
    EXPECT_TRUE(engine.QuitRequested());
    EXPECT_TRUE(FileHas("LastStartDate"));

    // After the connection goes, the store is no longer told.
    connection.Disconnect();
    eng::Preferences::SetInt("Late", 1);
    engine.PostApplicationFocus(false);
    engine.Step(1.0f / 60.0f);
    EXPECT_FALSE(FileHas("Late"));
}
