/*
 * Checks the shop catalogue: what a first start owns, which ids can be chosen, what random picks
 * and prices give, and how colours and unlocks are stored. Most tests work on a ShopData in memory
 * that UpdateShopData has filled from the tables; the last one goes through DataFixture and a real
 * save. Skins and backgrounds are kept in a normal and a special group, while callers use one
 * running id: for skins, 0 to 9 are normal and 10 to 13 special. The current choice is therefore a
 * group plus an index inside it, and the two must change together.
 */
#include <set>

#include <gtest/gtest.h>

#include "DataFixture.h"
#include "game/Data/ColorList.h"
#include "game/Utility/PublicPara.h"

using namespace datatest;

namespace {

// A default ShopData is filled by UpdateShopData before use. It is returned by value, so each test
// unlocks and selects on its own copy.
ShopData FreshCatalogue() {
    ShopData shop;
    shop.UpdateShopData();
    return shop;
}

TEST(ShopData, FirstStartOwnsSkinZeroBackgroundZeroAndTheFreeColours) {
    ShopData shop = FreshCatalogue();
    EXPECT_EQ(shop.GetUnlockedSkinCount(), 1);
    EXPECT_EQ(shop.GetUnlockedBackgroundCount(), 1);
    EXPECT_TRUE(shop.GetPipeSkinData(0)->unlocked);
    EXPECT_TRUE(shop.GetBackgroundData(0)->unlocked);
    EXPECT_EQ(shop.CurrentPipeSkinID(), 0);
    EXPECT_EQ(shop.CurrentBackgroundID(), 0);
    for (int p = 0; p < 3; ++p) {
        for (int c = 0; c < 12; ++c) {
            // Palette 0 is free as a whole and palette 1 from colour 4 on: 1/3 is locked, 1/4 is
            // free, and palette 2 is locked throughout.
            bool free = p == 0 || (p == 1 && c >= 4);
            EXPECT_EQ(shop.GetPaletteColorData(p, c)->unlocked, free) << p << "/" << c;
        }
    }
    ASSERT_TRUE(shop.currentPaletteColorIds.has_value());
    ASSERT_EQ(shop.currentPaletteColorIds->size(), 12u);
    for (int k = 0; k < 12; ++k)
        EXPECT_EQ((*shop.currentPaletteColorIds)[static_cast<size_t>(k)], (Data::ItemData::PaletteColorId{0, k}));
    // Geometry and pictures come from the tables.
    EXPECT_EQ(shop.GetPipeSkinData(2)->corkType, pipeCorkType::Flower);
    EXPECT_EQ(shop.GetPipeSkinData(13)->PipeSprite.Name, "img_spTude_3");
    EXPECT_FLOAT_EQ(shop.GetBackgroundData(1)->CustomOffsetY, 0.16f);
    EXPECT_EQ(shop.GetBackgroundData(9)->sprite.Name, "Sprites/Backgrounds/spBg_1");
}

TEST(ShopData, RebuildKeepsSavedUnlocksAndPricesFollowTheCount) {
    ShopData saved = FreshCatalogue();
    saved.pipeSkinDatas[5].unlocked = true;
    saved.spPipeSkinDatas[2].unlocked = true;
    saved.GetPaletteColorData(2, 1)->adFinish = 1;
    // The trip through JSON stands in for a save and a load; UpdateShopData then rebuilds the
    // catalogue over the loaded values and must not reset them.
    ShopData shop = nlohmann::json(saved).get<ShopData>();
    shop.UpdateShopData();
    EXPECT_TRUE(shop.GetPipeSkinData(5)->unlocked);
    EXPECT_TRUE(shop.GetPipeSkinData(12)->unlocked);
    // Skin 0 from the first start, normal skin 5 and special skin 12 make three, so special skins
    // count towards the price as well.
    EXPECT_EQ(shop.GetUnlockedSkinCount(), 3);
    EXPECT_EQ(ShopData::RandomPipeSkinPrice(shop.GetUnlockedSkinCount()), 1000);
    EXPECT_EQ(shop.GetPaletteColorData(2, 1)->adFinish, 1);

    // Each row holds the number already unlocked, the pipe skin price and the background price.
    const int prices[][3] = {{1, 700, 1200}, {3, 1000, 1600}, {4, 1400, 2000}, {14, 3900, 5000}};
    for (const auto& row : prices) {
        EXPECT_EQ(ShopData::RandomPipeSkinPrice(row[0]), row[1]) << row[0];
        EXPECT_EQ(ShopData::RandomBackgroundPrice(row[0]), row[2]) << row[0];
    }
}

TEST(ShopData, CurrentIdsAcceptOnlyExistingItems) {
    ShopData shop = FreshCatalogue();
    // Id 12 is split into the special group and index 2, since ten normal skins come before it.
    shop.SetCurrentPipeSkinID(12);
    EXPECT_EQ(shop.currentPipeSkinGroup, PipeSkinGroup::SpecialPipes);
    EXPECT_EQ(shop.CurrentPipeSkin, 2);
    EXPECT_EQ(shop.CurrentPipeSkinID(), 12);
    EXPECT_EQ(shop.GetCurrentPipeSkinData()->id, 12);
    // 14 is one past the last skin. A refused id leaves the earlier choice standing instead of
    // falling back to 0.
    for (int refused : {14, -1, -10}) {
        shop.SetCurrentPipeSkinID(refused);
        EXPECT_EQ(shop.CurrentPipeSkinID(), 12) << refused;
        EXPECT_EQ(shop.GetPipeSkinData(refused), nullptr);
    }
    shop.SetCurrentBackgroundID(11);
    EXPECT_EQ(shop.CurrentBackgroundID(), 11);
    for (int refused : {12, -1}) {
        shop.SetCurrentBackgroundID(refused);
        EXPECT_EQ(shop.CurrentBackgroundID(), 11) << refused;
        EXPECT_EQ(shop.GetBackgroundData(refused), nullptr);
    }
    // Going back to a normal id must also switch the group back, or index 7 would be looked up
    // among the special backgrounds.
    shop.SetCurrentBackgroundID(7);
    EXPECT_EQ(shop.currentBackgroundGroup, BackgroundGroup::NormalBackgrounds);
}

TEST(ShopData, RandomLockedItemsComeOnlyFromTheNormalGroup) {
    ShopData shop = FreshCatalogue();
    // The fixed seed makes the draws repeatable, and 200 of them are enough here to meet all nine
    // candidates.
    eng::Random random(42);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        PipeSkinData* skin = shop.GetRandomLockedPipeSkin(random);
        ASSERT_NE(skin, nullptr);
        seen.insert(skin->id);
    }
    // 0 is absent because it is already owned, and 10 to 13 because special skins are not drawn.
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    for (auto& [key, skin] : shop.pipeSkinDatas)
        skin.unlocked = true;
    EXPECT_EQ(shop.GetRandomLockedPipeSkin(random), nullptr); // special skins still locked
    for (auto& [key, bg] : shop.backgroundDatas)
        bg.unlocked = true;
    EXPECT_EQ(shop.GetRandomLockedBackground(random), nullptr);
}

