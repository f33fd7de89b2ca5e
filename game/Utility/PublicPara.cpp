/*
 * Defines the constant tables for tube skins, corks, backgrounds, palettes and language names,
 * with a helper that builds sprite names and one that restores the link texts. Tables of one group
 * are read by position, so a row added or moved in one has to be matched in its companions. Their
 * lengths differ: the normal skins have 12 pivot rows and animation offsets, 11 water and cork
 * positions and 10 cork types, so an index must be checked against the table it is used on.
 * LocalizedLangName is keyed by the spelling AndroidUtils::LanguageName returns, and names such as
 * "Basque" have no entry.
 */
#include "game/Utility/PublicPara.h"

using eng::Color;
using eng::Vector2;
using Unlock = Data::ItemData::PaletteColorUnlockType;

// Joins the two with no separator or padding, so "skin_" and 7 give "skin_7"; a separator has to
// be part of the prefix.
std::string PublicPara::SpriteName(std::string_view prefix, int id) {
    return std::string(prefix) + std::to_string(id);
}

// Puts the four texts back to their built-in defaults, dropping whatever was assigned to them
// since. A new replaceable text needs its line here, or it would keep its changed value after a
// reset.
void PublicPara::ResetLinks() {
    CoEmailAddress = DefaultCoEmailAddress;
    GooglePlayURLPrefix = DefaultGooglePlayURLPrefix;
    PrivacyPolicyURL = DefaultPrivacyPolicyURL;
    ApplicationIdentifier = DefaultApplicationIdentifier;
}

// ---- normal tube skins ------------------------------------------------------------------------

const std::array<std::array<Vector2, 4>, 12> PublicPara::PipePourPivotArr{{
    {{{0.08f, 0.22f}, {0.08f, 0.44f}, {0.08f, 0.66f}, {0.0f, 0.98f}}},
    {{{0.02f, 0.22f}, {0.04f, 0.44f}, {0.1f, 0.66f}, {0.22f, 0.99f}}},
    {{{0.09f, 0.22f}, {0.07f, 0.44f}, {0.02f, 0.66f}, {0.28f, 0.98f}}},
    {{{0.08f, 0.22f}, {0.05f, 0.44f}, {0.1f, 0.66f}, {0.12f, 0.99f}}},
    {{{0.04f, 0.22f}, {0.04f, 0.44f}, {0.12f, 0.66f}, {0.26f, 0.98f}}},
    {{{0.07f, 0.22f}, {0.08f, 0.44f}, {0.05f, 0.66f}, {0.16f, 0.98f}}},
    {{{0.08f, 0.22f}, {0.12f, 0.44f}, {0.05f, 0.66f}, {0.19f, 0.98f}}},
    {{{0.06f, 0.22f}, {0.05f, 0.44f}, {0.07f, 0.66f}, {0.25f, 0.98f}}},
    {{{0.02f, 0.22f}, {0.03f, 0.44f}, {0.03f, 0.66f}, {0.19f, 0.98f}}},
    {{{0.07f, 0.22f}, {0.06f, 0.44f}, {0.03f, 0.66f}, {0.26f, 0.98f}}},
    {{{0.07f, 0.22f}, {0.11f, 0.44f}, {0.11f, 0.66f}, {0.0f, 0.98f}}},
    {{{0.07f, 0.22f}, {0.06f, 0.44f}, {0.03f, 0.66f}, {0.03f, 0.98f}}},
}};

// As long as PipePourPivotArr, one offset for each row of four pivots; the last row's offset is 0.
const std::array<float, 12> PublicPara::PipePourAnimOffset{0.5f, 0.3f, 0.25f, 0.4f, 0.3f, 0.4f,
                                                           0.35f, 0.2f, 0.35f, 0.3f, 0.45f, 0.0f};

