#include "engine/storage/SaveSet.h"

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/JsonFile.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace eng {

namespace {

bool PlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

// True when `name` is a temporary file of `target` (AtomicFile's names).
bool TempOf(const std::string& name, const std::string& target) {
    return name.size() > target.size() && name.compare(0, target.size(), target) == 0 &&
           AtomicFile::IsTempName(name) && name.compare(target.size(), 5, ".tmp-") == 0;
}

} // namespace

std::vector<bool> SaveSet::Write(const std::filesystem::path& folder, const std::vector<File>& files) {
    std::vector<bool> ok(files.size(), false);
    if (files.empty())
        return ok;
    std::vector<AtomicFile::File> all;
    all.reserve(files.size() + 1);
    for (const File& f : files)
        all.push_back({f.Path, f.Bytes, files.size() > 1 ? AtomicFile::TempPathFor(f.Path) : std::filesystem::path{}});
    // One rename replaces one file at once: a set of one needs no record. A larger set lists
    // each target and its new file in the record, which is flushed together with them.
    const std::filesystem::path recordPath = folder / CommitFileName;
    std::string recordBytes;
    if (files.size() > 1) {
        nlohmann::json list = nlohmann::json::array();
        for (const AtomicFile::File& f : all)
            list.push_back({f.Path.filename().string(), f.Temp.filename().string()});
        recordBytes = nlohmann::json{{"files", std::move(list)}}.dump();
        all.push_back({recordPath, recordBytes, {}});
    }
    std::vector<std::optional<AtomicFile::Pending>> pending = AtomicFile::PrepareAll(all);
    auto discardAll = [&] {
        for (const auto& p : pending)
            if (p)
                AtomicFile::Discard(*p);
    };
    if (files.size() > 1) {
        // The commit: from this rename on, a start finishes the set.
        const std::optional<AtomicFile::Pending>& record = pending.back();
        if (!record || !AtomicFile::Commit(*record)) {
            Log::Error("SaveSet: the commit record in " + folder.string() + " could not be written; nothing saved");
            discardAll();
            return ok;
        }
        AtomicFile::SyncFolder(folder);
    }
    for (size_t i = 0; i < files.size(); ++i)
        ok[i] = pending[i] && AtomicFile::Commit(*pending[i]);
    if (files.size() == 1) {
        if (ok[0])
            AtomicFile::SyncFolder(folder);
        return ok;
    }
    // The renames need no flush of their own: the record on disk redoes any that a power cut
    // loses. It stays until the next set replaces it or the next start has used it.
    return ok;
}

void SaveSet::FinishInterrupted(const std::filesystem::path& folder) {
    const std::filesystem::path recordPath = folder / CommitFileName;
    struct stat info {};
    if (::lstat(recordPath.c_str(), &info) != 0)
        return;
    const struct timespec written = info.st_mtim;
    JsonFile::ReadResult read = JsonFile::Read(recordPath);
    const nlohmann::json* list = nullptr;
    if (read.Status == JsonFile::ReadStatus::Read) {
        auto it = read.Object.find("files");
        if (it != read.Object.end() && it->is_array())
            list = &*it;
    }
    if (!list) {
        Log::Error("SaveSet: " + recordPath.string() + " cannot be used (" +
                   (read.Why.empty() ? std::string("no list of files") : read.Why) +
                   "); the files stay as they are");
        if (read.Status == JsonFile::ReadStatus::Read)
            AtomicFile::MoveAside(recordPath, "no list of files");
        return;
    }
    int finished = 0;
    for (const nlohmann::json& pair : *list) {
        if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string())
            continue;
        const std::string target = pair[0].get<std::string>();
        const std::string temp = pair[1].get<std::string>();
        // Only names of this folder, and only a new file that the save itself made.
        if (!PlainName(target) || !PlainName(temp) || !TempOf(temp, target))
            continue;
        // A new file of this set was written before its record; one written after it is of a
        // later save that never committed, whatever its name.
        struct stat tempInfo {};
        if (::lstat((folder / temp).c_str(), &tempInfo) != 0 || !S_ISREG(tempInfo.st_mode))
            continue; // renamed already
        const struct timespec made = tempInfo.st_mtim;
        if (made.tv_sec > written.tv_sec || (made.tv_sec == written.tv_sec && made.tv_nsec > written.tv_nsec))
            continue;
        if (::rename((folder / temp).c_str(), (folder / target).c_str()) == 0)
            ++finished;
        else
            Log::Error("SaveSet: cannot move " + temp + " to " + target + ": " + std::strerror(errno));
    }
    ::unlink(recordPath.c_str());
    if (finished > 0) {
        AtomicFile::SyncFolder(folder);
        Log::Info("SaveSet: finished an interrupted save in " + folder.string() + " (" + std::to_string(finished) +
                  " files)");
    }
}

} // namespace eng
