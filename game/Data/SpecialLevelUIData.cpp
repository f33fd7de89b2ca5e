/*
 * Fills the two looks by appending the entry's index to fixed sprite names in one atlas, so entry
 * 1 gets "bg_1".
 */
#include "game/Data/SpecialLevelUIData.h"

#include <string>

void SpecialLevelUIData::Init() {
    const char* atlas = "SpecialLevelUI_SA";
    // Keeps the list at two entries if Init runs again.
    specialLevelUIDatas.clear();
    for (int i = 0; i < 2; ++i) {
        BackgroundData& look = specialLevelUIDatas.emplace_back();
        std::string n = std::to_string(i);
        look.sprite = SpriteRef{atlas, "bg_" + n};
        look.toolBtn = SpriteRef{atlas, "img_toolBtn_" + n};
        look.setBtn = SpriteRef{atlas, "img_setBtn_" + n};
        look.dcBtn = SpriteRef{atlas, "img_dcBtn_" + n};
        look.coinFrame = SpriteRef{atlas, "img_coin_" + n};
    }
}
