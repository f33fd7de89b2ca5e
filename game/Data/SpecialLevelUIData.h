#pragma once
// The themed looks of special (entry 0) and bonus (entry 1) levels; built once at start-up.
#include <vector>

#include "game/Data/BackgroundData.h"

class SpecialLevelUIData {
public:
    std::vector<BackgroundData> specialLevelUIDatas;
    void Init();
};
