#pragma once
// The atlases the shop catalogue's pictures come from; its figures (skin geometry, background
// offsets, palettes and their unlock rules) are PublicPara's. Static, read-only.

struct ShopCatalogueTables {
    static constexpr const char* PipeAtlas = "Pipe_Mask_SA";
    static constexpr const char* NormalBgAtlas = "Bg_UISkins_SA";
    static constexpr const char* SpecialBgAtlas = "SpBg_UISkins_SA";
};
