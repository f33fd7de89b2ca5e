#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/Engine.h"
#include "engine/backend/sdl2/SdlWindow.h"
#include "engine/platform/Screen.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

extern char** environ;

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

bool HasDisplay() {
    const char* d = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (d && *d) || (w && *w);
}

std::string FindXvfbRun() {
    for (const char* dir : {"/usr/bin", "/usr/local/bin", "/bin"}) {
        std::filesystem::path p = std::filesystem::path(dir) / "xvfb-run";
        if (std::filesystem::exists(p))
            return p.string();
    }
    return "";
}

// Runs this test program again under xvfb-run with only this test; no shell is involved.
int RunUnderXvfb(const std::string& xvfbRun) {
    std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string filter = "--gtest_filter=WindowSmoke.OpensRunsFramesAndQuitsWithFocusLossAndPause";
    char* argv[] = {const_cast<char*>(xvfbRun.c_str()), const_cast<char*>("-a"), const_cast<char*>(self.c_str()),
                    const_cast<char*>(filter.c_str()), nullptr};
    setenv("VW_WINDOW_SMOKE_CHILD", "1", 1);
    pid_t pid = 0;
    int rc = posix_spawn(&pid, argv[0], nullptr, nullptr, argv, environ);
    unsetenv("VW_WINDOW_SMOKE_CHILD");
    if (rc != 0)
        return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

TEST(WindowSmoke, OpensRunsFramesAndQuitsWithFocusLossAndPause) {
    if (!HasDisplay()) {
        std::string xvfbRun = FindXvfbRun();
        if (xvfbRun.empty() || std::getenv("VW_WINDOW_SMOKE_CHILD"))
            GTEST_SKIP() << "no display and no xvfb-run";
        EXPECT_EQ(RunUnderXvfb(xvfbRun), 0);
        return;
    }
    Screen::Reset();
    Engine engine;
    std::vector<std::string> notices;
    Engine::Connection listening = engine.AddApplicationListener(
        {[&](bool focus) { notices.push_back(focus ? "focus" : "no focus"); },
         [&](bool paused) { notices.push_back(paused ? "pause" : "resume"); }, [&] { notices.push_back("quit"); }});
    SystemGraphicsLeaksIgnored ignoreSystemLeaks;
    SdlWindow window;
    ASSERT_TRUE(window.Open({}));
    EXPECT_EQ(Screen::Width(), 540);
    EXPECT_EQ(Screen::Height(), 960);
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
