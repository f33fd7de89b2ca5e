#pragma once
// Whole-file writes that a crash cannot tear: the bytes go to a temporary file of a name no one
// else uses, in the same folder, are flushed to disk and renamed over the target, so a reader
// sees the old file or the new one, never half of either. A write can be split in two halves
// (Prepare, then Commit) so that several files are all on disk before the first is renamed;
// PrepareAll flushes several temporary files together. Static; used by the preferences and
// save-file stores.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// Faults a test can ask for, to see what a crash or a full disk leaves behind.
enum class WriteFault {
    None = 0,
    CrashMidWrite = 1,      // half the bytes reach the temporary file, then the "process dies"
    CrashBeforeRename = 2,  // the temporary file is complete but never renamed
    WriteFails = 3,         // the write itself fails, as on a full disk
};

class AtomicFile {
public:
    // A temporary file on disk, complete and flushed, waiting to be renamed over Target.
    struct Pending {
        std::filesystem::path Target;
        std::filesystem::path Temp;
    };

    // Prepare, Commit and the folder's sync in one. False (and logged) when the file could not
    // be written; the old content is then intact.
    [[nodiscard]] static bool Write(const std::filesystem::path& path, std::string_view bytes);

    // Writes `bytes` to a new temporary file beside `path` ("<name>.tmp-<process>-<n>", created
    // exclusively and never through a link, so nothing planted under that name is written) and
    // flushes it. Nullopt (logged) on failure, with nothing left behind.
    static std::optional<Pending> Prepare(const std::filesystem::path& path, std::string_view bytes);
    struct File {
        std::filesystem::path Path;
        std::string_view Bytes;
        // The temporary file's name when the caller needs it in advance (TempPathFor); empty
        // for a new one.
        std::filesystem::path Temp;
    };
    // A temporary name beside `path` that no other write of any process uses.
    static std::filesystem::path TempPathFor(const std::filesystem::path& path);
    // Prepare for several files, with the disk flushes issued together rather than one after
    // another: every file is written, then all are flushed side by side (a thread each, for
    // the call's length only). Entry i is nullopt (logged, nothing left behind) when file i
    // failed.
    static std::vector<std::optional<Pending>> PrepareAll(const std::vector<File>& files);
    // Renames the temporary file over its target. False (logged, the temporary file removed)
    // on failure. The rename reaches the disk only with SyncFolder.
    [[nodiscard]] static bool Commit(const Pending& pending);
    static void Discard(const Pending& pending);
    // Flushes the folder itself, so renames made in it survive a power cut.
    static void SyncFolder(const std::filesystem::path& folder);

    // True for the names Prepare gives its temporary files.
    static bool IsTempName(std::string_view fileName);
    // Deletes the temporary files a killed process left in `folder`. Only safe while no other
    // process writes there (the data folder's lock).
    static void RemoveLeftoverTemps(const std::filesystem::path& folder);

    // Renames an unreadable file to "<name>.corrupt-<UTC time>" (never over another one) and
    // logs why, so the player's bytes survive for a later look. False when the rename failed.
    static bool MoveAside(const std::filesystem::path& path, const std::string& why);

    // Every following write hits `fault` until it is set back to None. Tests only.
    static void SetFaultForTests(WriteFault fault);
};

} // namespace eng
