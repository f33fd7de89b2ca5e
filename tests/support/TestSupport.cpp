/*
 * Gives the tests scratch folders, file stamps, the places of the source and the built resources,
 * and a second run of themselves on a virtual display. Folder paths come from build macros, with
 * VW_ASSETS ahead of them for the resources and the working directory as the last resort. The
 * second run marks its child through the process environment, so no other thread may read or
 * change the environment meanwhile.
 */
#include "tests/support/TestSupport.h"

#include <atomic>
#include <cstdlib>
#include <random>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sys/stat.h>

extern char** environ;

namespace vw::test {

FileStamp StampOf(const std::filesystem::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return {};
    return {static_cast<unsigned long long>(info.st_ino),
            static_cast<long long>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec};
}

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    std::random_device rd;
    auto base = std::filesystem::temp_directory_path();
    // create_directory gives false for a folder that is already there, so the loop ends only with
    // a folder this object made itself, and the destructor may delete the whole of it.
    for (;;) {
        auto name = "vw-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
                    std::to_string(rd() % 100000);
        m_Path = base / name;
        if (std::filesystem::create_directory(m_Path))
            break;
    }
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(m_Path, ec);
}

std::filesystem::path SourceDir() {
#ifdef VW_SOURCE_DIR
    return VW_SOURCE_DIR;
#else
    return std::filesystem::current_path();
#endif
}

std::filesystem::path AssetBuildDir() {
    if (const char* env = std::getenv("VW_ASSETS"))
        return env;
#ifdef VW_ASSET_BUILD_DIR
    return VW_ASSET_BUILD_DIR;
#else
    return SourceDir() / "assets";
#endif
}

bool HasDisplay() {
    const char* d = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (d && *d) || (w && *w);
}

int RunSelfUnderXvfb(const std::string& gtestFilter) {
    if (std::getenv("VW_TEST_UNDER_XVFB"))
        return -2;
    std::string xvfbRun;
    for (const char* dir : {"/usr/bin", "/usr/local/bin", "/bin"})
        if (std::filesystem::exists(std::filesystem::path(dir) / "xvfb-run"))
            xvfbRun = (std::filesystem::path(dir) / "xvfb-run").string();
    if (xvfbRun.empty())
        return -2;
    std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string filter = "--gtest_filter=" + gtestFilter;
    // Test programs that run at once must not race for the same display number: each starts
    // its search at a number of its own.
    std::string server = std::to_string(100 + ::getpid() % 20000);
    char* argv[] = {xvfbRun.data(), const_cast<char*>("-a"), const_cast<char*>("-n"), server.data(),
                    self.data(), filter.data(), nullptr};
    // The child gets its environment at the spawn, so the mark is set just before it and taken off
    // right after. Left in place, it would make a later call in this process return -2.
    setenv("VW_TEST_UNDER_XVFB", "1", 1);
    pid_t pid = 0;
    int rc = posix_spawn(&pid, argv[0], nullptr, nullptr, argv, environ);
    unsetenv("VW_TEST_UNDER_XVFB");
    if (rc != 0)
        return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace vw::test
