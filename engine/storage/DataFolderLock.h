#pragma once
// The one claim a running game holds on its data folder: an exclusive lock on the file
// "game.lock" in it, so two processes never write the same records. Taking it also finishes a
// save set whose commit reached the disk and deletes the temporary files an interrupted save
// left behind, which only the holder may do. The lock goes
// with the object (or with the process, however it ends). Owned by main() for the whole run.
#include <filesystem>
#include <memory>
#include <string>

namespace eng {

class DataFolderLock {
public:
    static constexpr const char* FileName = "game.lock";

    // The lock on `folder`; null when another process holds it (`heldElsewhere` set) or the
    // lock file cannot be made, with the reason in `error`.
    static std::unique_ptr<DataFolderLock> TryAcquire(const std::filesystem::path& folder, std::string& error,
                                                      bool* heldElsewhere = nullptr);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    const std::filesystem::path& Folder() const { return m_Folder; }

private:
    DataFolderLock(std::filesystem::path folder, int fd) : m_Folder(std::move(folder)), m_Fd(fd) {}
    std::filesystem::path m_Folder;
    int m_Fd = -1;
};

} // namespace eng
