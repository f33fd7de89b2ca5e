/*
 * Loads a level file's whole text, after turning away paths that are absolute or hold a ".." part;
 * no file that opens gives nullopt.
 */
#include "game/Manager/FileLevelTextSource.h"

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

std::optional<std::string> FileLevelTextSource::LoadText(std::string_view path) {
    std::filesystem::path relative(path);
    for (const auto& part : relative) {
        if (part == "..") {
            eng::Log::Error("Level file path refused: " + std::string(path));
            return std::nullopt;
        }
    }
    if (relative.is_absolute()) {
        eng::Log::Error("Level file path refused: " + std::string(path));
        return std::nullopt;
    }
    // The name with ".txt" wins when both exist. Binary mode keeps the bytes as they are, carriage
    // returns included.
    for (const std::filesystem::path& candidate : {m_Folder / (std::string(path) + ".txt"), m_Folder / relative}) {
        std::ifstream in(candidate, std::ios::binary);
        if (!in)
            continue;
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    return std::nullopt;
}
