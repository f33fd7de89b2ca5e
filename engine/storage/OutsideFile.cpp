/*
 * Reads files through raw POSIX calls and turns refusals into a reason text instead of an
 * exception. ReadText opens, checks and drains a file into a TextResult; ParseObject takes that
 * result, measures nesting on the raw text and then parses it, and ReadObject chains the two.
 * OpenForAppend is the writing side and first has EnsureRealFolder check or make the parent
 * folder. The class holds no state, so calls depend only on what is on disk.
 */
#include "engine/storage/OutsideFile.h"

#include "engine/core/Log.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace eng {

namespace {

std::string WhyNotRegular(const struct stat& info) {
    if (S_ISDIR(info.st_mode))
        return "a folder stands in its place";
    if (S_ISLNK(info.st_mode))
        return "it is a link";
    return "it is not a plain file";
}

// A refusal of open() with O_NOFOLLOW on a link reads ELOOP; say so plainly.
std::string WhyNotOpened(int error) {
    if (error == ELOOP)
        return "it is a link";
    return std::string("cannot be opened: ") + std::strerror(error);
}

} // namespace

OutsideFile::TextResult OutsideFile::ReadText(const std::filesystem::path& path) {
    // Starts as Missing, so the ENOENT return below needs no further setting. A link whose target
    // is gone gives ELOOP rather than ENOENT, and so counts as Refused, not Missing.
    TextResult result;
    // Non-blocking, so a pipe planted under the name cannot hang the open; checked below.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
    if (fd < 0) {
        if (errno == ENOENT)
            return result;
        result.State = Status::Refused;
        result.Why = WhyNotOpened(errno);
        return result;
    }
    struct stat info {};
    // The check runs on the open descriptor, not on the path, so it describes the very file that
    // will be read even if the name is replaced meanwhile.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        result.State = Status::Refused;
        result.Why = WhyNotRegular(info);
        ::close(fd);
        return result;
    }
    char buffer[16384];
    while (true) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        // A signal arriving before any data was read is not a failure; the same read is tried
        // again.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            result.State = Status::Refused;
            // The reason is built before close(), which may change errno. Bytes already gathered
            // are then dropped, so a refused result never carries half a file.
            result.Why = std::string("cannot be read: ") + std::strerror(errno);
            result.Bytes.clear();
            ::close(fd);
            return result;
        }
        if (n == 0)
            break;
        result.Bytes.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    result.State = Status::Read;
    return result;
}

// One pass with a counter and no recursion, so the check itself cannot exhaust the stack. With
// depth 1, "[[1]]" counts 1 at the first bracket and 2 at the second, which returns true; exactly
// `depth` levels still pass.
bool OutsideFile::NestedDeeperThan(std::string_view text, int depth) {
    int open = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        switch (c) {
        case '"':
            inString = true;
            break;
        case '[':
        case '{':
            if (++open > depth)
                return true;
            break;
        case ']':
        case '}':
            // May drop below zero on a stray closing bracket, which does no harm here: the parser
            // rejects such text at that bracket.
            --open;
            break;
        default:
            break;
        }
    }
    return false;
}

std::optional<nlohmann::json> OutsideFile::ReadObject(const std::filesystem::path& path, std::string_view owner) {
    return ParseObject(ReadText(path), path, owner);
}

std::optional<nlohmann::json> OutsideFile::ParseObject(const TextResult& text, const std::filesystem::path& path,
                                                       std::string_view owner) {
    if (text.State == Status::Missing)
        return std::nullopt;
    // From here an empty `why` means success, so this relies on a Refused result bringing its own
    // reason from ReadText.
    std::string why = text.Why;
    nlohmann::json object;
    if (text.State == Status::Read) {
        if (NestedDeeperThan(text.Bytes)) {
            why = "nested deeper than " + std::to_string(MaxDepth) + " levels";
        } else {
            // With exceptions turned off, bad text, an empty file included, comes back as a
            // discarded value.
            object = nlohmann::json::parse(text.Bytes, nullptr, false);
            if (object.is_discarded())
                why = "not JSON";
            else if (!object.is_object())
                why = "not a JSON object";
        }
    }
    if (!why.empty()) {
        Log::Warning(std::string(owner) + ": " + path.string() + " is unreadable (" + why + "); skipped");
        return std::nullopt;
    }
    return object;
}

bool OutsideFile::EnsureRealFolder(const std::filesystem::path& folder, std::string& why) {
    // A bare file name has an empty parent path, meaning the current folder, so there is nothing
    // to make.
    if (folder.empty())
        return true;
    struct stat info {};
    if (::lstat(folder.c_str(), &info) != 0) {
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        if (error) {
            why = "its folder " + folder.string() + " cannot be made: " + error.message();
            return false;
        }
        // Looks again after making the folder, because the link and folder checks below need
        // `info` filled for what now stands there.
        if (::lstat(folder.c_str(), &info) != 0) {
            why = "its folder " + folder.string() + " cannot be made";
            return false;
        }
    }
    if (S_ISLNK(info.st_mode)) {
        why = "its folder " + folder.string() + " is a link";
        return false;
    }
    if (!S_ISDIR(info.st_mode)) {
        why = "its folder " + folder.string() + " is not a folder";
        return false;
    }
    return true;
}

int OutsideFile::OpenForAppend(const std::filesystem::path& path, std::string& why) {
    if (!EnsureRealFolder(path.parent_path(), why))
        return -1;
    // O_NONBLOCK makes opening a pipe that has no reader fail at once instead of waiting for one.
    int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW, 0644);
    if (fd < 0) {
        why = WhyNotOpened(errno);
        return -1;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        why = WhyNotRegular(info);
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace eng
