/*
 * Builds the six special tube skins, taking the pictures from one atlas by number and the pouring
 * geometry from the PublicPara tables. The position in the list equals the skin's id, so a number
 * from SkinNumberForVolume can index the list directly once Init has run.
 */
#include "game/Data/SpecialPipeData.h"

#include <string_view>

#include "game/Utility/PublicPara.h"

namespace {

SpriteRef Sprite(const char* atlas, std::string_view prefix, int i) {
    return SpriteRef{atlas, PublicPara::SpriteName(prefix, i)};
}

} // namespace

void SpecialPipeData::Init() {
    const char* atlas = "SpecialPipes_SA";
    specialPipeSkinDatas.clear();
    for (int i = 0; i < 6; ++i) {
        SpecialPipeSkinData& skin = specialPipeSkinDatas.emplace_back();
        skin.id = i;
        skin.PipeSprite = Sprite(atlas, PublicPara::PipesSAPrefix, i);
        skin.MaskSprite = Sprite(atlas, PublicPara::MasksSAPrefix, i);
        skin.CorkFrontSprite = Sprite(atlas, PublicPara::PipeCorkFrontPrefix, i);
        skin.CorkBackSprite = Sprite(atlas, PublicPara::PipeCorkBackPrefix, i);
        skin.pipeHintImage = Sprite(atlas, "img_hint_", i);
        // The same index picks the pictures and the table rows, so each table needs a row for
        // every skin built here.
        const size_t row = static_cast<size_t>(i);
        skin.pourPivotArr = PublicPara::SpecialPipePourPivots[row];
        skin.pourAnimOffset = PublicPara::SpecialPipePourAnimOffset[row];
        skin.waterField = PublicPara::SpecialPipeWaterField[row];
    }
}

int SpecialPipeData::SkinNumberForVolume(int maxVolume) {
    switch (maxVolume) {
    case 2: return 2;
    case 3: return 1;
    case 4: return 3;
    case 6: return 0;
    case 8: return 4;
    case 12: return 5;
    // An unlisted capacity shares the skin of 6, so the result stays within 0..5.
    default: return 0;
    }
}
