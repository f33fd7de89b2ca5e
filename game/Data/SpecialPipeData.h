#pragma once
// Tube skins for special and bonus levels, one per capacity. Built once by the data service at
// start-up and kept by it.
#include <vector>

#include "game/Data/SpecialPipeSkinData.h"

class SpecialPipeData {
public:
    std::vector<SpecialPipeSkinData> specialPipeSkinDatas;
    void Init();
    // Skin number of a special tube by its size: 2 -> 2, 3 -> 1, 4 -> 3, 6 -> 0, 8 -> 4, 12 -> 5, else 0.
    static int SkinNumberForVolume(int maxVolume);
};