// One value for each skin, though all are equal at present, so a single skin can be changed alone.
// It is also the value SpecialPipeWaterField gives its tube with four pivots.
const std::array<float, 11> PublicPara::PipeWaterField{0.88f, 0.88f, 0.88f, 0.88f, 0.88f, 0.88f,
                                                       0.88f, 0.88f, 0.88f, 0.88f, 0.88f};

// These positions are on another scale than the pivots, which stay between 0 and 1. The large
// downward shifts, y of -80 or -85, sit at indices 2, 4, 7 and 8, the same places that hold Flower
// in NormalPipeCorkTypes, so the two tables have to change together.
const std::array<Vector2, 11> PublicPara::PipeCorkBackTargetPos{{
    {0, -10}, {0, 0}, {23, -85}, {0, 26}, {23, -85}, {0, 24}, {0, 0}, {-12, -80}, {-10, -80}, {0, 0}, {0, 0},
}};

// Pairs by index with the back positions above. Only indices 7 and 8 move far, to y of 50 and 56;
// the other two Flower entries, 2 and 4, stay at zero here.
const std::array<Vector2, 11> PublicPara::PipeCorkFrontTargetPos{{
    {0, 0}, {0, 3}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {3, 50}, {0, 56}, {0, -1}, {0, 0},
}};

// Ten entries against eleven cork positions, so index 10 is valid for the positions but not here.
const std::array<pipeCorkType, 10> PublicPara::NormalPipeCorkTypes{
    pipeCorkType::Cork,   pipeCorkType::Cork, pipeCorkType::Flower, pipeCorkType::Cork,   pipeCorkType::Flower,
    pipeCorkType::Cork,   pipeCorkType::Cork, pipeCorkType::Flower, pipeCorkType::Flower, pipeCorkType::Cork,
};

// ---- special-level tubes ----------------------------------------------------------------------

const std::array<std::vector<Vector2>, 6> PublicPara::SpecialPipePourPivots{{
    {{0.1f, 0.15f}, {0.1f, 0.3f}, {0.1f, 0.45f}, {0.1f, 0.6f}, {0.1f, 0.75f}, {0.0f, 0.98f}},
    {{0.1f, 0.29f}, {0.1f, 0.58f}, {0.0f, 0.98f}},
    {{0.1f, 0.42f}, {0.0f, 0.98f}},
    {{0.1f, 0.22f}, {0.1f, 0.44f}, {0.1f, 0.66f}, {0.0f, 0.98f}},
    {{0.1f, 0.115f}, {0.1f, 0.23f}, {0.1f, 0.345f}, {0.1f, 0.46f}, {0.1f, 0.575f}, {0.1f, 0.69f}, {0.1f, 0.805f},
     {0.0f, 0.98f}},
    {{0.1f, 0.08f}, {0.1f, 0.16f}, {0.1f, 0.24f}, {0.1f, 0.32f}, {0.1f, 0.4f}, {0.1f, 0.48f}, {0.1f, 0.56f},
     {0.1f, 0.64f}, {0.1f, 0.72f}, {0.1f, 0.8f}, {0.1f, 0.88f}, {0.0f, 0.99f}},
}};

const std::array<float, 6> PublicPara::SpecialPipePourAnimOffset{0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f};
// Follows the row order of SpecialPipePourPivots, whose rows hold 6, 3, 2, 4, 8 and 12 pivots. The
// value grows with that count: 2 pivots have 0.84, 4 have 0.88 and 12 have 0.94. A new tube size
// should fit into that progression.
const std::array<float, 6> PublicPara::SpecialPipeWaterField{0.9f, 0.86f, 0.84f, 0.88f, 0.92f, 0.94f};

// ---- the pet tube -------------------------------------------------------------------------------

const std::array<Vector2, 4> PublicPara::DogPipePourPivots{{{0.07f, 0.22f}, {0.11f, 0.44f}, {0.11f, 0.66f}, {0.0f, 0.98f}}};

// ---- special shop skins -------------------------------------------------------------------------