TEST(ShopData, PaletteChoiceAndTheColourList) {
    ShopData shop = FreshCatalogue();
    shop.ChangeUsingPalette(2);
    for (int k = 0; k < 12; ++k)
        EXPECT_TRUE(shop.CheckPaletteColorIsUsing(2, k)) << k; // also the still locked colours
    EXPECT_FALSE(shop.CheckPaletteColorIsUsing(0, 0));

    ColorList list;
    list.SetColorList(FreshCatalogue().GetCurrentPaletteData());
    (*shop.currentPaletteColorIds)[0] = {1, 5};
    // The second call on the same list must replace the twelve entries; if it appended, the size
    // would be 24.
    list.SetColorList(shop.GetCurrentPaletteData());
    ASSERT_EQ(list.colorList.size(), 12u);
    // Colour id 1 draws with the first entry of the new choice.
    EXPECT_EQ(list.colorList[0].mat, "PaletteMat/PaletteMat_1");
    // The first slot now holds palette 1, colour 5, which is row 0, column 5 of the colour table,
    // while the material still follows the slot.
    EXPECT_FLOAT_EQ(list.colorList[0].color.b, PublicPara::PaletteColor[0][5].b);
    EXPECT_EQ(list.colorList[1].mat, "PaletteMat/PaletteMat_2");

    size_t before = list.colorList.size();
    // 12 is one past the last slot and -1 lies before the first; both are ignored and the list
    // does not grow.
    list.SetColorList(12, *shop.GetPaletteColorData(0, 0));
    list.SetColorList(-1, *shop.GetPaletteColorData(0, 0));
    EXPECT_EQ(list.colorList.size(), before);
}

TEST(ShopData, ChallengeLevelsMapToTheColourThatListsThem) {
    ShopData shop = FreshCatalogue();
    ASSERT_EQ(shop.challengeUnlockDic.size(), 16u);
    EXPECT_EQ(shop.challengeUnlockDic.at(1), (Data::ItemData::PaletteColorId{2, 4}));
    // Levels 1 and 2 lead to the same colour, because one colour can require several challenge
    // levels.
    EXPECT_EQ(shop.challengeUnlockDic.at(2), (Data::ItemData::PaletteColorId{2, 4}));
    EXPECT_EQ(shop.challengeUnlockDic.at(16), (Data::ItemData::PaletteColorId{2, 11}));
}

TEST(ShopData, AdvertisementCountSurvivesASaveAndARestart) {
    DataFixture fx;
    DataManager& first = fx.Start();
    first.ShopData().GetPaletteColorData(1, 0)->adFinish = 1;
    // Setting the count does not unlock by itself; this check compares it with what the colour
    // requires and opens it.
    first.CheckPaletteData();
    EXPECT_TRUE(first.ShopData().GetPaletteColorData(1, 0)->unlocked);
    ASSERT_TRUE(first.SaveOnFocusData());
    DataManager& second = fx.Start();
    EXPECT_EQ(second.ShopData().GetPaletteColorData(1, 0)->adFinish, 1);
    EXPECT_TRUE(second.ShopData().GetPaletteColorData(1, 0)->unlocked);
}

} // namespace
