#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/backend/sdl2/SdlWindow.h"
#include "engine/platform/Screen.h"
#include "tests/support/TestSupport.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

using namespace eng;

namespace {

// The system's graphics stack keeps a few blocks for the process in libraries it unloads when
// the window closes, where the leak checker can no longer name them; what the window's life
// allocates is left out of the leak check under the sanitizers. Our own code is checked by the
// headless tests.
struct SystemGraphicsLeaksIgnored {
#if defined(__SANITIZE_ADDRESS__)
    SystemGraphicsLeaksIgnored() { __lsan_disable(); }
    ~SystemGraphicsLeaksIgnored() { __lsan_enable(); }
#endif
};

} // namespace

// Without a display, the first test runs every window test again under xvfb-run, each in a
// process of its own, as the game opens one window per process.
TEST(WindowSmoke, OpensRunsFramesAndQuitsWithFocusLossAndPause) {
    if (!vw::test::HasDisplay()) {
        for (const char* test : {"WindowSmoke.OpensRunsFramesAndQuitsWithFocusLossAndPause",
                                 "WindowSmoke.AStillFrameIsNotDrawnAgainAndAChangedOneIs"}) {
            int status = vw::test::RunSelfUnderXvfb(test);
            if (status == -2)
                GTEST_SKIP() << "no display and no xvfb-run";
            EXPECT_EQ(status, 0) << test;
        }
        return;
    }
    Screen::Reset();
    Engine engine;
    std::vector<std::string> notices;
    Engine::Connection listening = engine.AddApplicationListener(
        {[&](bool focus) { notices.push_back(focus ? "focus" : "no focus"); },
         [&](bool paused) { notices.push_back(paused ? "pause" : "resume"); }, [&] { notices.push_back("quit"); }});
    [[maybe_unused]] SystemGraphicsLeaksIgnored ignoreSystemLeaks;
    SdlWindow window;
    ASSERT_TRUE(window.Open({}));
    EXPECT_EQ(Screen::Width(), 540);
    EXPECT_EQ(Screen::Height(), 960);
    // The window is the game's display: safe areas are laid out against it, not the desktop.
    EXPECT_EQ(Screen::DisplayWidth(), 540);
    EXPECT_EQ(Screen::DisplayHeight(), 960);
    int drawn = 0;
    int frames = window.Run(engine, [&](DrawList& list) {
        list.AddRect(Rect(10, 10, 100, 100), Color::Green());
        if (++drawn == 4)
            engine.RequestQuit();  // as closing the window does
    });
    EXPECT_EQ(frames, 4);
    EXPECT_EQ(window.LastDrawList().Vertices.size(), 4u);
    // Whatever focus the window manager gave, the quit ends with focus lost, paused, quit.
    ASSERT_GE(notices.size(), 3u);
    EXPECT_EQ((std::vector<std::string>(notices.end() - 3, notices.end())),
              (std::vector<std::string>{"no focus", "pause", "quit"}));
}

TEST(WindowSmoke, AStillFrameIsNotDrawnAgainAndAChangedOneIs) {
    if (!vw::test::HasDisplay())
        GTEST_SKIP() << "runs under xvfb-run from the first window test";
    Screen::Reset();
    Engine engine;
    [[maybe_unused]] SystemGraphicsLeaksIgnored ignoreSystemLeaks;
    SdlWindow window;
    ASSERT_TRUE(window.Open({}));
    int drawn = 0;
    const int frames = window.Run(
        engine,
        [&](DrawList& list) {
            // Twenty frames of one still picture, then the box moves for one frame.
            list.AddRect(Rect(10, ++drawn > 20 ? 50.0f : 10.0f, 100, 100), Color::Green());
        },
        21);
    ASSERT_EQ(frames, 21);
    // The still picture is drawn once (and again only if the display asked, by an expose).
    EXPECT_GE(window.PresentedFrames(), 2);
    EXPECT_LE(window.PresentedFrames(), 4);
    ASSERT_EQ(window.LastDrawList().Vertices.size(), 4u);
    EXPECT_FLOAT_EQ(window.LastDrawList().Vertices[0].Position.y, 50.0f);
}
