#pragma once
// One JSON object per file, read and written the way both stores need. A read tells a missing
// file from one that is there but cannot be opened (no permission, no free descriptor, a folder,
// a pipe or a link in its place: left where it is, never followed) and from one that was read but
// is not a JSON object or is nested too deep to walk (moved aside with AtomicFile::MoveAside, so
// the next write never lands on the player's old bytes).
// An object holding a number JSON cannot carry (NaN, infinity) is refused, never written as
// null. Writes are atomic. Static.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

class JsonFile {
public:
    enum class ReadStatus {
        Missing = 0,     // no such file
        Read = 1,        // Object and Bytes hold the file
        Unreadable = 2,  // there, but it could not be opened or read; left in place
        Corrupt = 3,     // read, but not a JSON object; moved aside
    };
    struct ReadResult {
        ReadStatus Status = ReadStatus::Missing;
        nlohmann::json Object;
        std::string Bytes;
        std::string Why;
    };

    static ReadResult Read(const std::filesystem::path& path);

    // The bytes a write of `object` puts in the file; nullopt (logged, naming `owner`, the file
    // and the field) when the object holds a NaN or an infinity or cannot be encoded.
    static std::optional<std::string> Encode(const nlohmann::json& object, std::string_view owner,
                                             const std::filesystem::path& path);
    // False (logged, naming `owner`) when the object cannot be encoded or written; the file on
    // disk is then the one from before the call.
    [[nodiscard]] static bool WriteObject(const std::filesystem::path& path, const nlohmann::json& object,
                                          std::string_view owner);
};

} // namespace eng
