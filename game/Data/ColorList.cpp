/*
 * Copies a palette's colours and materials, in palette order, into the list; ids and unlock flags
 * are left behind.
 */
#include "game/Data/ColorList.h"

void ColorList::SetColorList(const Data::ItemData::PaletteData& palette) {
    colorList.clear();
    for (const auto& color : palette.paletteColorList)
        colorList.push_back(ColorAndMat{color.color, color.material});
}

void ColorList::SetColorList(int index, const Data::ItemData::PaletteColorData& color) {
    if (index < 0 || index >= static_cast<int>(colorList.size()))
        return;
    colorList[static_cast<size_t>(index)] = ColorAndMat{color.color, color.material};
}
