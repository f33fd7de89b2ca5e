#pragma once
// Where the player's files live: $VW_DATA_DIR if set, else $XDG_DATA_HOME/<app folder>, else
// ~/.local/share/<app folder>. Static; the folder is created on first use. Tests point
// VW_DATA_DIR (or SetPath) at a fresh temporary folder.
#include <filesystem>
#include <string>

namespace eng {

class DataFolder {
public:
    // The folder, created if missing (a failure to create it is logged; the path is still
    // returned so the write that follows fails and reports).
    static std::filesystem::path Path();
    // Read from the environment on every call unless a path was set here; empty clears it.
    static void SetPath(const std::filesystem::path& path);
    // The folder name under the XDG data home; set once by the app at start-up.
    static void SetAppFolderName(const std::string& name);
    static const std::string& AppFolderName();
};

} // namespace eng
