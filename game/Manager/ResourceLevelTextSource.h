#pragma once
// Level files from the game's resource folder, loaded as text resources by path.
#include "game/Manager/ILevelTextSource.h"

class ResourceLevelTextSource : public ILevelTextSource {
public:
    std::optional<std::string> LoadText(std::string_view path) override;
};
