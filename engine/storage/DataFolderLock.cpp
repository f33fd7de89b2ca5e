/*
 * Takes an exclusive flock on a file in the data folder without waiting, deals with what
 * interrupted saves left, then hands the descriptor to an object whose destructor releases the
 * lock.
 */
#include "engine/storage/DataFolderLock.h"

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/SaveSet.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace eng {

std::unique_ptr<DataFolderLock> DataFolderLock::TryAcquire(const std::filesystem::path& folder, std::string& error,
                                                           bool* heldElsewhere) {
    if (heldElsewhere)
        *heldElsewhere = false;
    const std::filesystem::path path = folder / FileName;
    // Close-on-exec keeps a program started later from inheriting the descriptor, and with it the
    // lock.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        error = "cannot open " + path.string() + ": " + std::strerror(errno);
        return nullptr;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Only EWOULDBLOCK means another holder; other lock failures leave heldElsewhere false.
        const bool busy = errno == EWOULDBLOCK;
        error = busy ? "another process uses the data folder " + folder.string()
                     : "cannot lock " + path.string() + ": " + std::strerror(errno);
        if (heldElsewhere)
            *heldElsewhere = busy;
        ::close(fd);
        return nullptr;
    }
    // A save whose commit reached the disk is finished first; only then are the new files of
    // saves that never committed leftovers.
    SaveSet::FinishInterrupted(folder);
    AtomicFile::RemoveLeftoverTemps(folder);
    return std::unique_ptr<DataFolderLock>(new DataFolderLock(folder, fd));
}

DataFolderLock::~DataFolderLock() {
    // Closing the descriptor drops the lock; the file itself stays in the folder.
    if (m_Fd >= 0)
        ::close(m_Fd);
}

} // namespace eng
