#include "engine/storage/JsonFile.h"

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <vector>
#include <sys/stat.h>
#include <unistd.h>

namespace eng {

namespace {

// Whether `value` holds a number JSON cannot hold. The walk builds no names: the steps to the
// first such number are collected on the way back (innermost first), only when one is found.
struct PathStep {
    const std::string* Key; // null for a list's item
    size_t Index;
};

bool HasNonFinite(const nlohmann::json& value, std::vector<PathStep>& steps) {
    switch (value.type()) {
    case nlohmann::json::value_t::number_float:
        return !std::isfinite(value.get<double>());
    case nlohmann::json::value_t::object:
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (HasNonFinite(*it, steps)) {
                steps.push_back(PathStep{&it.key(), 0});
                return true;
            }
        }
        return false;
    case nlohmann::json::value_t::array:
        for (size_t i = 0; i < value.size(); ++i) {
            if (HasNonFinite(value[i], steps)) {
                steps.push_back(PathStep{nullptr, i});
                return true;
            }
        }
        return false;
    default:
        return false;
    }
}

// The path of the first number in `value` that JSON cannot hold ("a.b[2].c"), or nullopt.
std::optional<std::string> FindNonFinite(const nlohmann::json& value) {
    std::vector<PathStep> steps;
    if (!HasNonFinite(value, steps))
        return std::nullopt;
    std::string at;
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
        if (step->Key)
            at = at.empty() ? *step->Key : at + "." + *step->Key;
        else
            at += "[" + std::to_string(step->Index) + "]";
    }
    return at;
}

} // namespace

JsonFile::ReadResult JsonFile::Read(const std::filesystem::path& path) {
    ReadResult result;
    // Non-blocking, so a pipe planted under the name cannot hang the read; checked below.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT)
            return result;
        result.Status = ReadStatus::Unreadable;
        result.Why = std::string("cannot be opened: ") + std::strerror(errno);
        return result;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        result.Status = ReadStatus::Unreadable;
        result.Why = S_ISDIR(info.st_mode) ? "a folder stands in its place" : "it is not a plain file";
        ::close(fd);
        return result;
    }
    char buffer[16384];
    while (true) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            result.Status = ReadStatus::Unreadable;
            result.Why = std::string("cannot be read: ") + std::strerror(errno);
            ::close(fd);
            return result;
        }
        if (n == 0)
            break;
        result.Bytes.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    nlohmann::json object = nlohmann::json::parse(result.Bytes, nullptr, false);
    if (object.is_discarded() || !object.is_object()) {
        result.Status = ReadStatus::Corrupt;
        result.Why = object.is_discarded() ? "not JSON" : "not a JSON object";
        AtomicFile::MoveAside(path, result.Why);
        result.Bytes.clear();
        return result;
    }
    result.Status = ReadStatus::Read;
    result.Object = std::move(object);
    return result;
}

std::optional<std::string> JsonFile::Encode(const nlohmann::json& object, std::string_view owner,
                                            const std::filesystem::path& path) {
    if (std::optional<std::string> field = FindNonFinite(object)) {
        Log::Error(std::string(owner) + ": cannot write " + path.string() + ": \"" + *field +
                   "\" is not a finite number");
        return std::nullopt;
    }
    try {
        return object.dump(1, '\t', false, nlohmann::json::error_handler_t::replace);
    } catch (const nlohmann::json::exception& e) {
        Log::Error(std::string(owner) + ": cannot encode " + path.string() + ": " + e.what());
        return std::nullopt;
    }
}

bool JsonFile::WriteObject(const std::filesystem::path& path, const nlohmann::json& object, std::string_view owner) {
    std::optional<std::string> bytes = Encode(object, owner, path);
    return bytes && AtomicFile::Write(path, *bytes);
}

} // namespace eng
