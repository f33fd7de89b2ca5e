/*
 * Runs the application host headless through its whole life: start, a set number of frames, quit
 * and destruction. Preferences go to a temporary data folder, and sound goes to a recording device
 * instead of a sound card. The host hooks itself into process-wide state such as the default font,
 * the audio device and the quit request, so the tests check both that it connects them and that it
 * lets go again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/audio/AudioSystem.h"
#include "engine/backend/headless/RecordingAudioDevice.h"
#include "engine/backend/sdl2/AppHost.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/TestSupport.h"

using namespace eng;

namespace {

class AppHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder is set before the reload, so preferences are read from the empty temporary
        // folder and not from wherever the last test pointed.
        DataFolder::SetPath(m_Data.Path());
        Preferences::Reload();
        Application::ResetForTests();
        m_Options.Headless = true;
        m_Options.RealFonts = false;
    }
    void TearDown() override {
        Application::ResetForTests();
        Preferences::Reload();
        DataFolder::SetPath({});
        Screen::Reset();
    }
    vw::test::TempDir m_Data;
    AppHost::Options m_Options;
};

} // namespace

TEST_F(AppHostTest, AQuitFromTheGameSavesThePreferencesAndEndsTheRun) {
    AppHost host(m_Options);
    ASSERT_TRUE(host.Start());
    EXPECT_EQ(host.Run(2), 2);
    Preferences::SetInt("Level", 7);
    Application::Quit();
    // The quit is pending before this call, so not one of the 100 frames runs; Run returns the
    // number of frames it ran.
    EXPECT_EQ(host.Run(100), 0);

    // Reads the file itself, since asking Preferences would return the value in memory even if
    // nothing had been written.
    std::ifstream file(m_Data.Path() / Preferences::FileName);
    ASSERT_TRUE(file) << "the quit did not flush the preferences";
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_NE(text.str().find("Level"), std::string::npos);
}

TEST_F(AppHostTest, HeadlessRunDrawsTheSceneUIOnTheSettingsScreenAndRecordsSound) {
    const std::filesystem::path settings = m_Data / "screen.json";
    // The temporary stream closes at the end of the statement, so the text is on disk before Start
    // reads it.
    std::ofstream(settings) << R"({"width": 720, "height": 1280})";
    m_Options.ScreenSettingsFile = settings.string();
    AppHost host(m_Options);
    ASSERT_TRUE(host.Start());
    EXPECT_EQ(Screen::Width(), 720);
    EXPECT_EQ(Screen::Height(), 1280);
    EXPECT_NE(dynamic_cast<RecordingAudioDevice*>(AudioSystem::Instance().Device()), nullptr);

    SceneObject* canvas = host.GetScene().CreateObject<RectTransform>("Canvas");
    canvas->AddComponent<Canvas>();
    host.GetScene().CreateObject<RectTransform>("Box", canvas)->AddComponent<Image>();
    host.Run(1);
    EXPECT_GT(host.LastDrawList().TriangleCount(), 0u);
}

TEST_F(AppHostTest, ABadScreenSettingsFileFailsTheStart) {
    const std::filesystem::path settings = m_Data / "screen.json";
    std::ofstream(settings) << "{ not json";
    m_Options.ScreenSettingsFile = settings.string();
    AppHost host(m_Options);
    EXPECT_FALSE(host.Start());
    // After a failed start Run does nothing and reports 0 frames.
    EXPECT_EQ(host.Run(5), 0);
}

TEST_F(AppHostTest, LeavingTakesBackTheFontTheQuitPathAndTheSoundDevice) {
    m_Options.RealFonts = true;
    // Kept only to compare addresses. Once the block below ends, the object it points to is gone
    // and it must not be dereferenced.
    const TextShaper* hostFonts = nullptr;
    {
        // The inner scope destroys the host before the checks that follow, which are about what
        // its destructor leaves behind.
        AppHost host(m_Options);
        ASSERT_TRUE(host.Start());
        ASSERT_NE(host.Fonts(), nullptr) << "no system font";
        EXPECT_EQ(&Text::DefaultFont(), host.Fonts());
        hostFonts = host.Fonts();
    }
    // Nothing may point into the host once it has gone: a later text, quit or sound would crash.
    EXPECT_NE(&Text::DefaultFont(), hostFonts);
    Text::DefaultFont().Layout("still measurable", 16);
    EXPECT_EQ(AudioSystem::Instance().Device(), nullptr);
    // With no host left to react, the request must still be recorded.
    Application::Quit();
    EXPECT_TRUE(Application::QuitRequested());
}
