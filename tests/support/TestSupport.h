#pragma once
// Shared helpers for the test programs: a fresh temporary folder per test and the paths of the
// source tree and of the built resource folder.
#include <filesystem>
#include <string>

namespace vw::test {

// A new empty folder under the system's temp directory, removed with everything in it when the
// object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& Path() const { return m_Path; }
    std::filesystem::path operator/(const std::string& name) const { return m_Path / name; }

private:
    std::filesystem::path m_Path;
};

// A file's inode and modification time: what a rewrite of it changes.
struct FileStamp {
    unsigned long long Inode = 0;
    long long ModifiedNs = 0;
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};
// The stamp of `path`; all zero when it cannot be looked at.
FileStamp StampOf(const std::filesystem::path& path);

// The repository's root folder.
std::filesystem::path SourceDir();
// The build's resource folder (rasterised art, synthesised sounds, copied data).
std::filesystem::path AssetBuildDir();

// True when DISPLAY or WAYLAND_DISPLAY names a display.
bool HasDisplay();
// Runs this test program again under `xvfb-run -a` with only the tests `gtestFilter` picks, and
// gives back its exit status (-1 when it could not run). No shell is involved. The child sees
// VW_TEST_UNDER_XVFB=1, so it does not try again. Returns -2 when there is no xvfb-run or this
// already is such a child: the caller skips.
int RunSelfUnderXvfb(const std::string& gtestFilter);

} // namespace vw::test
