#include "game/Data/SpecialPipeData.h"

#include <string>

namespace {

SpriteRef Sprite(const char* atlas, const char* prefix, int i) {
    return SpriteRef{atlas, std::string(prefix) + std::to_string(i)};
}

struct SpecialRow {
    std::vector<eng::Vector2> PourPivots;
    float WaterField;
};

const std::vector<SpecialRow>& SpecialRows() {
    static const std::vector<SpecialRow> rows = {
        {{{0.1f, 0.15f}, {0.1f, 0.3f}, {0.1f, 0.45f}, {0.1f, 0.6f}, {0.1f, 0.75f}, {0.0f, 0.98f}}, 0.9f},
        {{{0.1f, 0.29f}, {0.1f, 0.58f}, {0.0f, 0.98f}}, 0.86f},
        {{{0.1f, 0.42f}, {0.0f, 0.98f}}, 0.84f},
        {{{0.1f, 0.22f}, {0.1f, 0.44f}, {0.1f, 0.66f}, {0.0f, 0.98f}}, 0.88f},
        {{{0.1f, 0.115f}, {0.1f, 0.23f}, {0.1f, 0.345f}, {0.1f, 0.46f}, {0.1f, 0.575f}, {0.1f, 0.69f}, {0.1f, 0.805f},
          {0.0f, 0.98f}},
         0.92f},
        {{{0.1f, 0.08f}, {0.1f, 0.16f}, {0.1f, 0.24f}, {0.1f, 0.32f}, {0.1f, 0.4f}, {0.1f, 0.48f}, {0.1f, 0.56f},
          {0.1f, 0.64f}, {0.1f, 0.72f}, {0.1f, 0.8f}, {0.1f, 0.88f}, {0.0f, 0.99f}},
         0.94f},
    };
    return rows;
}

} // namespace

void SpecialPipeData::Init() {
    const char* atlas = "SpecialPipes_SA";
    specialPipeSkinDatas.clear();
    for (int i = 0; i < 6; ++i) {
        SpecialPipeSkinData& skin = specialPipeSkinDatas.emplace_back();
        skin.id = i;
        skin.PipeSprite = Sprite(atlas, "img_tube_", i);
        skin.MaskSprite = Sprite(atlas, "img_mask_", i);
        skin.CorkFrontSprite = Sprite(atlas, "img_corkFront_", i);
        skin.CorkBackSprite = Sprite(atlas, "img_corkBack_", i);
        skin.pipeHintImage = Sprite(atlas, "img_hint_", i);
        skin.pourPivotArr = SpecialRows()[static_cast<size_t>(i)].PourPivots;
        skin.pourAnimOffset = 0.5f;
        skin.waterField = SpecialRows()[static_cast<size_t>(i)].WaterField;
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
    default: return 0;
    }
}

void DogPipeData::Init() {
    const char* atlas = "DogPipes_SA";
    dogPipeSkinDatas.clear();
    PipeSkinData& skin = dogPipeSkinDatas.emplace_back();
    skin.id = 0;
    skin.PipeSprite = Sprite(atlas, "img_tube_", 0);
    skin.MaskSprite = Sprite(atlas, "img_mask_", 0);
    skin.CorkBackSprite = Sprite(atlas, "img_corkBack_", 0);
    skin.CorkFrontSprite = Sprite(atlas, "img_spCorkFront_", 0);
    skin.corkBackTargetPos = {0.0f, 35.0f};
    skin.corkFrontTargetPos = {0.0f, 0.0f};
    skin.pourPivotArr = {{0.07f, 0.22f}, {0.11f, 0.44f}, {0.11f, 0.66f}, {0.0f, 0.98f}};
    skin.pourAnimOffset = 0.5f;
    skin.waterField = 0.88f;
}
