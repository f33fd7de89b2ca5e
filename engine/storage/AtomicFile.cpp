#include "engine/storage/AtomicFile.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <system_error>
#include <thread>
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

std::filesystem::path AtomicFile::TempPathFor(const std::filesystem::path& path) {
    std::filesystem::path temp = path;
    temp += std::string(TempMark) + std::to_string(::getpid()) + "-" + std::to_string(++s_TempCounter);
    return temp;
}

namespace {

// A temporary file being written: its descriptor stays open until it is flushed.
struct Writing {
    AtomicFile::Pending Pending;
    int Fd = -1;
    std::string Why;
};

// Creates the temporary file and writes the bytes, without flushing. False (Why set, nothing
// left behind) on failure.
bool StartWrite(Writing& w, const std::filesystem::path& path, std::string_view bytes,
                const std::filesystem::path& temp = {}) {
    w.Pending = AtomicFile::Pending{path, temp.empty() ? AtomicFile::TempPathFor(path) : temp};
    // Exclusive and not through a link: a file or link planted under the name makes the write
    // fail instead of landing wherever it points.
    w.Fd = ::open(w.Pending.Temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (w.Fd < 0) {
        Log::Error("AtomicFile: cannot create " + w.Pending.Temp.string() + ": " + Errno());
        return false;
    }
    if (s_Fault == WriteFault::CrashMidWrite) {
        (void)WriteAll(w.Fd, bytes.data(), bytes.size() / 2);
        ::close(w.Fd);
        w.Fd = -1;
        return false;
    }
    if (s_Fault == WriteFault::WriteFails || !WriteAll(w.Fd, bytes.data(), bytes.size())) {
        w.Why = s_Fault == WriteFault::WriteFails ? "simulated write failure" : Errno();
        Log::Error("AtomicFile: cannot write " + w.Pending.Temp.string() + ": " + w.Why);
        ::close(w.Fd);
        ::unlink(w.Pending.Temp.c_str());
        w.Fd = -1;
        return false;
    }
    return true;
}

// Flushes and closes the file: the bytes and the size that reads need; the name reaches the
// disk with the folder's sync. Touches nothing but the descriptor, so flushes can run side by
// side; Report logs the outcome afterwards.
void Flush(Writing& w) {
    bool ok = ::fdatasync(w.Fd) == 0;
    std::string why = ok ? "" : Errno();
    if (::close(w.Fd) != 0 && ok) {
        ok = false;
        why = Errno();
    }
    w.Fd = -1;
    w.Why = why;
}

// False (logged, the file removed) when the flush failed.
bool Report(Writing& w) {
    if (w.Why.empty())
        return true;
    Log::Error("AtomicFile: cannot write " + w.Pending.Temp.string() + ": " + w.Why);
    ::unlink(w.Pending.Temp.c_str());
    return false;
}

} // namespace

std::optional<AtomicFile::Pending> AtomicFile::Prepare(const std::filesystem::path& path, std::string_view bytes) {
    Writing w;
    if (!StartWrite(w, path, bytes))
        return std::nullopt;
    Flush(w);
    if (!Report(w))
        return std::nullopt;
    return w.Pending;
}

std::vector<std::optional<AtomicFile::Pending>> AtomicFile::PrepareAll(const std::vector<File>& files) {
    std::vector<Writing> writing(files.size());
    std::vector<Writing*> started;
    for (size_t i = 0; i < files.size(); ++i)
        if (StartWrite(writing[i], files[i].Path, files[i].Bytes, files[i].Temp))
            started.push_back(&writing[i]);
    // The flushes side by side: the file system then commits them together instead of once
    // per file. The threads live only for this call.
    if (started.size() == 1) {
        Flush(*started.front());
    } else {
        std::vector<std::thread> flushes;
        flushes.reserve(started.size());
        for (Writing* w : started)
            flushes.emplace_back([w] { Flush(*w); });
        for (std::thread& t : flushes)
            t.join();
    }
    std::vector<std::optional<Pending>> pending(files.size());
    for (Writing* w : started)
        if (Report(*w))
            pending[static_cast<size_t>(w - writing.data())] = w->Pending;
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
