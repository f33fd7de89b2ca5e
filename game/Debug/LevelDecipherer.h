#pragma once
// The developer's bulk decipherer: every normal level read through the data service, its
// colours renumbered by first appearance, written as plain JSON one file per level. Static only.
#include <filesystem>

class IDataService;

class LevelDecipherer {
public:
    // Folders under the working folder: the one written, and one made but never read.
    static constexpr const char* output = "Assets/Debug/Output";
    static constexpr const char* input = "Assets/Debug/Input";

    // Levels 1 to `last` into "<workFolder>/Assets/Debug/Output/Level_<n>.txt". Stops with a
    // logged error at the first level that cannot be read; files already written stay.
    [[nodiscard]] static bool DecryptAllLevels(IDataService& levels, const std::filesystem::path& workFolder,
                                               int last = 1000);
};
