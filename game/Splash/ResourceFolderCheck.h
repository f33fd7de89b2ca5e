#pragma once
// The game cannot start without its built resource folder: a missing, unreadable or empty folder
// (or one without its level files) stops it with a message that names the folder.
#include <filesystem>
#include <optional>
#include <string>

class ResourceFolderCheck {
public:
    // The message to stop with, or nothing when the folder looks like a built resource folder.
    static std::optional<std::string> Problem(const std::filesystem::path& folder);
};
