/*
 * Checks the screen's size, safe area and density, set by calls or read from JSON. Screen holds
 * them as static state, so the fixture resets it around each test, and each starts from 540 x 960
 * at 160 dpi.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "tests/support/TestSupport.h"

using namespace eng;

class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override { Screen::Reset(); }
    void TearDown() override { Screen::Reset(); }
};

TEST_F(ScreenTest, SizeAndSafeAreaAreSettableAndInsetsSurviveAResize) {
    EXPECT_EQ(Screen::Width(), 540);
    EXPECT_EQ(Screen::Height(), 960);
    EXPECT_EQ(Screen::SafeArea(), Rect(0, 0, 540, 960));
    Screen::SetSafeAreaInsets(0, 0, 80, 40);  // a notch and a banner
    // The last two insets are top and bottom, and the safe area's y counts from the bottom: the
    // bottom inset of 40 becomes y, and the height is 960 - 80 - 40 = 840.
    EXPECT_EQ(Screen::SafeArea(), Rect(0, 40, 540, 840));
    Screen::SetResolution(720, 1280);
    EXPECT_EQ(Screen::SafeArea(), Rect(0, 40, 720, 1160));
    // Insets larger than the screen leave an empty safe area, never a negative one.
    Screen::SetSafeAreaInsets(500, 500, 0, 0);
    // 720 - 500 - 500 would be -280, which is held at 0.
    EXPECT_EQ(Screen::SafeArea().width, 0);
}

TEST_F(ScreenTest, SettingsFileGivesSizeInsetsDisplayAndDpi) {
    vw::test::TempDir dir;
    std::ofstream(dir / "notch.json") << R"({"width": 600, "height": 1200, "safeArea": {"top": 90, "left": 10},
                                              "displayWidth": 1080, "displayHeight": 2160, "dpi": 420})";
    ASSERT_TRUE(Screen::LoadSettingsFile((dir / "notch.json").string()));
    EXPECT_EQ(Screen::Width(), 600);
    EXPECT_EQ(Screen::Height(), 1200);
    // Sides the file leaves out count as 0: the width is 600 - 10, the height 1200 - 90, and y
    // stays 0 without a bottom inset.
    EXPECT_EQ(Screen::SafeArea(), Rect(10, 0, 590, 1110));
    EXPECT_EQ(Screen::DisplayWidth(), 1080);
    EXPECT_EQ(Screen::DisplayHeight(), 2160);
    EXPECT_EQ(Screen::Dpi(), 420);
}

TEST_F(ScreenTest, BadSettingsChangeNothingAndAreLogged) {
    // 4294967297 is 2^32 + 1 and would turn into 1 if cut to 32 bits; 1e39 is beyond the largest
    // float.
    const char* cases[] = {"[1, 2]", "{", R"({"width": -5})", R"({"width": "wide"})",
                           // a density the setter refuses, and numbers no field can hold
                           R"({"width": 600, "dpi": 0})", R"({"width": 600, "dpi": -160})",
                           R"({"width": 1e30})", R"({"width": 4294967297})", R"({"height": 960.5})",
                           R"({"width": 600, "dpi": 1e39})", R"({"safeArea": {"top": 1e300}})",
                           R"({"safeArea": 5})"};
    for (const char* json : cases) {
        LogCapture log;
        EXPECT_FALSE(Screen::ApplySettingsJson(json)) << json;
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << json;
        // Settings apply all or nothing: a good width of 600 beside a bad dpi must not get
        // through.
        EXPECT_EQ(Screen::Width(), 540) << json;
        EXPECT_EQ(Screen::Dpi(), 160) << json;
    }
    LogCapture named;
    EXPECT_FALSE(Screen::ApplySettingsJson(R"({"width": 1e30})"));
    EXPECT_TRUE(named.Contains("\"width\" is 1e+30", LogLevel::Error));
    LogCapture log;
    EXPECT_FALSE(Screen::LoadSettingsFile("/nonexistent/screen.json"));
}
