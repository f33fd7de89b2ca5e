#pragma once
// Files that come from outside the game's hands (the data folder, a file named by a setting):
// read or appended only when the name is a regular file of its own. A link under the name is
// never followed, a pipe or a device is never opened for blocking input, and a JSON text nested
// deeper than MaxDepth is refused before it is parsed (every later walk of it, a dump or a copy,
// would recurse that deep). A refusal is logged once with the file's name by the caller's
// `owner`; a missing file is not an error and logs nothing. Static.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace eng {

class OutsideFile {
public:
    static constexpr int MaxDepth = 64;

    enum class Status {
        Missing = 0, // no such file
        Read = 1,    // Bytes hold the file
        Refused = 2, // there, but a link, not a regular file, or it could not be read
    };
    struct TextResult {
        Status State = Status::Missing;
        std::string Bytes;
        std::string Why;
    };

    // The file's bytes; never blocks on a pipe and never follows a link at the name.
    static TextResult ReadText(const std::filesystem::path& path);
    // The file as a JSON object: nullopt when missing (nothing logged) or when refused, not JSON,
    // not an object or nested too deep (logged as "<owner>: <file> ...; skipped").
    static std::optional<nlohmann::json> ReadObject(const std::filesystem::path& path, std::string_view owner);
    // The same for a text ReadText gave for `path`.
    static std::optional<nlohmann::json> ParseObject(const TextResult& text, const std::filesystem::path& path,
                                                     std::string_view owner);
    // Whether `text` opens more than `depth` arrays and objects inside each other (strings are
    // skipped, so brackets inside them do not count).
    static bool NestedDeeperThan(std::string_view text, int depth = MaxDepth);
    // A descriptor open for appending to `path` (made when missing), or -1 with `why` set: a
    // link at the name or at its folder, a folder that is a link, or a name that is not a regular
    // file. The caller closes it.
    static int OpenForAppend(const std::filesystem::path& path, std::string& why);
    // Whether `folder` exists as a real folder (not a link to one); made (with its parents)
    // when missing. False with `why` set otherwise.
    static bool EnsureRealFolder(const std::filesystem::path& folder, std::string& why);
};

} // namespace eng
