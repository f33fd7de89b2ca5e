#pragma once
// Tube skins outside the shop: one per capacity for special and bonus levels, and the pet
// levels' one skin. Built once by the data service at start-up.
#include <vector>

#include "game/Data/PipeSkinData.h"

class SpecialPipeSkinData : public PipeSkinData {
public:
    // The glowing outline shown as a hint.
    SpriteRef pipeHintImage;
};

class SpecialPipeData {
public:
    std::vector<SpecialPipeSkinData> specialPipeSkinDatas;
    void Init();
    // Skin number of a special tube by its size: 2 -> 2, 3 -> 1, 4 -> 3, 6 -> 0, 8 -> 4, 12 -> 5, else 0.
    static int SkinNumberForVolume(int maxVolume);
};

class DogPipeData {
public:
    std::vector<PipeSkinData> dogPipeSkinDatas;
    void Init();
};
