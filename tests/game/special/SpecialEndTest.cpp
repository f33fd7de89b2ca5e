// The special and challenge win screens: what a win pays and when, the gift bar and its
// gifts, the bottom cases, the extra reward and the collected gift, and that every button acts
// once per showing.
#include "engine/input/KeyCode.h"
#include "tests/game/special/SpecialWorld.h"

TEST(SpecialEndDebug, Bottom) {
    SpecialWorld world;
    if (getenv("DBG_HINT")) { world.Open<SpecialLevelHintUIForm>(2.6f); world.Close(); }
    if (getenv("DBG_QUIT")) { world.Game->Mode = GameMode::SpecialLevel; world.Open<SpecialLevelQuitUIForm>(0.5f); world.Close(); }
    if (getenv("DBG_MAP")) { world.OpenMap(); world.Close(); }
    world.User().specialLevel = 200;
    world.User().specialGiftActualProgress = 1;
    world.User().specialGiftRewardCount = 1;
    world.User().specialEndAdRewardGuaranteed = 5;
    auto* end = world.Open<SpecialLevelEndUIForm>(3.4f);
    ASSERT_NE(end, nullptr);
    printf("first scale=%.2f\n", end->bottomButtons->LocalScale().x);
    for (int i = 0; i < 3; ++i) {
        world.Engine->RunFor(0.1f);
        printf("t=%.1f scale=%.2f case=%d gift=%.2f coins=%.2f\n", 0.1 + 0.1 * (i + 1), end->bottomButtons->LocalScale().x,
               (int)end->BottomCase(), end->gift->LocalScale().x, end->levelEndCoins->LocalScale().x);
    }
    EXPECT_EQ(end->BottomCase(), SpecialLevelEndButtonsType::NextAndReward);
    EXPECT_FLOAT_EQ(end->bottomButtons->LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(end->bottomCase2Cg->Alpha, 1.0f);
}