const std::array<std::array<Vector2, 4>, 4> PublicPara::SpPipePourPivots{{
    {{{0.09f, 0.22f}, {0.07f, 0.44f}, {0.1f, 0.66f}, {0.3f, 0.98f}}},
    {{{0.22f, 0.22f}, {0.21f, 0.44f}, {0.23f, 0.66f}, {0.13f, 0.99f}}},
    {{{0.08f, 0.22f}, {0.05f, 0.44f}, {0.17f, 0.66f}, {0.29f, 0.98f}}},
    {{{0.13f, 0.22f}, {0.23f, 0.44f}, {0.24f, 0.66f}, {0.22f, 0.98f}}},
}};
const std::array<float, 4> PublicPara::SpPipePourAnimOffset{0.25f, 0.35f, 0.2f, 0.35f};
const std::array<float, 4> PublicPara::SpPipeWaterField{0.88f, 0.88f, 0.88f, 0.88f};
// As with the normal skins, the big downward shifts belong to the Flower entries, here indices 1
// and 3.
const std::array<Vector2, 4> PublicPara::SpPipeCorkBackTargetPos{{{0, 0}, {-9, -78}, {0, -12}, {-4, -53}}};
const std::array<Vector2, 4> PublicPara::SpPipeCorkFrontTargetPos{{{0, 0}, {3, 50}, {0, 0}, {9, 50}}};
const std::array<pipeCorkType, 4> PublicPara::SpPipeCorkTypes{pipeCorkType::Cork, pipeCorkType::Flower,
                                                              pipeCorkType::Cork, pipeCorkType::Flower};

// ---- backgrounds --------------------------------------------------------------------------------

const std::array<float, 8> PublicPara::NormalBackgroundCustomOffsetY{0.1f, 0.16f, 0.1f, 0.2f, 0.1f, 0.1f, 0.07f, 0.08f};
const std::array<float, 4> PublicPara::SpBackgroundCustomOffsetY{0.1f, 0.1f, 0.1f, 0.1f};

// ---- palettes -----------------------------------------------------------------------------------

namespace {

// Shared by all four rows of PaletteColor, so a change to one colour shows in each palette. A
// palette with colours of its own needs a separate array.
constexpr std::array<Color, 12> TwelveColours{{
    {1.0f, 0.4198113f, 0.6885752f, 1.0f},
    {0.9803922f, 0.764706f, 0.682353f, 1.0f},
    {0.00734247f, 0.3113208f, 0.1593316f, 1.0f},
    {0.4431373f, 0.572549f, 0.02745098f, 1.0f},
    {0.02745098f, 0.3019608f, 0.7843138f, 1.0f},
    {0.2070577f, 0.7185829f, 0.9339623f, 1.0f},
    {0.4901961f, 0.07450981f, 0.4588236f, 1.0f},
    {0.5333334f, 0.2941177f, 0.3568628f, 1.0f},
    {1.0f, 0.6956867f, 0.1084906f, 1.0f},
    {0.9339623f, 0.4058655f, 0.06608222f, 1.0f},
    {0.8862746f, 0.2117647f, 0.2745098f, 1.0f},
    {0.1627803f, 0.5849056f, 0.5587949f, 1.0f},
}};

// The first four colours of a palette follow `firstFour`, the rest `rest`.
template <class T>
constexpr std::array<T, 12> FourThenRest(T firstFour, T rest) {
    // The empty braces are needed: before C++20 a constexpr function may not declare a variable
    // without initialising it.
    std::array<T, 12> row{};
    // FourThenRest(2, 0) gives 2 at indices 0 to 3 and 0 at indices 4 to 11.
    for (size_t i = 0; i < row.size(); ++i)
        row[i] = i < 4 ? firstFour : rest;
    return row;
}

} // namespace

// Four rows, while the three unlock tables below have three, so a palette index of 3 is valid only
// here.
const std::array<std::array<Color, 12>, 4> PublicPara::PaletteColor{TwelveColours, TwelveColours, TwelveColours,
                                                                     TwelveColours};

