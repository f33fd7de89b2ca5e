// The game constants against the figures they were given as: the rows the tubes, the shop and
// the palettes read, and the language names as the language list shows them.
#include <gtest/gtest.h>

#include <array>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "game/Data/ShopData.h"
#include "game/Data/DogPipeData.h"
#include "game/Data/SpecialPipeData.h"
#include "game/Utility/PublicPara.h"

using eng::Vector2;
using Unlock = Data::ItemData::PaletteColorUnlockType;

namespace {

// Compares both coordinates within the few rounding steps that EXPECT_FLOAT_EQ allows. A failure
// is reported at these lines and not at the caller's, so the text passed in is what tells which
// row and point went wrong.
void ExpectPoint(const Vector2& actual, const Vector2& expected, const std::string& what) {
    EXPECT_FLOAT_EQ(actual.x, expected.x) << what;
    EXPECT_FLOAT_EQ(actual.y, expected.y) << what;
}

} // namespace

// Every shop skin row as the skin list gives it, written out a second time so that a slip in
// either copy shows.
TEST(PublicPara, ShopSkinRowsHoldTheirGeometry) {
    // Gathers what PublicPara spreads over parallel tables: position r in each of them belongs to
    // the same skin. A row added, removed or moved in one table must be moved in all of them.
    struct Row {
        std::array<Vector2, 4> Pivots;
        float Offset;
        Vector2 CorkBack, CorkFront;
        pipeCorkType Cork;
    };
    using C = pipeCorkType;
    // The position in this list is the skin number, so the order matters as much as the values. In
    // each row the second coordinate climbs from 0.22 to 0.98 or 0.99. The rows with a flower,
    // numbers 2, 4, 7 and 8, are also those whose back part moves by -80 or -85.
    const Row normal[] = {
        {{{{0.08f, 0.22f}, {0.08f, 0.44f}, {0.08f, 0.66f}, {0.0f, 0.98f}}}, 0.5f, {0, -10}, {0, 0}, C::Cork},
        {{{{0.02f, 0.22f}, {0.04f, 0.44f}, {0.1f, 0.66f}, {0.22f, 0.99f}}}, 0.3f, {0, 0}, {0, 3}, C::Cork},
        {{{{0.09f, 0.22f}, {0.07f, 0.44f}, {0.02f, 0.66f}, {0.28f, 0.98f}}}, 0.25f, {23, -85}, {0, 0}, C::Flower},
        {{{{0.08f, 0.22f}, {0.05f, 0.44f}, {0.1f, 0.66f}, {0.12f, 0.99f}}}, 0.4f, {0, 26}, {0, 0}, C::Cork},
        {{{{0.04f, 0.22f}, {0.04f, 0.44f}, {0.12f, 0.66f}, {0.26f, 0.98f}}}, 0.3f, {23, -85}, {0, 0}, C::Flower},
        {{{{0.07f, 0.22f}, {0.08f, 0.44f}, {0.05f, 0.66f}, {0.16f, 0.98f}}}, 0.4f, {0, 24}, {0, 0}, C::Cork},
        {{{{0.08f, 0.22f}, {0.12f, 0.44f}, {0.05f, 0.66f}, {0.19f, 0.98f}}}, 0.35f, {0, 0}, {0, 0}, C::Cork},
        {{{{0.06f, 0.22f}, {0.05f, 0.44f}, {0.07f, 0.66f}, {0.25f, 0.98f}}}, 0.2f, {-12, -80}, {3, 50}, C::Flower},
        {{{{0.02f, 0.22f}, {0.03f, 0.44f}, {0.03f, 0.66f}, {0.19f, 0.98f}}}, 0.35f, {-10, -80}, {0, 56}, C::Flower},
        {{{{0.07f, 0.22f}, {0.06f, 0.44f}, {0.03f, 0.66f}, {0.26f, 0.98f}}}, 0.3f, {0, 0}, {0, -1}, C::Cork},
    };
    // The bound comes from the list above and not from the constants, whose tables run on past it.
    // Rows 10 and 11 are therefore checked by hand after the loop.
    for (size_t r = 0; r < std::size(normal); ++r) {
        const Row& row = normal[r];
        const std::string what = "normal skin " + std::to_string(r);
        for (size_t k = 0; k < 4; ++k)
            ExpectPoint(PublicPara::PipePourPivotArr[r][k], row.Pivots[k], what + " pivot " + std::to_string(k));
        EXPECT_FLOAT_EQ(PublicPara::PipePourAnimOffset[r], row.Offset) << what;
        // The liquid height is the same 0.88 for all ten skins, so it is written once here and has
        // no field in Row.
        EXPECT_FLOAT_EQ(PublicPara::PipeWaterField[r], 0.88f) << what;
        ExpectPoint(PublicPara::PipeCorkBackTargetPos[r], row.CorkBack, what + " cork back");
        ExpectPoint(PublicPara::PipeCorkFrontTargetPos[r], row.CorkFront, what + " cork front");
        EXPECT_EQ(PublicPara::NormalPipeCorkTypes[r], row.Cork) << what;
    }
    // The rows beyond the ten shop skins, with their own lengths.
    ExpectPoint(PublicPara::PipePourPivotArr[10][1], {0.11f, 0.44f}, "row 10 second pivot");
    // Indexes count from zero: row 11 is the twelfth row, and point 3 is its fourth point, the one
    // for a full tube.
    ExpectPoint(PublicPara::PipePourPivotArr[11][3], {0.03f, 0.98f}, "row 11 full pivot");
    EXPECT_FLOAT_EQ(PublicPara::PipePourAnimOffset[10], 0.45f);
    EXPECT_FLOAT_EQ(PublicPara::PipePourAnimOffset[11], 0.0f);

    // These skins live in tables of their own that start again at 0. The first row here is
    // SpPipePourPivots[0], although in the shop catalogue the same skin comes after all the normal
    // ones.
    const Row special[] = {
        {{{{0.09f, 0.22f}, {0.07f, 0.44f}, {0.1f, 0.66f}, {0.3f, 0.98f}}}, 0.25f, {0, 0}, {0, 0}, C::Cork},
        {{{{0.22f, 0.22f}, {0.21f, 0.44f}, {0.23f, 0.66f}, {0.13f, 0.99f}}}, 0.35f, {-9, -78}, {3, 50}, C::Flower},
        {{{{0.08f, 0.22f}, {0.05f, 0.44f}, {0.17f, 0.66f}, {0.29f, 0.98f}}}, 0.2f, {0, -12}, {0, 0}, C::Cork},
        {{{{0.13f, 0.22f}, {0.23f, 0.44f}, {0.24f, 0.66f}, {0.22f, 0.98f}}}, 0.35f, {-4, -53}, {9, 50}, C::Flower},
    };
    for (size_t r = 0; r < std::size(special); ++r) {
        const Row& row = special[r];
        const std::string what = "special shop skin " + std::to_string(r);
        for (size_t k = 0; k < 4; ++k)
            ExpectPoint(PublicPara::SpPipePourPivots[r][k], row.Pivots[k], what + " pivot " + std::to_string(k));
        EXPECT_FLOAT_EQ(PublicPara::SpPipePourAnimOffset[r], row.Offset) << what;
        EXPECT_FLOAT_EQ(PublicPara::SpPipeWaterField[r], 0.88f) << what;
        ExpectPoint(PublicPara::SpPipeCorkBackTargetPos[r], row.CorkBack, what + " cork back");
        ExpectPoint(PublicPara::SpPipeCorkFrontTargetPos[r], row.CorkFront, what + " cork front");
        EXPECT_EQ(PublicPara::SpPipeCorkTypes[r], row.Cork) << what;
    }
}

