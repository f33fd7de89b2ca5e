#include "engine/storage/SaveFileStore.h"

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/SaveSet.h"

#include <system_error>

namespace eng {

std::filesystem::path SaveFileStore::Folder() const {
    std::filesystem::path folder = m_Folder;
    if (folder.empty()) {
        folder = DataFolder::Path();
    } else {
        std::error_code error;
        std::filesystem::create_directories(folder, error);
    }
    // A save that a kill interrupted after its commit is finished before anything is read.
    if (folder != m_Finished) {
        SaveSet::FinishInterrupted(folder);
        m_Finished = folder;
    }
    return folder;
}

std::filesystem::path SaveFileStore::PathOf(std::string_view file) const {
    // Record names come from code, but a name with a folder in it would write outside the
    // data folder, so only plain names pass.
    bool plain = !file.empty() && file != "." && file != ".." && file.find('/') == std::string_view::npos &&
                 file.find('\\') == std::string_view::npos && file.find('\0') == std::string_view::npos;
    if (!plain) {
        Log::Error("SaveFileStore: not a plain file name: \"" + std::string(file) + "\"");
        return {};
    }
    return Folder() / std::string(file);
}

SaveFileStore::Known& SaveFileStore::ReadInto(const std::filesystem::path& path, JsonFile::ReadResult& result) {
    result = JsonFile::Read(path);
    Known& known = m_Files[path.string()];
    known = Known{};
    if (result.Status == JsonFile::ReadStatus::Read) {
        known.Object = result.Object;
        known.Bytes = result.Bytes;
    } else if (result.Status == JsonFile::ReadStatus::Unreadable) {
        known.Refused = true;
        known.Why = result.Why;
    }
    return known;
}

SaveFileStore::Known& SaveFileStore::KnownOf(const std::filesystem::path& path) {
    auto it = m_Files.find(path.string());
    if (it != m_Files.end())
        return it->second;
    // A file this store has never seen: read it once to keep its other keys.
    JsonFile::ReadResult result;
    return ReadInto(path, result);
}

SaveFileStore::LoadResult SaveFileStore::Read(std::string_view file, std::string_view key) {
    LoadResult load;
    std::filesystem::path path = PathOf(file);
    if (path.empty()) {
        load.Status = JsonFile::ReadStatus::Unreadable;
        load.Why = "not a plain file name";
        return load;
    }
    JsonFile::ReadResult result;
    ReadInto(path, result);
    load.Status = result.Status;
    load.Why = result.Why;
    if (result.Status == JsonFile::ReadStatus::Read) {
        auto it = result.Object.find(std::string(key));
        if (it != result.Object.end())
            load.Value = *it;
    }
    return load;
}

std::optional<nlohmann::json> SaveFileStore::Load(std::string_view file, std::string_view key) {
    return Read(file, key).Value;
}

bool SaveFileStore::Save(std::string_view file, std::string_view key, const nlohmann::json& value) {
    return SaveAll({Entry{std::string(file), std::string(key), value}}).front();
}

std::vector<bool> SaveFileStore::SaveAll(std::vector<Entry> entries) {
    std::vector<bool> ok(entries.size(), false);
    m_LastCounts = SaveCounts{};
    struct Staged {
        size_t Index;
        Known* Target;
        nlohmann::json Object;
        std::string Bytes;
        std::filesystem::path Path;
    };
    std::vector<Staged> staged;
    staged.reserve(entries.size());
    auto fail = [&](size_t i, const std::string& why) {
        Log::Error("SaveFileStore: saving " + entries[i].Key + " to " + entries[i].File + " failed: " + why);
        ++m_LastCounts.Failed;
    };

    // Every changed file's bytes first...
    for (size_t i = 0; i < entries.size(); ++i) {
        Entry& entry = entries[i];
        std::filesystem::path path = PathOf(entry.File);
        if (path.empty()) {
            fail(i, "not a plain file name");
            continue;
        }
        Known& known = KnownOf(path);
        if (known.Refused) {
            fail(i, "the file could not be read (" + known.Why + "), so it is not written over");
            continue;
        }
        // The file would hold its other keys and the new value: unchanged exactly when the value
        // under the key is equal already, which needs no copy and no encoding.
        if (!known.Bytes.empty()) {
            auto held = known.Object.find(entry.Key);
            if (held != known.Object.end() && *held == entry.Value) {
                ok[i] = true;
                ++m_LastCounts.Unchanged;
                continue;
            }
        }
        // The file's other keys, then the new value; the old value is never copied.
        nlohmann::json object = nlohmann::json::object();
        for (auto it = known.Object.begin(); it != known.Object.end(); ++it)
            if (it.key() != entry.Key)
                object[it.key()] = *it;
        object[entry.Key] = std::move(entry.Value);
        std::optional<std::string> bytes = JsonFile::Encode(object, "SaveFileStore", path);
        if (!bytes) {
            fail(i, "the value cannot be written faithfully");
            continue;
        }
        if (*bytes == known.Bytes) {
            ok[i] = true;
            ++m_LastCounts.Unchanged;
            continue;
        }
        staged.push_back(Staged{i, &known, std::move(object), std::move(*bytes), std::move(path)});
    }
    // ...then all of them replaced as one set (SaveSet): a kill at any instant leaves the old
    // files or the new ones, never some of each.
    std::vector<SaveSet::File> files;
    files.reserve(staged.size());
    for (const Staged& st : staged)
        files.push_back({st.Path, st.Bytes});
    std::vector<bool> written = SaveSet::Write(Folder(), files);
    for (size_t k = 0; k < staged.size(); ++k) {
        Staged& st = staged[k];
        if (!written[k]) {
            fail(st.Index, "the file could not be replaced");
            continue;
        }
        st.Target->Object = std::move(st.Object);
        st.Target->Bytes = std::move(st.Bytes);
        ok[st.Index] = true;
        ++m_LastCounts.Written;
    }
    return ok;
}

bool SaveFileStore::KeyExists(std::string_view file, std::string_view key) { return Load(file, key).has_value(); }

bool SaveFileStore::FileExists(std::string_view file) {
    std::filesystem::path path = PathOf(file);
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(path, error);
}

bool SaveFileStore::DeleteFile(std::string_view file) {
    std::filesystem::path path = PathOf(file);
    if (path.empty())
        return false;
    std::error_code error;
    std::filesystem::remove(path, error);
    if (error) {
        Log::Error("SaveFileStore: cannot delete " + path.string() + ": " + error.message());
        return false;
    }
    m_Files[path.string()] = Known{};
    return true;
}

bool SaveFileStore::MoveAside(std::string_view file, const std::string& why) {
    std::filesystem::path path = PathOf(file);
    if (path.empty() || !AtomicFile::MoveAside(path, why))
        return false;
    m_Files[path.string()] = Known{};
    return true;
}

} // namespace eng
