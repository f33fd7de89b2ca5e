/*
 * Answers level loads from a map and counts each request, missing paths included.
 */
#include "game/Manager/MemoryLevelTextSource.h"

std::optional<std::string> MemoryLevelTextSource::LoadText(std::string_view path) {
    ++Loads[std::string(path)];
    auto it = Files.find(std::string(path));
    if (it == Files.end())
        return std::nullopt;
    return it->second;
}
