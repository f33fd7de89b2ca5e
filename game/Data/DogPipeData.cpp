/*
 * Builds the single pet tube skin from sprite names and the geometry constants in PublicPara.
 */
#include "game/Data/DogPipeData.h"

#include "game/Utility/PublicPara.h"

void DogPipeData::Init() {
    const char* atlas = "DogPipes_SA";
    // Clearing first keeps the list at one skin if Init runs again.
    dogPipeSkinDatas.clear();
    // The reference stays valid because nothing else is added to the vector while the skin is
    // filled in.
    PipeSkinData& skin = dogPipeSkinDatas.emplace_back();
    skin.id = 0;
    skin.PipeSprite = SpriteRef{atlas, PublicPara::SpriteName(PublicPara::PipesSAPrefix, 0)};
    skin.MaskSprite = SpriteRef{atlas, PublicPara::SpriteName(PublicPara::MasksSAPrefix, 0)};
    skin.CorkBackSprite = SpriteRef{atlas, PublicPara::SpriteName(PublicPara::PipeCorkBackPrefix, 0)};
    // The pet tube wears the special cork front.
    skin.CorkFrontSprite = SpriteRef{atlas, PublicPara::SpriteName(PublicPara::SpPipeCorkFrontPrefix, 0)};
    skin.corkBackTargetPos = PublicPara::DogPipeCorkBackTargetPos;
    skin.corkFrontTargetPos = PublicPara::DogPipeCorkFrontTargetPos;
    // Copies the pivots into the skin's own array, so later changes to the skin leave the
    // constants alone.
    skin.pourPivotArr.assign(PublicPara::DogPipePourPivots.begin(), PublicPara::DogPipePourPivots.end());
    skin.pourAnimOffset = PublicPara::DogPipePourAnimOffset;
    skin.waterField = PublicPara::DogPipeWaterField;
}
