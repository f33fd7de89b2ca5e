/*
 * Checks the folder from the coarsest problem to the finest and returns the message for the first
 * check that fails.
 */
#include "game/Splash/ResourceFolderCheck.h"

#include <system_error>

std::optional<std::string> ResourceFolderCheck::Problem(const std::filesystem::path& folder) {
    const std::string name = folder.empty() ? std::string("(none given)") : folder.string();
    const std::string hint = " Build the game first, or name the built resource folder with --assets or VW_ASSETS.";
    // With an error_code these calls report failure instead of throwing, so a path that cannot be
    // examined also ends in a message.
    std::error_code error;
    if (folder.empty() || !std::filesystem::exists(folder, error))
        return "The resource folder " + name + " does not exist." + hint;
    if (!std::filesystem::is_directory(folder, error))
        return "The resource folder " + name + " is not a folder." + hint;
    std::filesystem::directory_iterator it(folder, error);
    if (error)
        return "The resource folder " + name + " cannot be read: " + error.message() + "." + hint;
    // A default-constructed iterator is the end iterator, so equality means the folder has no
    // entries.
    if (it == std::filesystem::directory_iterator())
        return "The resource folder " + name + " is empty." + hint;
    if (!std::filesystem::is_directory(folder / "LevelData", error))
        return "The resource folder " + name + " has no level files (LevelData)." + hint;
    return std::nullopt;
}
