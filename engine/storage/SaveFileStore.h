#pragma once
// The player's records on disk: one file per record (a name like "UserData.es3"), each a JSON
// object of key -> value. Writes are atomic (AtomicFile) and keep the file's other keys. A file
// that exists but cannot be opened or parsed is renamed aside ("<name>.corrupt-<time>"), logged as an
// error and read as absent; its bytes are never overwritten or deleted. Owned by whoever keeps
// the records (the data service); stateless between calls, so any number may share a folder.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

class SaveFileStore {
public:
    // Files live in DataFolder::Path(), looked up at each call.
    SaveFileStore() = default;
    // Files live in `folder` (tools, tests).
    explicit SaveFileStore(std::filesystem::path folder) : m_Folder(std::move(folder)) {}

    // Stores `value` under `key`, keeping the file's other keys. False (logged) on failure, and
    // then the file on disk is the one from before the call.
    [[nodiscard]] bool Save(std::string_view file, std::string_view key, const nlohmann::json& value);
    // The value under `key`; nullopt when the file or key is missing or the file is unreadable.
    std::optional<nlohmann::json> Load(std::string_view file, std::string_view key);
    bool KeyExists(std::string_view file, std::string_view key);
    bool FileExists(std::string_view file);
    // True when the file is gone afterwards (also when there was none).
    bool DeleteFile(std::string_view file);

    std::filesystem::path Folder() const;

private:
    // Null path when `file` is not a plain file name (no folders, no "..").
    std::filesystem::path PathOf(std::string_view file) const;

    std::filesystem::path m_Folder;
};

} // namespace eng
