/*
 * Holds fixed shop figures: geometry rows for two groups of tube skins, background offsets and one
 * list of colours, plus three functions that derive how a palette colour is unlocked. The
 * functions share a split at colour 4, so moving it means changing all three together.
 * PaletteUnlockType gives the kind of unlock, and the other two give the figures that go with it.
 */
#include "game/Data/ShopCatalogueTables.h"

using Data::ItemData::PaletteColorUnlockType;

// Each row starts with four coordinate pairs whose second value climbs from 0.22 to about 0.98.
// The array size is fixed: an extra row fails to compile, but a missing one would be zero-filled
// without an error, so change the size and the rows together.
const std::array<ShopCatalogueTables::SkinRow, 10> ShopCatalogueTables::NormalPipes = {{
    {{{{0.08f, 0.22f}, {0.08f, 0.44f}, {0.08f, 0.66f}, {0.0f, 0.98f}}}, 0.5f, 0.88f, {0, -10}, {0, 0}, pipeCorkType::Cork},
    {{{{0.02f, 0.22f}, {0.04f, 0.44f}, {0.1f, 0.66f}, {0.22f, 0.99f}}}, 0.3f, 0.88f, {0, 0}, {0, 3}, pipeCorkType::Cork},
    {{{{0.09f, 0.22f}, {0.07f, 0.44f}, {0.02f, 0.66f}, {0.28f, 0.98f}}}, 0.25f, 0.88f, {23, -85}, {0, 0}, pipeCorkType::Flower},
    {{{{0.08f, 0.22f}, {0.05f, 0.44f}, {0.1f, 0.66f}, {0.12f, 0.99f}}}, 0.4f, 0.88f, {0, 26}, {0, 0}, pipeCorkType::Cork},
    {{{{0.04f, 0.22f}, {0.04f, 0.44f}, {0.12f, 0.66f}, {0.26f, 0.98f}}}, 0.3f, 0.88f, {23, -85}, {0, 0}, pipeCorkType::Flower},
    {{{{0.07f, 0.22f}, {0.08f, 0.44f}, {0.05f, 0.66f}, {0.16f, 0.98f}}}, 0.4f, 0.88f, {0, 24}, {0, 0}, pipeCorkType::Cork},
    {{{{0.08f, 0.22f}, {0.12f, 0.44f}, {0.05f, 0.66f}, {0.19f, 0.98f}}}, 0.35f, 0.88f, {0, 0}, {0, 0}, pipeCorkType::Cork},
    {{{{0.06f, 0.22f}, {0.05f, 0.44f}, {0.07f, 0.66f}, {0.25f, 0.98f}}}, 0.2f, 0.88f, {-12, -80}, {3, 50}, pipeCorkType::Flower},
    {{{{0.02f, 0.22f}, {0.03f, 0.44f}, {0.03f, 0.66f}, {0.19f, 0.98f}}}, 0.35f, 0.88f, {-10, -80}, {0, 56}, pipeCorkType::Flower},
    {{{{0.07f, 0.22f}, {0.06f, 0.44f}, {0.03f, 0.66f}, {0.26f, 0.98f}}}, 0.3f, 0.88f, {0, 0}, {0, -1}, pipeCorkType::Cork},
}};

// Rows use the same layout as NormalPipes, and the index starts again from 0.
const std::array<ShopCatalogueTables::SkinRow, 4> ShopCatalogueTables::SpPipes = {{
    {{{{0.09f, 0.22f}, {0.07f, 0.44f}, {0.1f, 0.66f}, {0.3f, 0.98f}}}, 0.25f, 0.88f, {0, 0}, {0, 0}, pipeCorkType::Cork},
    {{{{0.22f, 0.22f}, {0.21f, 0.44f}, {0.23f, 0.66f}, {0.13f, 0.99f}}}, 0.35f, 0.88f, {-9, -78}, {3, 50}, pipeCorkType::Flower},
    {{{{0.08f, 0.22f}, {0.05f, 0.44f}, {0.17f, 0.66f}, {0.29f, 0.98f}}}, 0.2f, 0.88f, {0, -12}, {0, 0}, pipeCorkType::Cork},
    {{{{0.13f, 0.22f}, {0.23f, 0.44f}, {0.24f, 0.66f}, {0.22f, 0.98f}}}, 0.35f, 0.88f, {-4, -53}, {9, 50}, pipeCorkType::Flower},
}};

const std::array<float, 8> ShopCatalogueTables::NormalBackgroundCustomOffsetY = {0.1f, 0.16f, 0.1f, 0.2f,
                                                                                0.1f, 0.1f,  0.07f, 0.08f};
const std::array<float, 4> ShopCatalogueTables::SpBackgroundCustomOffsetY = {0.1f, 0.1f, 0.1f, 0.1f};

// Channels run from 0 to 1, and the fourth value, alpha, is 1 throughout.
const std::array<eng::Color, 12> ShopCatalogueTables::PaletteColor = {{
    {1.0f, 0.4198113f, 0.6885752f, 1},
    {0.9803922f, 0.764706f, 0.682353f, 1},
    {0.00734247f, 0.3113208f, 0.1593316f, 1},
    {0.4431373f, 0.572549f, 0.02745098f, 1},
    {0.02745098f, 0.3019608f, 0.7843138f, 1},
    {0.2070577f, 0.7185829f, 0.9339623f, 1},
    {0.4901961f, 0.07450981f, 0.4588236f, 1},
    {0.5333334f, 0.2941177f, 0.3568628f, 1},
    {1.0f, 0.6956867f, 0.1084906f, 1},
    {0.9339623f, 0.4058655f, 0.06608222f, 1},
    {0.8862746f, 0.2117647f, 0.2745098f, 1},
    {0.1627803f, 0.5849056f, 0.5587949f, 1},
}};

// Palette 0 is open throughout, and palette 1 from colour 4 up. For example, palette 1 colour 3 is
// AD, palette 1 colour 4 is None and palette 2 colour 4 is Challenge.
PaletteColorUnlockType ShopCatalogueTables::PaletteUnlockType(int palette, int color) {
    if (palette == 0 || (palette == 1 && color >= 4))
        return PaletteColorUnlockType::None;
    if (color < 4)
        return PaletteColorUnlockType::AD;
    return PaletteColorUnlockType::Challenge;
}

// Nonzero only below colour 4 in palettes 1 and 2, where the requirement equals the palette
// number.
int ShopCatalogueTables::PaletteAdRequire(int palette, int color) {
    if (color >= 4)
        return 0;
    return palette == 1 ? 1 : palette == 2 ? 2 : 0;
}

std::vector<int> ShopCatalogueTables::PaletteChallengeRequire(int palette, int color) {
    if (palette != 2 || color < 4)
        return {};
    // Each colour takes the next two consecutive numbers, so no two colours share one: colour 4
    // gives {1, 2}, colour 5 gives {3, 4} and colour 11 gives {15, 16}.
    int j = color - 4;
    return {2 * j + 1, 2 * j + 2};
}
