#pragma once
// Whole-file writes that a crash cannot tear: the bytes go to a temporary file in the same
// folder, are flushed to disk and renamed over the target, so a reader sees the old file or
// the new one, never half of either. Static; used by the preferences and save-file stores.
#include <filesystem>
#include <string>
#include <string_view>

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
    // False (and logged) when the file could not be written; the old content is then intact.
    [[nodiscard]] static bool Write(const std::filesystem::path& path, std::string_view bytes);
    // The temporary file a write goes through ("<name>.tmp" beside it).
    static std::filesystem::path TempPathFor(const std::filesystem::path& path);

    // Renames an unreadable file to "<name>.corrupt-<UTC time>" (never over another one) and
    // logs why, so the player's bytes survive for a later look. False when the rename failed.
    static bool MoveAside(const std::filesystem::path& path, const std::string& why);

    // Every following write hits `fault` until it is set back to None. Tests only.
    static void SetFaultForTests(WriteFault fault);
};

} // namespace eng
