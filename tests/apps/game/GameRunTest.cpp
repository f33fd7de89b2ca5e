// The game binary's runs end with the player's records saved: a headless run of N frames, a
// closed window, and a window run that finds no display, which fails with a non-zero status.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/TestSupport.h"

extern char** environ;

namespace {

struct GameExit {
    int Code = -1; // the exit status; -1 when it did not exit by itself
    std::string Errors;
};

// The environment of this process with `changes` applied ("NAME=value" sets, "NAME" removes).
std::vector<std::string> EnvironmentWith(const std::vector<std::string>& changes) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        env.emplace_back(*e);
    for (const std::string& change : changes) {
        const std::string name = change.substr(0, change.find('='));
        std::erase_if(env, [&](const std::string& e) { return e.compare(0, name.size() + 1, name + "=") == 0; });
        if (change.find('=') != std::string::npos)
            env.push_back(change);
    }
    return env;
}

class GameProcess {
public:
    GameProcess(const std::vector<std::string>& args, const std::vector<std::string>& envChanges,
                const std::filesystem::path& errorFile) {
        std::vector<std::string> argv{VW_GAME_BINARY};
        argv.insert(argv.end(), args.begin(), args.end());
        std::vector<std::string> env = EnvironmentWith(envChanges);
        std::vector<char*> argp, envp;
        for (std::string& a : argv)
            argp.push_back(a.data());
        argp.push_back(nullptr);
        for (std::string& e : env)
            envp.push_back(e.data());
        envp.push_back(nullptr);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&files, 2, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (posix_spawn(&m_Pid, argp[0], &files, nullptr, argp.data(), envp.data()) != 0)
            m_Pid = -1;
        posix_spawn_file_actions_destroy(&files);
    }
    ~GameProcess() {
        if (m_Pid > 0 && !m_Ended) {
            kill(m_Pid, SIGKILL);
            waitpid(m_Pid, nullptr, 0);
        }
    }
    bool Started() const { return m_Pid > 0; }
    // The exit status once it ended by itself within `limit`; -1 when it had to be killed. The
    // limit only keeps a hung game from hanging the test; nothing here is timed.
    int Wait(std::chrono::seconds limit = std::chrono::seconds(60)) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end) {
            int status = 0;
            if (waitpid(m_Pid, &status, WNOHANG) == m_Pid) {
                m_Ended = true;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return -1;
    }

private:
    pid_t m_Pid = -1;
    bool m_Ended = false;
};

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

GameExit RunGame(const std::vector<std::string>& args, const std::vector<std::string>& env,
            const std::filesystem::path& folder) {
    GameProcess game(args, env, folder / "stderr.txt");
    GameExit run;
    if (game.Started())
        run.Code = game.Wait();
    run.Errors = ReadFile(folder / "stderr.txt");
    return run;
}

// The player record the data service writes on focus loss.
bool SavedTheRecords(const std::filesystem::path& data) { return std::filesystem::exists(data / "UserData.es3"); }

// The first window mapped on `root` (whose substructure `display` watches) within a minute; 0 if
// none appeared.
Window FirstMappedWindow(Display* display, Window root) {
    Window first = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!first && std::chrono::steady_clock::now() < end) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && event.xmap.event == root && !first)
                first = event.xmap.window;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return first;
}

// On a display of its own: the running test starts again in a child under a fresh virtual
// display, and the child's status comes back here. Nullopt in that child, or where no virtual
// display can start: the test goes on in this process.
std::optional<int> RunOnOwnDisplay() {
    if (std::getenv("VW_TEST_UNDER_XVFB"))
        return std::nullopt;
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    const int status = vw::test::RunSelfUnderXvfb(std::string(test->test_suite_name()) + "." + test->name());
    if (status == -2)
        return std::nullopt;
    return status;
}

// The display, watching for the windows that appear on it; open before the game starts.
struct WindowWatch {
    Display* display = XOpenDisplay(nullptr);
    Window root = display ? DefaultRootWindow(display) : 0;
    WindowWatch() {
        if (!display)
            return;
        XSelectInput(display, root, SubstructureNotifyMask);
        XSync(display, False);
    }
    ~WindowWatch() {
        if (display)
            XCloseDisplay(display);
    }
    WindowWatch(const WindowWatch&) = delete;
    WindowWatch& operator=(const WindowWatch&) = delete;
};

} // namespace

TEST(GameRun, AHeadlessRunThatEndsSavesThePlayersRecords) {
    vw::test::TempDir data, logs;
    // Enough frames for the start-up behind the splash to have read the records.
    GameExit run = RunGame({"--headless", "--frames", "120"}, {"VW_DATA_DIR=" + data.Path().string()}, logs.Path());
    ASSERT_EQ(run.Code, 0) << run.Errors;
    EXPECT_TRUE(SavedTheRecords(data.Path())) << "the run ended without the focus loss that saves";
}

