#include "tests/support/TestSupport.h"

#include <atomic>
#include <cstdlib>
#include <random>
#include <unistd.h>

#include <sys/stat.h>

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

} // namespace vw::test
