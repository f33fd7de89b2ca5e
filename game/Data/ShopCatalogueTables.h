#pragma once
// The compiled-in tables the shop catalogue is rebuilt from at every start: skin geometry,
// background offsets, the palette colours and their unlock rules, and the picture names.
#include <array>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "game/Data/PaletteColorData.h"
#include "game/Data/PipeSkinData.h"

struct ShopCatalogueTables {
    struct SkinRow {
        std::array<eng::Vector2, 4> PourPivots;
        float PourAnimOffset;
        float WaterField;
        eng::Vector2 CorkBackTargetPos;
        eng::Vector2 CorkFrontTargetPos;
        pipeCorkType CorkType;
    };

    static const std::array<SkinRow, 10> NormalPipes;
    static const std::array<SkinRow, 4> SpPipes;
    static const std::array<float, 8> NormalBackgroundCustomOffsetY;
    static const std::array<float, 4> SpBackgroundCustomOffsetY;
    static const std::array<eng::Color, 12> PaletteColor;

    static Data::ItemData::PaletteColorUnlockType PaletteUnlockType(int palette, int color);
    static int PaletteAdRequire(int palette, int color);
    static std::vector<int> PaletteChallengeRequire(int palette, int color);

    // Atlas names.
    static constexpr const char* PipeAtlas = "Pipe_Mask_SA";
    static constexpr const char* NormalBgAtlas = "Bg_UISkins_SA";
    static constexpr const char* SpecialBgAtlas = "SpBg_UISkins_SA";
};
