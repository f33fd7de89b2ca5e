#pragma once
// Level files from a folder on disk (tools; the game reads the resource folder through
// ResourceLevelTextSource): "<folder>/<path>.txt", or "<folder>/<path>" as it is.
// Resource paths from the game are plain relative names; anything climbing out of the folder
// is refused.
#include <filesystem>

#include "game/Manager/ILevelTextSource.h"

class FileLevelTextSource : public ILevelTextSource {
public:
    explicit FileLevelTextSource(std::filesystem::path folder) : m_Folder(std::move(folder)) {}
    std::optional<std::string> LoadText(std::string_view path) override;

private:
    std::filesystem::path m_Folder;
};
