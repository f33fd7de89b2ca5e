// The game constants against the figures they were given as: the rows the tubes, the shop and
// the palettes read, and the language names as the language list shows them.
#include <gtest/gtest.h>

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

void ExpectPoint(const Vector2& actual, const Vector2& expected, const std::string& what) {
    EXPECT_FLOAT_EQ(actual.x, expected.x) << what;
    EXPECT_FLOAT_EQ(actual.y, expected.y) << what;
}

} // namespace

TEST(PublicPara, NormalSkinRowsHoldTheirGeometry) {
    struct Row {
        int Skin;
        std::array<Vector2, 4> Pivots;
        float Offset;
        Vector2 CorkBack, CorkFront;
        pipeCorkType Cork;
    };
    const Row rows[] = {
        {0, {{{0.08f, 0.22f}, {0.08f, 0.44f}, {0.08f, 0.66f}, {0, 0.98f}}}, 0.5f, {0, -10}, {0, 0}, pipeCorkType::Cork},
        {2, {{{0.09f, 0.22f}, {0.07f, 0.44f}, {0.02f, 0.66f}, {0.28f, 0.98f}}}, 0.25f, {23, -85}, {0, 0}, pipeCorkType::Flower},
        {7, {{{0.06f, 0.22f}, {0.05f, 0.44f}, {0.07f, 0.66f}, {0.25f, 0.98f}}}, 0.2f, {-12, -80}, {3, 50}, pipeCorkType::Flower},
        {9, {{{0.07f, 0.22f}, {0.06f, 0.44f}, {0.03f, 0.66f}, {0.26f, 0.98f}}}, 0.3f, {0, 0}, {0, -1}, pipeCorkType::Cork},
    };
    for (const Row& row : rows) {
        const std::string what = "skin " + std::to_string(row.Skin);
        for (size_t k = 0; k < 4; ++k)
            ExpectPoint(PublicPara::PipePourPivotArr[row.Skin][k], row.Pivots[k], what + " pivot " + std::to_string(k));
        EXPECT_FLOAT_EQ(PublicPara::PipePourAnimOffset[row.Skin], row.Offset) << what;
        EXPECT_FLOAT_EQ(PublicPara::PipeWaterField[row.Skin], 0.88f) << what;
        ExpectPoint(PublicPara::PipeCorkBackTargetPos[row.Skin], row.CorkBack, what + " cork back");
        ExpectPoint(PublicPara::PipeCorkFrontTargetPos[row.Skin], row.CorkFront, what + " cork front");
        EXPECT_EQ(PublicPara::NormalPipeCorkTypes[row.Skin], row.Cork) << what;
    }
    // The rows beyond the ten shop skins, with their own lengths.
    ExpectPoint(PublicPara::PipePourPivotArr[11][3], {0.03f, 0.98f}, "row 11 full pivot");
    EXPECT_FLOAT_EQ(PublicPara::PipePourAnimOffset[11], 0.0f);
    EXPECT_FLOAT_EQ(PublicPara::PipePourAnimOffset[10], 0.45f);
}

TEST(PublicPara, APourPivotsAtThePointOfTheTubesCurrentCapacity) {
    // Point k-1 belongs to a tube whose current capacity is k.
    EXPECT_FLOAT_EQ(PublicPara::PipePourPivotArr[0][2 - 1].y, 0.44f);
    EXPECT_FLOAT_EQ(PublicPara::PipePourPivotArr[0][4 - 1].y, 0.98f);
    const auto& twelve = PublicPara::SpecialPipePourPivots[5];
    ASSERT_EQ(twelve.size(), 12u);
    ExpectPoint(twelve[12 - 1], {0.0f, 0.99f}, "full 12-unit tube");
    ExpectPoint(twelve[1 - 1], {0.1f, 0.08f}, "12-unit tube holding room for one");

    // Capacities of the six special-level tubes, and their liquid heights.
    const std::pair<size_t, float> special[] = {{6, 0.9f}, {3, 0.86f}, {2, 0.84f}, {4, 0.88f}, {8, 0.92f}, {12, 0.94f}};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(PublicPara::SpecialPipePourPivots[i].size(), special[i].first) << "special tube " << i;
        EXPECT_FLOAT_EQ(PublicPara::SpecialPipeWaterField[i], special[i].second) << "special tube " << i;
        EXPECT_FLOAT_EQ(PublicPara::SpecialPipePourAnimOffset[i], 0.5f);
        EXPECT_FLOAT_EQ(PublicPara::SpecialPipePourPivots[i].back().x, 0.0f) << "the full pivot sits on the axis";
    }
    ExpectPoint(PublicPara::DogPipeCorkBackTargetPos, {0, 35}, "pet cork back");
    ExpectPoint(PublicPara::SpPipeCorkBackTargetPos[1], {-9, -78}, "special shop skin 1 cork back");
    EXPECT_EQ(PublicPara::SpPipeCorkTypes[3], pipeCorkType::Flower);
}

TEST(PublicPara, PalettesUnlockByTheirRules) {
    struct Case {
        int Palette, Colour;
        Unlock Type;
        int Ads;
        std::vector<int> Challenges;
    };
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
        EXPECT_EQ(PublicPara::PaletteChallengeRequire[c.Palette][c.Colour], c.Challenges);
    }
    // Four palettes of the same twelve colours.
    for (const auto& palette : PublicPara::PaletteColor)
        for (size_t i = 0; i < 12; ++i)
            EXPECT_EQ(palette[i], PublicPara::PaletteColor[0][i]);
    EXPECT_FLOAT_EQ(PublicPara::PaletteColor[3][2].r, 0.00734247f);
    EXPECT_FLOAT_EQ(PublicPara::PaletteColor[0][11].b, 0.5587949f);
}

