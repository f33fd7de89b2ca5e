#pragma once
// The liquid colours in use: colour id n of a level is entry n - 1. Held by the board and
// refilled from the shop's current palette when the board is made and on every palette change.
#include <vector>

#include "game/Data/ColorAndMat.h"
#include "game/Data/PaletteColorData.h"

class ColorList {
public:
    std::vector<ColorAndMat> colorList;

    void SetColorList(const Data::ItemData::PaletteData& palette);
    // Overwrites one entry; an index outside the list changes nothing.
    void SetColorList(int index, const Data::ItemData::PaletteColorData& color);
};
