/*
 * Works out the folder for the player's files afresh on each call: a path set in code wins, then
 * the environment, then the working folder. Path then creates the folder if needed, while the
 * override and the folder name live in process-wide statics.
 */
#include "engine/storage/DataFolder.h"

#include "engine/core/Log.h"

#include <cstdlib>
#include <system_error>

namespace eng {

namespace {

std::filesystem::path& PathOverride() {
    static std::filesystem::path path;
    return path;
}

std::string& FolderName() {
    static std::string name = "vortan-game";
    return name;
}

std::filesystem::path Resolve() {
    if (!PathOverride().empty())
        return PathOverride();
    // Used as given, without the app folder name added; an empty variable counts as unset.
    if (const char* dir = std::getenv("VW_DATA_DIR"); dir && *dir)
        return dir;
    // A relative value is skipped and HOME is tried next.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && std::filesystem::path(xdg).is_absolute())
        return std::filesystem::path(xdg) / FolderName();
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / FolderName();
    // No home at all (a bare service account): the working folder is the last resort.
    return std::filesystem::current_path() / FolderName();
}

} // namespace

std::filesystem::path DataFolder::Path() {
    std::filesystem::path path = Resolve();
    std::error_code error;
    // The error-code overloads hand failures back here instead of throwing.
    if (!std::filesystem::is_directory(path, error)) {
        std::filesystem::create_directories(path, error);
        if (error)
            Log::Error("DataFolder: cannot create " + path.string() + ": " + error.message());
    }
    return path;
}

void DataFolder::SetPath(const std::filesystem::path& path) { PathOverride() = path; }

void DataFolder::SetAppFolderName(const std::string& name) { FolderName() = name; }

const std::string& DataFolder::AppFolderName() { return FolderName(); }

} // namespace eng
