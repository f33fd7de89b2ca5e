#include "engine/storage/AtomicFile.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace eng {

namespace {

WriteFault s_Fault = WriteFault::None;

std::string Errno() { return std::strerror(errno); }

bool WriteAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// The rename itself must reach the disk too, or a power cut can bring back the old name.
void SyncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

std::filesystem::path AtomicFile::TempPathFor(const std::filesystem::path& path) {
    std::filesystem::path temp = path;
    temp += ".tmp";
    return temp;
}

bool AtomicFile::MoveAside(const std::filesystem::path& path, const std::string& why) {
    std::string stamp = Clock::UtcNow().ToString("yyyyMMdd-HHmmss");
    std::filesystem::path target = path;
    target += ".corrupt-" + stamp;
    std::error_code error;
    for (int n = 2; std::filesystem::exists(target, error); ++n) {
        target = path;
        target += ".corrupt-" + stamp + "-" + std::to_string(n);
    }
    std::filesystem::rename(path, target, error);
    if (error) {
        Log::Error(path.string() + " is unreadable (" + why + ") and could not be moved aside: " + error.message());
        return false;
    }
    Log::Error(path.string() + " is unreadable (" + why + "); moved to " + target.string());
    return true;
}

void AtomicFile::SetFaultForTests(WriteFault fault) { s_Fault = fault; }

bool AtomicFile::Write(const std::filesystem::path& path, std::string_view bytes) {
    const std::filesystem::path temp = TempPathFor(path);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Error("AtomicFile: cannot create " + temp.string() + ": " + Errno());
        return false;
    }
    if (s_Fault == WriteFault::CrashMidWrite) {
        (void)WriteAll(fd, bytes.data(), bytes.size() / 2);
        ::close(fd);
        return false;
    }
    bool ok = s_Fault != WriteFault::WriteFails && WriteAll(fd, bytes.data(), bytes.size());
    std::string why = ok ? "" : (s_Fault == WriteFault::WriteFails ? "simulated write failure" : Errno());
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        why = Errno();
    }
    if (::close(fd) != 0 && ok) {
        ok = false;
        why = Errno();
    }
    if (!ok) {
        Log::Error("AtomicFile: cannot write " + temp.string() + ": " + why);
        ::unlink(temp.c_str());
        return false;
    }
    if (s_Fault == WriteFault::CrashBeforeRename)
        return false;
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        Log::Error("AtomicFile: cannot move " + temp.string() + " to " + path.string() + ": " + Errno());
        ::unlink(temp.c_str());
        return false;
    }
    SyncFolder(path.parent_path());
    return true;
}

} // namespace eng
