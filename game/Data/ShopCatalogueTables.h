#pragma once
// The atlases the shop catalogue's pictures come from; its figures (skin geometry, background
// offsets, palettes and their unlock rules) are PublicPara's. Static, read-only.
#include <array>

#include "engine/core/Color.h"
#include "game/Utility/PublicPara.h"

struct ShopCatalogueTables {
    static constexpr const char* PipeAtlas = "Pipe_Mask_SA";
    static constexpr const char* NormalBgAtlas = "Bg_UISkins_SA";
    static constexpr const char* SpecialBgAtlas = "SpBg_UISkins_SA";

    // The first palette's twelve colours (every palette holds the same ones), for readers that
    // only want the colours.
    static inline const std::array<eng::Color, 12>& PaletteColor = PublicPara::PaletteColor[0];
};
