// Pictures for a look, on the phone shapes the game meets: the reward claim mid-reveal and at
// rest over the game screen, and the palette-colour reward sealed behind two locks and one.
// The PNGs land in the build folder's screenshots.
#include <string>

#include "engine/backend/sdl2/SystemFontRasterizer.h"
#include "game/EndScreen/PaletteColorRewardCtrl.h"
#include "tests/game/screens/ClaimWorld.h"

namespace {

const eng::Vector2 Shapes[] = {{1080, 1920}, {720, 1600}, {1200, 1600}, {1080, 2520}};

std::string Size(eng::Vector2 s) {
    return std::to_string(static_cast<int>(s.x)) + "x" + std::to_string(static_cast<int>(s.y));
}

bool HaveFonts() {
    static eng::SystemFontRasterizer fonts;
    return fonts.IsValid();
}

} // namespace

TEST(ClaimRewardPictures, MidRevealAndAtRestOverTheGameScreen) {
    if (!HaveFonts())
        GTEST_SKIP() << "no system font";
    for (eng::Vector2 shape : Shapes) {
        SCOPED_TRACE(Size(shape));
        ClaimWorld world(shape);
        world.Shop().GetPipeSkinData(4)->unlocked = true;
        ClaimRewardUIForm* claim = world.OpenClaim(world.LooseCell(true, 4));
        ASSERT_NE(claim, nullptr);
        ASSERT_TRUE(world.At(0.88f));
        EXPECT_TRUE(world.Shot("ClaimReward_reveal_" + Size(shape)));
        world.Engine->RunFor(1.5f);
        EXPECT_TRUE(world.Shot("ClaimReward_rest_" + Size(shape)));
    }
    ClaimWorld world;
    world.Shop().GetBackgroundData(5)->unlocked = true;
    ASSERT_NE(world.OpenClaim(world.LooseCell(false, 5)), nullptr);
    world.Engine->RunFor(1.5f);
    EXPECT_TRUE(world.Shot("ClaimReward_rest_background_1080x1920"));
}

TEST(ClaimRewardPictures, PaletteColourBehindTwoLocksAndOne) {
    if (!HaveFonts())
        GTEST_SKIP() << "no system font";
    using EndScreen::PaletteColorRewardCtrl;
    for (eng::Vector2 shape : {eng::Vector2{1080, 1920}, eng::Vector2{720, 1600}}) {
        SCOPED_TRACE(Size(shape));
        ClaimWorld world(shape);
        PaletteColorRewardCtrl::RegisterTemplate();
        eng::SceneObject* stage = world.Form->GetSceneObject();
        TemplateKit::Dimmer(world.Engine->GetScene(), stage, 0.78f);
        auto& progress = world.Data->ChallengeLevelProgressData().challengeLevelProgressList;
        // Left: level 1 of colour 4 (levels 1 and 2) just won, both locks on. Middle: level 4 of
        // colour 5 (levels 3 and 4) with 3 won before, one lock left. Right, for comparison:
        // colour 6 (levels 5 and 6) already the player's.
        struct Case { int level; std::vector<int> finished; float x; };
        for (const Case& c : {Case{1, {}, -340}, Case{4, {3}, 0}, Case{5, {5, 6}, 340}}) {
            for (auto& p : progress)
                p.isFinished = false;
            for (int level : c.finished)
                progress[static_cast<size_t>(level - 1)].isFinished = true;
            if (c.finished.size() == 2)
                world.Shop().GetPaletteColorData(world.Shop().challengeUnlockDic.at(c.level))->unlocked = true;
            world.User().challengeLevel = c.level;
            eng::SceneObject* o = world.Engine->GetScene().Instantiate(PaletteColorRewardCtrl::Template, stage);
            TemplateKit::RectOf(o)->SetAnchoredPosition({c.x, 100});
            ASSERT_TRUE(o->GetComponent<PaletteColorRewardCtrl>()->Init());
        }
        world.Engine->RunFrames(2);
        EXPECT_TRUE(world.Shot("PaletteColorReward_locked_" + Size(shape)));
    }
}
