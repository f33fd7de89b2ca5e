#pragma once
// The player's records on disk: one file per record (a name like "UserData.es3"), each a JSON
// object of key -> value. Writes are atomic (AtomicFile) and keep the file's other keys.
// - A file that is there but cannot be opened or read (no permission, no free descriptor, a
//   folder in its place) is left as it is, logged, and read as absent; this store then refuses
//   to write over it (logged at every save) until a later read of it succeeds.
// - A file that was read but cannot be parsed is renamed aside ("<name>.corrupt-<time>"),
//   logged as an error and read as absent; its bytes are never overwritten or deleted.
// - Several files saved together are one commit (SaveSet); the first use of a folder finishes
//   a commit that a kill interrupted.
// - The store keeps in memory what each file holds (from its read or its last write), so a
//   save never re-reads a file, and a file whose bytes would not change is not written again.
//   That is sound only while no one else writes the folder: the game holds DataFolderLock.
// Owned by whoever keeps the records (the data service).
#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/JsonFile.h"

namespace eng {

class SaveFileStore {
public:
    struct LoadResult {
        JsonFile::ReadStatus Status = JsonFile::ReadStatus::Missing;
        // The value under the key, when the file was read and holds it.
        std::optional<nlohmann::json> Value;
        std::string Why;
    };
    struct Entry {
        std::string File;
        std::string Key;
        nlohmann::json Value;
    };
    // What the last SaveAll did, for the log and the benchmarks.
    struct SaveCounts {
        int Written = 0;
        int Unchanged = 0;
        int Failed = 0;
    };

    // Files live in DataFolder::Path(), looked up at each call.
    SaveFileStore() = default;
    // Files live in `folder` (tools, tests).
    explicit SaveFileStore(std::filesystem::path folder) : m_Folder(std::move(folder)) {}

    LoadResult Read(std::string_view file, std::string_view key);
    // The value under `key`; nullopt when the file or key is missing or the file is unreadable.
    std::optional<nlohmann::json> Load(std::string_view file, std::string_view key);

    // Stores `value` under `key`, keeping the file's other keys. False (logged) on failure, and
    // then the file on disk is the one from before the call.
    [[nodiscard]] bool Save(std::string_view file, std::string_view key, const nlohmann::json& value);
    // Saves several values at once, all changed files as one set (SaveSet): after a crash or a
    // kill at any instant the folder holds every file of the old set or every file of the new
    // one. One entry's failure does not stop the others; entry i succeeded when result[i] is
    // true.
    std::vector<bool> SaveAll(std::vector<Entry> entries);
    const SaveCounts& LastSaveCounts() const { return m_LastCounts; }

    bool KeyExists(std::string_view file, std::string_view key);
    bool FileExists(std::string_view file);
    // True when the file is gone afterwards (also when there was none).
    bool DeleteFile(std::string_view file);
    // Renames a file whose content cannot be used aside (AtomicFile::MoveAside), so the next
    // save starts it afresh. False when the rename failed.
    bool MoveAside(std::string_view file, const std::string& why);

    std::filesystem::path Folder() const;

private:
    // What this store knows a file to hold: its object and bytes (empty when there is none).
    struct Known {
        nlohmann::json Object = nlohmann::json::object();
        std::string Bytes;
        // The file could not be read: it is never written over.
        bool Refused = false;
        std::string Why;
    };

    // Null path when `file` is not a plain file name (no folders, no "..").
    std::filesystem::path PathOf(std::string_view file) const;
    // Reads the file and records what it holds.
    Known& ReadInto(const std::filesystem::path& path, JsonFile::ReadResult& result);
    Known& KnownOf(const std::filesystem::path& path);

    std::filesystem::path m_Folder;
    // The folder whose interrupted save this store has finished (SaveSet::FinishInterrupted).
    mutable std::filesystem::path m_Finished;
    std::map<std::string, Known, std::less<>> m_Files;
    SaveCounts m_LastCounts;
};

} // namespace eng
