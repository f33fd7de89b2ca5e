// The reward claim after a random buy: the timeline of its reveal, what Claim equips in the
// shop's lists, and that it only closes when no shop is loaded.
#include <cmath>

#include "engine/input/KeyCode.h"
#include "tests/game/screens/ClaimWorld.h"

namespace {

// An angle in [0, 360).
float Wrapped(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    return a < 0 ? a + 360.0f : a;
}

} // namespace

TEST(ClaimReward, RevealFollowsItsTimeline) {
    ClaimWorld world;
    world.Shop().pipeSkinDatas[4].unlocked = true;
    ItemBase* cell = world.LooseCell(true, 4);
    cell->OnSelected();  // the shop's cell may be the equipped one; the copy never looks so
    ClaimRewardUIForm* claim = world.OpenClaim(cell);
    ASSERT_NE(claim, nullptr);

    // The start: below the screen, button folded, halo clear, the copy hidden.
    EXPECT_FLOAT_EQ(world.RewardY(), ClaimRewardUIForm::StartY);
    EXPECT_FLOAT_EQ(world.ClaimScale(), 0.0f);
    EXPECT_FLOAT_EQ(world.HaloAlpha(), 0.0f);
    ASSERT_NE(claim->Item.Get(), nullptr);
    EXPECT_NE(claim->Item.Get(), cell);
    EXPECT_EQ(claim->Item->ItemData, cell->ItemData);
    EXPECT_FALSE(claim->Item->IsSelected());
    EXPECT_FALSE(claim->Item->Selected->ActiveSelf());
    EXPECT_FALSE(world.ItemShown());

    // 0 to 0.3: up to its resting height; then it waits, still facing the player.
    ASSERT_TRUE(world.At(0.3f));
    EXPECT_NEAR(world.RewardY(), ClaimRewardUIForm::RestY, 1.0f);
    ASSERT_TRUE(world.At(0.55f));
    EXPECT_FLOAT_EQ(world.TurnY(), 0.0f);
    EXPECT_TRUE(world.Sounds.Played.empty());
    EXPECT_FLOAT_EQ(world.ClaimScale(), 0.0f);

    // 0.6: the sound, then the turn to edge-on with the halo fading in; the copy still hidden.
    ASSERT_TRUE(world.At(0.7f));
    ASSERT_EQ(world.Sounds.Played.size(), 1u);
    EXPECT_EQ(world.Sounds.Played[0].Clip, AudioClipEnum::sfx_reward_1);
    EXPECT_NEAR(world.Sounds.Played[0].At, 0.6f, 0.02f);
    EXPECT_GT(world.TurnY(), 30.0f);
    EXPECT_LT(world.TurnY(), 90.0f);
    EXPECT_GT(world.HaloAlpha(), 0.2f);
    EXPECT_LT(world.HaloAlpha(), 1.0f);
    EXPECT_FALSE(world.ItemShown());
    EXPECT_GT(world.ClaimScale(), 0.0f) << "the button grows from 0.6 s";
    EXPECT_LT(world.Claim->Reward->LocalScale().x, 0.9f) << "a turned carrier draws narrower";

    // 0.8: edge-on, the copy shows, and it turns back by 1.0.
    ASSERT_TRUE(world.At(0.81f));
    EXPECT_TRUE(world.ItemShown());
    EXPECT_FLOAT_EQ(world.HaloAlpha(), 1.0f);
    ASSERT_TRUE(world.At(1.0f));
    EXPECT_NEAR(world.TurnY(), 0.0f, 1.0f);
    EXPECT_LT(world.ClaimScale(), 1.2f);

    // 1.1: the button is full size and the sequence is over; nothing sounds again.
    world.Engine->RunFor(0.15f, 0.01f);
    EXPECT_FALSE(claim->rewardSq.IsAlive());
    EXPECT_FLOAT_EQ(world.ClaimScale(), 1.0f);
    EXPECT_FLOAT_EQ(world.RewardY(), ClaimRewardUIForm::RestY);
    EXPECT_FLOAT_EQ(world.Claim->Reward->LocalScale().x, 1.0f);
    world.Engine->RunFor(1.0f);
    EXPECT_EQ(world.Sounds.Played.size(), 1u);
}

TEST(ClaimReward, HaloTurnsOnceIn18SecondsWithoutEnd) {
    ClaimWorld world;
    ClaimRewardUIForm* claim = world.OpenClaim(world.LooseCell(false, 0));
    ASSERT_NE(claim, nullptr);
    ASSERT_TRUE(claim->haloTween.IsAlive());
    EXPECT_FLOAT_EQ(claim->haloTween.Duration(false), 18.0f);
    EXPECT_TRUE(std::isinf(claim->haloTween.Duration(true)));
    float start = claim->Halo->LocalEulerAngles().z;
    // Linear and clockwise: 20 degrees a second, and it keeps going past a whole turn.
    world.Engine->RunFor(4.5f, 0.05f);
    EXPECT_NEAR(Wrapped(claim->Halo->LocalEulerAngles().z - start), Wrapped(-20.0f * claim->haloTween.Elapsed(false)), 0.5f);
    world.Engine->RunFor(18.0f, 0.1f);
    EXPECT_TRUE(claim->haloTween.IsAlive());
    EXPECT_GE(claim->haloTween.CompletedLoops(), 1);
}

struct ClaimCase {
    const char* name;
    bool skin;
    int id;
};

class ClaimEquips : public ::testing::TestWithParam<ClaimCase> {};