// Read together with PaletteAdRequire and PaletteChallengeRequire, by the same palette and colour
// index. Row 0 is free throughout, row 1 asks for advertisements on its first four colours, and
// row 2 adds challenges for the other eight.
const std::array<std::array<Unlock, 12>, 3> PublicPara::PaletteUnlockType{
    FourThenRest(Unlock::None, Unlock::None),
    FourThenRest(Unlock::AD, Unlock::None),
    FourThenRest(Unlock::AD, Unlock::Challenge),
};

// The counts are above zero exactly where PaletteUnlockType says AD: 1 in row 1 and 2 in row 2,
// for the first four colours. A change to either table has to keep that match.
const std::array<std::array<int, 12>, 3> PublicPara::PaletteAdRequire{
    FourThenRest(0, 0),
    FourThenRest(1, 0),
    FourThenRest(2, 0),
};

// Filled only where PaletteUnlockType says Challenge, which is row 2 from colour 4 on; elsewhere
// the lists are empty. The numbers run on in pairs: colour i holds 2 * (i - 4) + 1 and the number
// after it, so colour 4 has 1 and 2, and colour 11 has 15 and 16.
const std::array<std::array<std::vector<int>, 12>, 3> PublicPara::PaletteChallengeRequire{{
    {},
    {},
    {{{}, {}, {}, {}, {1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}, {11, 12}, {13, 14}, {15, 16}}},
}};

// ---- language names -----------------------------------------------------------------------------

const std::map<std::string, std::string, std::less<>> PublicPara::LocalizedLangName{
    {"English", "English"},
    {"French", "Fran\u00e7ais"},
    {"German", "Deutsch"},
    {"Portuguese", "Portugu\u00eas"},
    {"Spanish", "Espa\u00f1ol"},
    {"Italian", "Italiano"},
    {"Hungarian", "Magyar"},
    {"Dutch", "Nederlands"},
    {"Polish", "Polski"},
    {"Czech", "\u010de\u0161tina"},
    {"Swedish", "Svenska"},
    {"Romanian", "rom\u00e2na"},
    {"Danish", "Dansk"},
    {"Finnish", "Suomi"},
    {"Indonesian", "Indonesia"},
    {"Norwegian", "Norsk bokmal"},
    {"Bulgarian", "\u0431\u044a\u043b\u0433\u0430\u0440\u0441\u043a\u0438"},
    {"Croatian", "hrvatski"},
    {"Estonian", "eesti"},
    {"Greek", "\u03b5\u03bb\u03bb\u03b7\u03bd\u03b9\u03ba\u03ac"},
    {"Icelandic", "\u00cdslenska"},
    {"Latvian", "latvie\u0161u"},
    {"Lithuanian", "Lietuvi\u0173"},
    {"Luxembourgish", "L\u00ebtzebuergesch"},
    {"Russian", "\u0440\u0443\u0441\u0441\u043a\u0438\u0439"},
    {"SerboCroatian", "\u0441\u0440\u043f\u0441\u043a\u0438"},
    {"Slovak", "Sloven\u010dina"},
    {"Slovenian", "Sloven\u0161\u010dina "},
    {"Turkish", "T\u00fcrk\u00e7e"},
    {"Ukrainian", "\u0423\u043a\u0440\u0430\u0457\u043d\u0441\u044c\u043a\u0438\u0439"},
    {"Arabic", "\u0627\u0644\u0639\u0631\u0628\u064a\u0629"},
    {"ChineseSimplified", "\u4e2d\u6587\u7b80\u4f53"},
    {"ChineseTW", "\u4e2d\u6587\u7e41\u4f53"},
    {"Hindi", "\u0939\u093f\u0902\u0926\u0940"},
    {"Japanese", "\u65e5\u672c\u8a9e"},
    {"Korean", "\ud55c\uad6d\uc758"},
    {"Malay", "Bahasa Melayu"},
    {"Thai", "\u0e44\u0e17\u0e22"},
    {"Vietnamese", "ti\u1ebfng vi\u1ec7t"},
};
