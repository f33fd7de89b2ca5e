#pragma once
// The pet levels' one tube skin. Built once by the data service at start-up and kept by it.
#include <vector>

#include "game/Data/PipeSkinData.h"

class DogPipeData {
public:
    std::vector<PipeSkinData> dogPipeSkinDatas;
    void Init();
};
