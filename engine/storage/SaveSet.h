#pragma once
// Several files of one folder replaced as one commit: after a crash or a kill at any instant, a
// reader finds every file of the old set or every file of the new one. Each file stays a plain
// file under its own name. The new files are first written whole beside their targets; then a
// commit record ("saves.commit", listing each target and its new file) is renamed into place,
// which is the commit; then the files are renamed over their targets. The record stays until
// the next set replaces it: a start that finds it finishes the renames it lists that a kill or
// a power cut left undone (FinishInterrupted), before anything reads the folder, and deletes
// it. Without a record, the old files stand, and the new ones are leftovers that the data
// folder's lock deletes. A folder written before the record existed simply has none. Static;
// used by the save-file store.
#include <filesystem>
#include <string_view>
#include <vector>

namespace eng {

class SaveSet {
public:
    static constexpr const char* CommitFileName = "saves.commit";

    struct File {
        std::filesystem::path Path; // in `folder`
        std::string_view Bytes;
    };
    // Writes the files as one set. Entry i is true when file i holds its new bytes afterwards.
    // When a file cannot be written the others still form one set; when the commit record
    // cannot be written nothing is replaced and every entry is false (logged).
    static std::vector<bool> Write(const std::filesystem::path& folder, const std::vector<File>& files);

    // Finishes a set whose commit record is in `folder`: renames the new files it lists that
    // are still there (and older than the record) over their targets, then deletes the record. Only for the one process
    // that writes the folder, before it reads it.
    static void FinishInterrupted(const std::filesystem::path& folder);
};

} // namespace eng