// A claim equips the item through the list of its own kind; the other list stays as it was.
TEST_P(ClaimEquips, SelectsTheItemInItsOwnList) {
    const ClaimCase& c = GetParam();
    ClaimWorld world;
    if (c.skin)
        world.Shop().GetPipeSkinData(c.id)->unlocked = true;
    else
        world.Shop().GetBackgroundData(c.id)->unlocked = true;
    ShopUIForm* shop = world.OpenShop();
    ASSERT_NE(shop, nullptr);
    ShopSVCtrl* skins = shop->PipeSkinsCtrl.Get();
    ShopSVCtrl* backgrounds = shop->BackgroundsCtrl.Get();
    ShopSVCtrl* own = c.skin ? skins : backgrounds;
    ShopSVCtrl* other = c.skin ? backgrounds : skins;
    ItemBase* before = own->SelectedItem.Get();
    ItemBase* otherBefore = other->SelectedItem.Get();
    ASSERT_NE(before, nullptr);
    ItemBase* bought = ClaimWorld::CellOf(own, c.id);
    ASSERT_NE(bought, nullptr);

    ClaimRewardUIForm* claim = world.OpenClaim(bought);
    ASSERT_NE(claim, nullptr);
    world.Engine->RunFor(1.3f);
    world.Touch(claim->ClaimBtn.Get(), 0.4f);
    float halo = claim->Halo->LocalEulerAngles().z;

    EXPECT_EQ(own->SelectedItem.Get(), bought);
    EXPECT_TRUE(bought->IsSelected());
    EXPECT_FALSE(before->IsSelected());
    EXPECT_FALSE(before->Selected->ActiveSelf());
    EXPECT_EQ(other->SelectedItem.Get(), otherBefore);
    EXPECT_EQ(c.skin ? world.Shop().CurrentPipeSkinID() : world.Shop().CurrentBackgroundID(), c.id);
    EXPECT_EQ(c.skin ? world.Shop().CurrentBackgroundID() : world.Shop().CurrentPipeSkinID(), 0);
    // The halo stopped where it was, and the shop is on top again.
    EXPECT_FALSE(claim->haloTween.IsAlive());
    world.Engine->RunFor(0.5f);
    EXPECT_FLOAT_EQ(claim->Halo->LocalEulerAngles().z, halo);
    EXPECT_FALSE(claim->IsShow());
    EXPECT_EQ(world.UI()->CurrentAbstractUIPanel(), shop);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ClaimEquips,
                         ::testing::Values(ClaimCase{"Background", false, 5}, ClaimCase{"SpecialBackground", false, 9},
                                           ClaimCase{"Skin", true, 3}, ClaimCase{"SpecialSkin", true, 12}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ClaimReward, ListIgnoresALockedItemAndAnUnknownId) {
    ClaimWorld world;
    ShopUIForm* shop = world.OpenShop();
    ASSERT_NE(shop, nullptr);
    ShopSVCtrl* skins = shop->PipeSkinsCtrl.Get();
    ItemBase* current = skins->SelectedItem.Get();
    ASSERT_NE(current, nullptr);
    ASSERT_FALSE(world.Shop().GetPipeSkinData(6)->unlocked);
    for (int id : {6, 11, 99, -1}) {
        skins->ScrollTo(id);
        EXPECT_EQ(skins->SelectedItem.Get(), current) << id;
        EXPECT_TRUE(current->IsSelected()) << id;
        EXPECT_EQ(world.Shop().CurrentPipeSkinID(), 0) << id;
    }
    // A touch on a locked cell does not select it either.
    ItemBase* locked = ClaimWorld::CellOf(skins, 6);
    ASSERT_TRUE(static_cast<ShopItem*>(locked)->Locked->ActiveSelf());
    locked->Button->Press();
    EXPECT_FALSE(locked->IsSelected());
}

TEST(ClaimReward, WithoutAShopClaimOnlyCloses) {
    ClaimWorld world;
    world.Shop().GetBackgroundData(2)->unlocked = true;
    ClaimRewardUIForm* claim = world.OpenClaim(world.LooseCell(false, 2));
    ASSERT_NE(claim, nullptr);
    world.Engine->RunFor(1.3f);
    world.Touch(claim->ClaimBtn.Get(), 0.4f);
    EXPECT_FALSE(claim->IsShow());
    EXPECT_FALSE(claim->haloTween.IsAlive());
    EXPECT_EQ(world.UI()->CurrentAbstractUIPanel(), world.Form);
    EXPECT_EQ(world.Shop().CurrentBackgroundID(), 0);
}

TEST(ClaimReward, BackKeyDoesNothingAndEachShowingReplacesTheCopy) {
    ClaimWorld world;
    ClaimRewardUIForm* claim = world.OpenClaim(world.LooseCell(true, 0));
    ASSERT_NE(claim, nullptr);
    world.Engine->RunFor(1.3f);
    eng::Input::FeedKeyDown(eng::KeyCode::Escape);
    world.Engine->RunFrames(1);
    eng::Input::FeedKeyUp(eng::KeyCode::Escape);
    world.Engine->RunFor(0.5f);
    EXPECT_TRUE(claim->IsShow());
    EXPECT_EQ(world.UI()->CurrentAbstractUIPanel(), claim);

    // Claimed and bought again: one copy under the carrier, of the new item, hidden until the turn.
    world.Touch(claim->ClaimBtn.Get(), 0.4f);
    world.Shop().GetBackgroundData(4)->unlocked = true;
    ItemBase* second = world.LooseCell(false, 4);
    ASSERT_EQ(world.OpenClaim(second), claim);
    world.Engine->RunFrames(2);
    auto copies = claim->Reward->GetSceneObject()->GetComponentsInChildren<ItemBase>(true);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0]->ItemData, second->ItemData);
    EXPECT_NE(dynamic_cast<BackgroundItem*>(copies[0]), nullptr);
    EXPECT_FALSE(world.ItemShown());
    EXPECT_TRUE(claim->haloTween.IsAlive());
}