TEST(PublicPara, ReviewLevelsBackgroundsAndLinks) {
    EXPECT_EQ(PublicPara::ShowReviewLevel, (std::array<int, 2>{6, 42}));
    EXPECT_FLOAT_EQ(PublicPara::NormalBackgroundCustomOffsetY[1], 0.16f);
    EXPECT_FLOAT_EQ(PublicPara::NormalBackgroundCustomOffsetY[3], 0.2f);
    EXPECT_FLOAT_EQ(PublicPara::NormalBackgroundCustomOffsetY[7], 0.08f);
    EXPECT_EQ(PublicPara::SpriteName(PublicPara::PipesSAPrefix, 3), "img_tube_3");
    EXPECT_EQ(PublicPara::SpriteName(PublicPara::BackgroundPrefix, 7), "Sprites/Backgrounds/bg_7");

    // The store address ends in its query key, and the identifier follows it.
    PublicPara::ResetLinks();
    EXPECT_TRUE(PublicPara::GooglePlayURLPrefix.ends_with("/store/apps/details?id="));
    EXPECT_EQ(PublicPara::StorePageURL(), PublicPara::GooglePlayURLPrefix + PublicPara::ApplicationIdentifier);
    PublicPara::ApplicationIdentifier = "org.example.other";
    EXPECT_EQ(PublicPara::StorePageURL(), PublicPara::GooglePlayURLPrefix + "org.example.other");
    PublicPara::ResetLinks();
}

TEST(PublicPara, LanguageNamesAsTheListShowsThem) {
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
    ASSERT_EQ(PublicPara::LocalizedLangName.size(), expected.size());
    for (const auto& [key, name] : expected) {
        auto it = PublicPara::LocalizedLangName.find(key);
        ASSERT_NE(it, PublicPara::LocalizedLangName.end()) << key;
        EXPECT_EQ(it->second, name) << key;
    }
    EXPECT_EQ(PublicPara::LocalizedLangName.at("Slovenian").back(), ' ') << "keeps its trailing blank";
}

// The shop catalogue and the tubes outside the shop are built from these tables: every skin
// carries its own row, field by field.
TEST(PublicPara, TheShopAndTheSpecialTubesAreBuiltFromTheConstants) {
    ShopData shop;
    shop.UpdateShopData();
    for (size_t skin = 0; skin < ShopData::PipeSkinCount; ++skin) {
        const PipeSkinData& row = *shop.GetPipeSkinData(static_cast<int>(skin));
        const std::string what = "normal skin " + std::to_string(skin);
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
        EXPECT_EQ(row.MaskSprite.Name, PublicPara::SpriteName(PublicPara::SpMasksPrefix, static_cast<int>(skin)));
    }
    for (int bg = 0; bg < ShopData::BackgroundCount; ++bg)
        EXPECT_FLOAT_EQ(shop.GetBackgroundData(bg)->CustomOffsetY, PublicPara::NormalBackgroundCustomOffsetY[bg]);
    for (int bg = 0; bg < ShopData::SpBackgroundCount; ++bg)
        EXPECT_FLOAT_EQ(shop.GetBackgroundData(ShopData::BackgroundCount + bg)->CustomOffsetY,
                        PublicPara::SpBackgroundCustomOffsetY[bg]);
    for (int palette = 0; palette < ShopData::PaletteCount; ++palette)
        for (int colour = 0; colour < 12; ++colour) {
            SCOPED_TRACE("palette " + std::to_string(palette) + " colour " + std::to_string(colour));
            const auto& entry = *shop.GetPaletteColorData(palette, colour);
            EXPECT_EQ(entry.color, PublicPara::PaletteColor[palette][colour]);
            EXPECT_EQ(entry.unlockType, PublicPara::PaletteUnlockType[palette][colour]);
            EXPECT_EQ(entry.adRequire, PublicPara::PaletteAdRequire[palette][colour]);
            EXPECT_EQ(entry.challengeRequire, PublicPara::PaletteChallengeRequire[palette][colour]);
        }

    SpecialPipeData special;
    special.Init();
    ASSERT_EQ(special.specialPipeSkinDatas.size(), 6u);
    for (size_t skin = 0; skin < 6; ++skin) {
        const SpecialPipeSkinData& row = special.specialPipeSkinDatas[skin];
        const std::string what = "special tube " + std::to_string(skin);
        ASSERT_EQ(row.pourPivotArr.size(), PublicPara::SpecialPipePourPivots[skin].size()) << what;
        for (size_t k = 0; k < row.pourPivotArr.size(); ++k)
            ExpectPoint(row.pourPivotArr[k], PublicPara::SpecialPipePourPivots[skin][k], what);
        EXPECT_FLOAT_EQ(row.pourAnimOffset, PublicPara::SpecialPipePourAnimOffset[skin]) << what;
        EXPECT_FLOAT_EQ(row.waterField, PublicPara::SpecialPipeWaterField[skin]) << what;
        EXPECT_EQ(row.pipeHintImage.Name, "img_hint_" + std::to_string(skin));
    }

    DogPipeData pet;
    pet.Init();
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
