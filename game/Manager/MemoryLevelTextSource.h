#pragma once
// Level files held in memory by resource path, for tests and tools that hand the data service
// their own level texts in place of the resource folder; empty, it holds no level at all.
// Counts how often each path is loaded. Shared by its owner and the data service.
#include <map>

#include "game/Manager/ILevelTextSource.h"

class MemoryLevelTextSource : public ILevelTextSource {
public:
    std::optional<std::string> LoadText(std::string_view path) override;

    std::map<std::string, std::string> Files;
    std::map<std::string, int> Loads;
};
