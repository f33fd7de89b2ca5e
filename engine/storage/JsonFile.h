#pragma once
// One JSON object per file, read and written the way both stores need: a file that is there
// but cannot be opened or parsed is moved aside (AtomicFile::MoveAside) and reads as absent, so
// the next write never lands on the player's old bytes; writes are atomic. Static.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string_view>

namespace eng {

class JsonFile {
public:
    // The file's object; nullopt when it is missing, or unreadable and moved aside.
    static std::optional<nlohmann::json> ReadObject(const std::filesystem::path& path);
    // False (logged, naming `owner`) when the object cannot be encoded or written; the file on
    // disk is then the one from before the call.
    [[nodiscard]] static bool WriteObject(const std::filesystem::path& path, const nlohmann::json& object,
                                          std::string_view owner);
};

} // namespace eng
