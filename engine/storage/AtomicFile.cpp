#include "engine/storage/AtomicFile.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace eng {

namespace {

constexpr std::string_view TempMark = ".tmp-";

WriteFault s_Fault = WriteFault::None;
std::atomic<unsigned> s_TempCounter{0};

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

} // namespace

void AtomicFile::SyncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

bool AtomicFile::IsTempName(std::string_view fileName) {
    size_t mark = fileName.rfind(TempMark);
    if (mark == std::string_view::npos || mark == 0)
        return false;
    std::string_view tail = fileName.substr(mark + TempMark.size());
    size_t dash = tail.find('-');
    auto digits = [](std::string_view s) {
        return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
    };
    return dash != std::string_view::npos && digits(tail.substr(0, dash)) && digits(tail.substr(dash + 1));
}

void AtomicFile::RemoveLeftoverTemps(const std::filesystem::path& folder) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (IsTempName(name) && !entry.is_directory(error)) {
            // unlink removes a link itself, never what it points at.
            if (::unlink(entry.path().c_str()) == 0)
                Log::Info("AtomicFile: removed " + name + ", left by a save that did not finish");
        }
    }
}

bool AtomicFile::MoveAside(const std::filesystem::path& path, const std::string& why) {
    std::string stamp = Clock::UtcNow().ToString("yyyyMMdd-HHmmss");
    std::filesystem::path target = path;
    target += ".corrupt-" + stamp;
    std::error_code error;
    for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(target, error)); ++n) {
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

std::optional<AtomicFile::Pending> AtomicFile::Prepare(const std::filesystem::path& path, std::string_view bytes) {
    Pending pending{path, path};
    pending.Temp += std::string(TempMark) + std::to_string(::getpid()) + "-" + std::to_string(++s_TempCounter);
    // Exclusive and not through a link: a file or link planted under the name makes the write
    // fail instead of landing wherever it points.
    int fd = ::open(pending.Temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Error("AtomicFile: cannot create " + pending.Temp.string() + ": " + Errno());
        return std::nullopt;
    }
    if (s_Fault == WriteFault::CrashMidWrite) {
        (void)WriteAll(fd, bytes.data(), bytes.size() / 2);
        ::close(fd);
        return std::nullopt;
    }
    bool ok = s_Fault != WriteFault::WriteFails && WriteAll(fd, bytes.data(), bytes.size());
    std::string why = ok ? "" : (s_Fault == WriteFault::WriteFails ? "simulated write failure" : Errno());
    // The bytes and the size that reads need; the name reaches the disk with the folder's sync.
    if (ok && ::fdatasync(fd) != 0) {
        ok = false;
        why = Errno();
    }
    if (::close(fd) != 0 && ok) {
        ok = false;
        why = Errno();
    }
    if (!ok) {
        Log::Error("AtomicFile: cannot write " + pending.Temp.string() + ": " + why);
        ::unlink(pending.Temp.c_str());
        return std::nullopt;
    }
    return pending;
}

bool AtomicFile::Commit(const Pending& pending) {
    if (s_Fault == WriteFault::CrashBeforeRename)
        return false;
    if (::rename(pending.Temp.c_str(), pending.Target.c_str()) != 0) {
        Log::Error("AtomicFile: cannot move " + pending.Temp.string() + " to " + pending.Target.string() + ": " +
                   Errno());
        Discard(pending);
        return false;
    }
    return true;
}

void AtomicFile::Discard(const Pending& pending) { ::unlink(pending.Temp.c_str()); }

bool AtomicFile::Write(const std::filesystem::path& path, std::string_view bytes) {
    std::optional<Pending> pending = Prepare(path, bytes);
    if (!pending || !Commit(*pending))
        return false;
    SyncFolder(path.parent_path());
    return true;
}

} // namespace eng