TEST(PublicPara, APourPivotsAtThePointOfTheTubesCurrentCapacity) {
    // Point k-1 belongs to a tube whose current capacity is k.
    EXPECT_FLOAT_EQ(PublicPara::PipePourPivotArr[0][2 - 1].y, 0.44f);
    // A capacity of 4 reads index 3, the last of the four points. Using the capacity itself as the
    // index would run past the end for a full tube.
    EXPECT_FLOAT_EQ(PublicPara::PipePourPivotArr[0][4 - 1].y, 0.98f);
    const auto& twelve = PublicPara::SpecialPipePourPivots[5];
    // A hard stop, because index 11 is read next and would lie outside a shorter list.
    ASSERT_EQ(twelve.size(), 12u);
    ExpectPoint(twelve[12 - 1], {0.0f, 0.99f}, "full 12-unit tube");
    ExpectPoint(twelve[1 - 1], {0.1f, 0.08f}, "12-unit tube holding room for one");

    // Capacities of the six special-level tubes, and their liquid heights.
    const std::pair<size_t, float> special[] = {{6, 0.9f}, {3, 0.86f}, {2, 0.84f}, {4, 0.88f}, {8, 0.92f}, {12, 0.94f}};
    // The pairs stand in tube order and not by size. The liquid height grows with capacity all the
    // same: 0.84 for 2 units, 0.86 for 3, 0.88 for 4, 0.9 for 6, 0.92 for 8 and 0.94 for 12.
    for (size_t i = 0; i < 6; ++i) {
        // A tube needs exactly one point for each capacity from 1 up to its own, so the length of
        // the list has to equal the capacity.
        EXPECT_EQ(PublicPara::SpecialPipePourPivots[i].size(), special[i].first) << "special tube " << i;
        EXPECT_FLOAT_EQ(PublicPara::SpecialPipeWaterField[i], special[i].second) << "special tube " << i;
        EXPECT_FLOAT_EQ(PublicPara::SpecialPipePourAnimOffset[i], 0.5f);
        EXPECT_FLOAT_EQ(PublicPara::SpecialPipePourPivots[i].back().x, 0.0f) << "the full pivot sits on the axis";
    }
    ExpectPoint(PublicPara::DogPipeCorkBackTargetPos, {0, 35}, "pet cork back");
}