TEST(GameRun, AWindowRunWithNoRealDisplaySaysSoAndFails) {
    // "offscreen" is the driver SDL falls back to when it reaches no display; the game must not
    // run on in it with a window nobody can see or close.
    for (const std::vector<std::string>& env :
         {std::vector<std::string>{"SDL_VIDEODRIVER=offscreen"}, std::vector<std::string>{"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER=dummy"}}) {
        vw::test::TempDir data, logs;
        std::vector<std::string> changes = env;
        changes.push_back("VW_DATA_DIR=" + data.Path().string());
        GameExit run = RunGame({"--frames", "5"}, changes, logs.Path());
        EXPECT_NE(run.Code, 0) << env[0];
        EXPECT_NE(run.Errors.find("No display"), std::string::npos) << run.Errors;
        EXPECT_FALSE(SavedTheRecords(data.Path())) << "a run that never started must not touch the records";
    }
}

// The close a window manager sends: WM_DELETE_WINDOW to the first window of the game that
// appears on the screen, at once, before the game has drawn anything.
TEST(GameRun, ClosingTheFirstWindowAtOnceEndsTheGameAfterItsSave) {
    // On a display of its own: the close goes to the first window that appears, which on a shared
    // display may be another test's window.
    if (std::optional<int> status = RunOnOwnDisplay()) {
        EXPECT_EQ(*status, 0);
        return;
    }
    if (!vw::test::HasDisplay())
        GTEST_SKIP() << "no display and no xvfb-run";
    // A close sent to a window that is already gone is lost, as it is for a window manager.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    WindowWatch watch;
    ASSERT_NE(watch.display, nullptr);
    Display* display = watch.display;
    const Window root = watch.root;

    vw::test::TempDir data, logs;
    // The system graphics stack's own process-long blocks stay out of the leak check under the
    // sanitizers, as in the window smoke test; the headless runs above are checked in full.
    GameProcess game({}, {"VW_DATA_DIR=" + data.Path().string(), "ASAN_OPTIONS=detect_leaks=0"}, logs / "stderr.txt");
    ASSERT_TRUE(game.Started());
    const Window first = FirstMappedWindow(display, root);
    ASSERT_NE(first, 0u) << "no window of the game appeared";
    XEvent close{};
    close.xclient.type = ClientMessage;
    close.xclient.window = first;
    close.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    close.xclient.format = 32;
    close.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    close.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, first, False, NoEventMask, &close);
    XFlush(display);

    const int status = game.Wait();
    EXPECT_EQ(status, 0) << "the close was lost: the game ran on\n" << ReadFile(logs / "stderr.txt");
    // Closed on the splash, before start-up has read the records: new records in memory must
    // not be written over the player's files.
    EXPECT_FALSE(SavedTheRecords(data.Path()));
}

// Another X client destroys the game's window (no close request: the window is simply gone).
// The game treats it as a close: it saves the player's records and ends with status 0, instead
// of dying on the X error of its next request.
TEST(GameRun, AWindowDestroyedFromOutsideEndsTheGameAsACloseDoesAfterItsSave) {
    if (std::optional<int> status = RunOnOwnDisplay()) {
        EXPECT_EQ(*status, 0);
        return;
    }
    if (!vw::test::HasDisplay())
        GTEST_SKIP() << "no display and no xvfb-run";
    WindowWatch watch;
    ASSERT_NE(watch.display, nullptr);
    Display* display = watch.display;
    const Window root = watch.root;

    vw::test::TempDir data, logs;
    GameProcess game({}, {"VW_DATA_DIR=" + data.Path().string(), "ASAN_OPTIONS=detect_leaks=0"}, logs / "stderr.txt");
    ASSERT_TRUE(game.Started());
    const Window first = FirstMappedWindow(display, root);
    ASSERT_NE(first, 0u) << "no window of the game appeared\n" << ReadFile(logs / "stderr.txt");
    // The game is on its level (it reported the level's start) before the window goes.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (ReadFile(data.Path() / "analytics" / "events.jsonl").find("Level_Start") == std::string::npos &&
           std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // Then the start's fades have played out and the still screen is not drawn again: the
    // system's software GL, which draws on threads of its own, can fault when a window goes
    // from under a frame it is drawing, which is not what this test is about.
    std::this_thread::sleep_for(std::chrono::seconds(3));
    XDestroyWindow(display, first);
    XFlush(display);

    const int status = game.Wait();
    EXPECT_EQ(status, 0) << ReadFile(logs / "stderr.txt");
    EXPECT_TRUE(SavedTheRecords(data.Path())) << "the records were saved before the end";
}