TEST(PublicPara, PalettesUnlockByTheirRules) {
    struct Case {
        int Palette, Colour;
        Unlock Type;
        int Ads;
        std::vector<int> Challenges;
    };
    // The type decides which of the other two columns carries a value: AD comes with a number of
    // ads and an empty level list, Challenge with levels and zero ads, None with neither. Palette
    // 1 mixes kinds, as colour 3 costs one ad while colour 5 is open.
    const Case cases[] = {
        {0, 0, Unlock::None, 0, {}},
        {1, 3, Unlock::AD, 1, {}},
        {1, 5, Unlock::None, 0, {}},     // free
        {2, 0, Unlock::AD, 2, {}},
        {2, 4, Unlock::Challenge, 0, {1, 2}}, // both challenge levels 1 and 2
        {2, 11, Unlock::Challenge, 0, {15, 16}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("palette " + std::to_string(c.Palette) + " colour " + std::to_string(c.Colour));
        EXPECT_EQ(PublicPara::PaletteUnlockType[c.Palette][c.Colour], c.Type);
        EXPECT_EQ(PublicPara::PaletteAdRequire[c.Palette][c.Colour], c.Ads);
        // Lists are compared in order, so {2, 1} would not pass for {1, 2}.
        EXPECT_EQ(PublicPara::PaletteChallengeRequire[c.Palette][c.Colour], c.Challenges);
    }
    // Four palettes of the same twelve colours.
    for (const auto& palette : PublicPara::PaletteColor)
        for (size_t i = 0; i < 12; ++i)
            EXPECT_EQ(palette[i], PublicPara::PaletteColor[0][i]);
    // Only the first palette is held against these figures; the loop above has already tied the
    // others to it, colour by colour.
    const eng::Color colours[12] = {
        {1.0f, 0.4198113f, 0.6885752f, 1},        {0.9803922f, 0.764706f, 0.682353f, 1},
        {0.00734247f, 0.3113208f, 0.1593316f, 1}, {0.4431373f, 0.572549f, 0.02745098f, 1},
        {0.02745098f, 0.3019608f, 0.7843138f, 1}, {0.2070577f, 0.7185829f, 0.9339623f, 1},
        {0.4901961f, 0.07450981f, 0.4588236f, 1}, {0.5333334f, 0.2941177f, 0.3568628f, 1},
        {1.0f, 0.6956867f, 0.1084906f, 1},        {0.9339623f, 0.4058655f, 0.06608222f, 1},
        {0.8862746f, 0.2117647f, 0.2745098f, 1},  {0.1627803f, 0.5849056f, 0.5587949f, 1},
    };
    for (size_t i = 0; i < 12; ++i)
        EXPECT_EQ(PublicPara::PaletteColor[0][i], colours[i]) << "colour " << i;
}

TEST(PublicPara, ReviewLevelsBackgroundsAndLinks) {
    // The extra parentheses keep the commas inside the braces and the template brackets from
    // splitting the macro's arguments.
    EXPECT_EQ(PublicPara::ShowReviewLevel, (std::array<int, 2>{6, 42}));
    EXPECT_FLOAT_EQ(PublicPara::NormalBackgroundCustomOffsetY[1], 0.16f);
    EXPECT_FLOAT_EQ(PublicPara::NormalBackgroundCustomOffsetY[3], 0.2f);
    EXPECT_FLOAT_EQ(PublicPara::NormalBackgroundCustomOffsetY[7], 0.08f);
    // A sprite name is the prefix followed directly by the number. The background prefix carries
    // its folder along, which is why 7 gives a whole path.
    EXPECT_EQ(PublicPara::SpriteName(PublicPara::PipesSAPrefix, 3), "img_tube_3");
    EXPECT_EQ(PublicPara::SpriteName(PublicPara::BackgroundPrefix, 7), "Sprites/Backgrounds/bg_7");

    // The store address ends in its query key, and the identifier follows it.
    PublicPara::ResetLinks();
    // The link parts are shared state that any test can change. They are put back to their
    // defaults before the first check, so an earlier test's values cannot leak in.
    EXPECT_TRUE(PublicPara::GooglePlayURLPrefix.ends_with("/store/apps/details?id="));
    EXPECT_EQ(PublicPara::StorePageURL(), PublicPara::GooglePlayURLPrefix + PublicPara::ApplicationIdentifier);
    PublicPara::ApplicationIdentifier = "org.example.other";
    // The address follows the new identifier at once, so it has to be put together on each call
    // and not kept from the first one.
    EXPECT_EQ(PublicPara::StorePageURL(), PublicPara::GooglePlayURLPrefix + "org.example.other");
    // Later tests in the same process must find the defaults again. The checks above are EXPECTs,
    // which carry on after a failure, so this line is still reached when one of them fails.
    PublicPara::ResetLinks();
}

TEST(PublicPara, LanguageNamesAsTheListShowsThem) {
    // The keys are the language names used in code and the values are UTF-8 text compared byte for
    // byte. The order of the pairs does not matter, because each is looked up by its key.
    const std::vector<std::pair<std::string, std::string>> expected{
        {"English", "English"},
        {"Luxembourgish", "Lëtzebuergesch"},
        {"French", "Français"},
        {"Russian", "русский"},
        {"German", "Deutsch"},
        {"SerboCroatian", "српски"},
        {"Portuguese", "Português"},
        {"Slovak", "Slovenčina"},
        {"Spanish", "Español"},
        {"Slovenian", "Slovenščina "},
        {"Italian", "Italiano"},
        {"Turkish", "Türkçe"},
        {"Hungarian", "Magyar"},
        {"Ukrainian", "Український"},
        {"Dutch", "Nederlands"},
        {"Arabic", "العربية"},
        {"Polish", "Polski"},
        {"ChineseSimplified", "中文简体"},
        {"Czech", "čeština"},
        {"ChineseTW", "中文繁体"},
        {"Swedish", "Svenska"},
        {"Hindi", "हिंदी"},
        {"Romanian", "româna"},
        {"Japanese", "日本語"},
        {"Danish", "Dansk"},
        {"Korean", "한국의"},
        {"Finnish", "Suomi"},
        {"Malay", "Bahasa Melayu"},
        {"Indonesian", "Indonesia"},
        {"Thai", "ไทย"},
        {"Norwegian", "Norsk bokmal"},
        {"Vietnamese", "tiếng việt"},
        {"Bulgarian", "български"},
        {"Croatian", "hrvatski"},
        {"Estonian", "eesti"},
        {"Greek", "ελληνικά"},
        {"Icelandic", "Íslenska"},
        {"Latvian", "latviešu"},
        {"Lithuanian", "Lietuvių"},
    };
    // The keys above are all different, so equal sizes together with every key being found also
    // rule out an extra entry in the table.
    ASSERT_EQ(PublicPara::LocalizedLangName.size(), expected.size());
    for (const auto& [key, name] : expected) {
        auto it = PublicPara::LocalizedLangName.find(key);
        // The lookup uses find, which adds nothing to the table when a key is absent. The stop is
        // needed because reading through the end iterator on the next line would be undefined.
        ASSERT_NE(it, PublicPara::LocalizedLangName.end()) << key;
        EXPECT_EQ(it->second, name) << key;
    }
    // The blank is easily lost to an editor or a tidy-up of the strings, so it gets a check that
    // says why the comparison failed.
    EXPECT_EQ(PublicPara::LocalizedLangName.at("Slovenian").back(), ' ') << "keeps its trailing blank";
}

// The shop catalogue and the tubes outside the shop are built from these tables: every skin
// carries its own row, field by field.
TEST(PublicPara, TheShopAndTheSpecialTubesAreBuiltFromTheConstants) {
    ShopData shop;
    shop.UpdateShopData();
    for (size_t skin = 0; skin < ShopData::PipeSkinCount; ++skin) {
        // The pointer is used without a null check, so the loop has to stay within the skin count.
        const PipeSkinData& row = *shop.GetPipeSkinData(static_cast<int>(skin));
        const std::string what = "normal skin " + std::to_string(skin);
        // The points are compared by index next, so a row of another length has to end the test
        // first.
        ASSERT_EQ(row.pourPivotArr.size(), 4u) << what;
        for (size_t k = 0; k < 4; ++k)
            ExpectPoint(row.pourPivotArr[k], PublicPara::PipePourPivotArr[skin][k], what);
        EXPECT_FLOAT_EQ(row.pourAnimOffset, PublicPara::PipePourAnimOffset[skin]) << what;
        EXPECT_FLOAT_EQ(row.waterField, PublicPara::PipeWaterField[skin]) << what;
        ExpectPoint(row.corkBackTargetPos, PublicPara::PipeCorkBackTargetPos[skin], what);
        ExpectPoint(row.corkFrontTargetPos, PublicPara::PipeCorkFrontTargetPos[skin], what);
        EXPECT_EQ(row.corkType, PublicPara::NormalPipeCorkTypes[skin]) << what;
        EXPECT_EQ(row.CorkBackSprite.Name, PublicPara::SpriteName(PublicPara::PipeCorkBackPrefix, static_cast<int>(skin)));
    }
    for (size_t skin = 0; skin < ShopData::SpPipeSkinCount; ++skin) {
        // The catalogue numbers both kinds of skin in one sequence. Special skin 0 sits at
        // PipeSkinCount and special skin 1 right after it, while the constants are still read with
        // the plain skin number.
        const PipeSkinData& row = *shop.GetPipeSkinData(ShopData::PipeSkinCount + static_cast<int>(skin));
        const std::string what = "special shop skin " + std::to_string(skin);
        ASSERT_EQ(row.pourPivotArr.size(), 4u) << what;
        for (size_t k = 0; k < 4; ++k)
            ExpectPoint(row.pourPivotArr[k], PublicPara::SpPipePourPivots[skin][k], what);
        EXPECT_FLOAT_EQ(row.pourAnimOffset, PublicPara::SpPipePourAnimOffset[skin]) << what;
        EXPECT_FLOAT_EQ(row.waterField, PublicPara::SpPipeWaterField[skin]) << what;
        ExpectPoint(row.corkBackTargetPos, PublicPara::SpPipeCorkBackTargetPos[skin], what);
        ExpectPoint(row.corkFrontTargetPos, PublicPara::SpPipeCorkFrontTargetPos[skin], what);
        EXPECT_EQ(row.corkType, PublicPara::SpPipeCorkTypes[skin]) << what;
        // The mask's number restarts at 0 with the special skins and does not follow the catalogue
        // index.
        EXPECT_EQ(row.MaskSprite.Name, PublicPara::SpriteName(PublicPara::SpMasksPrefix, static_cast<int>(skin)));
    }
    for (int bg = 0; bg < ShopData::BackgroundCount; ++bg)
        EXPECT_FLOAT_EQ(shop.GetBackgroundData(bg)->CustomOffsetY, PublicPara::NormalBackgroundCustomOffsetY[bg]);
    // Backgrounds are numbered like the skins: the special ones follow the normal ones in the
    // catalogue but have an offset table of their own.
    for (int bg = 0; bg < ShopData::SpBackgroundCount; ++bg)
        EXPECT_FLOAT_EQ(shop.GetBackgroundData(ShopData::BackgroundCount + bg)->CustomOffsetY,
                        PublicPara::SpBackgroundCustomOffsetY[bg]);
    for (int palette = 0; palette < ShopData::PaletteCount; ++palette)
        for (int colour = 0; colour < 12; ++colour) {
            // The trace lives for one round of the inner loop, so a failure names just the palette
            // and colour being compared.
            SCOPED_TRACE("palette " + std::to_string(palette) + " colour " + std::to_string(colour));
            const auto& entry = *shop.GetPaletteColorData(palette, colour);
            EXPECT_EQ(entry.color, PublicPara::PaletteColor[palette][colour]);
            EXPECT_EQ(entry.unlockType, PublicPara::PaletteUnlockType[palette][colour]);
            EXPECT_EQ(entry.adRequire, PublicPara::PaletteAdRequire[palette][colour]);
            EXPECT_EQ(entry.challengeRequire, PublicPara::PaletteChallengeRequire[palette][colour]);
        }

    SpecialPipeData special;
    // Special tubes and the pet tube are not part of the shop. Each has its own data object, and
    // Init runs before the rows are read.
    special.Init();
    ASSERT_EQ(special.specialPipeSkinDatas.size(), 6u);
    for (size_t skin = 0; skin < 6; ++skin) {
        const SpecialPipeSkinData& row = special.specialPipeSkinDatas[skin];
        const std::string what = "special tube " + std::to_string(skin);
        // The lists differ in length, from 2 points to 12. Once both sides are known to be equally
        // long, the loop can take its bound from either without reading past the other.
        ASSERT_EQ(row.pourPivotArr.size(), PublicPara::SpecialPipePourPivots[skin].size()) << what;
        for (size_t k = 0; k < row.pourPivotArr.size(); ++k)
            ExpectPoint(row.pourPivotArr[k], PublicPara::SpecialPipePourPivots[skin][k], what);
        EXPECT_FLOAT_EQ(row.pourAnimOffset, PublicPara::SpecialPipePourAnimOffset[skin]) << what;
        EXPECT_FLOAT_EQ(row.waterField, PublicPara::SpecialPipeWaterField[skin]) << what;
        EXPECT_EQ(row.pipeHintImage.Name, "img_hint_" + std::to_string(skin));
    }

    DogPipeData pet;
    pet.Init();
    // There is a single pet skin, so its constants are plain values and one list of points, with
    // no skin index as in the other tables.
    ASSERT_EQ(pet.dogPipeSkinDatas.size(), 1u);
    const PipeSkinData& dog = pet.dogPipeSkinDatas[0];
    ASSERT_EQ(dog.pourPivotArr.size(), 4u);
    for (size_t k = 0; k < 4; ++k)
        ExpectPoint(dog.pourPivotArr[k], PublicPara::DogPipePourPivots[k], "pet tube");
    EXPECT_FLOAT_EQ(dog.pourAnimOffset, PublicPara::DogPipePourAnimOffset);
    EXPECT_FLOAT_EQ(dog.waterField, PublicPara::DogPipeWaterField);
    ExpectPoint(dog.corkBackTargetPos, PublicPara::DogPipeCorkBackTargetPos, "pet cork back");
    EXPECT_EQ(dog.CorkFrontSprite.Name, "img_spCorkFront_0");
}
