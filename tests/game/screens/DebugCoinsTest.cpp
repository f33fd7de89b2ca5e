// The debug panel's +1000 coins over the real screens: they come through the shop, which opens
// over the game screen and counts its counter up; pressed again with the shop in front, the
// coins are added there and no second shop opens.
#include <gtest/gtest.h>

#include "game/Debug/DebugCtrl.h"
#include "game/Debug/ZembraDebugCtrl.h"
#include "tests/game/screens/ClaimWorld.h"

namespace {

int Shown(ShopUIForm* shop) { return std::stoi(shop->CoinAmount->GetText()); }

TEST(DebugCoins, ComeThroughTheShopWhichOpensOnceAndCountsUp) {
    ClaimWorld world;
    world.User().Coins = 300;
    auto* window = DebugCtrl::Show<ZembraDebugCtrl>();
    ASSERT_NE(window, nullptr);
    world.Engine->RunFrames(1);

    window->AddMoney();
    EXPECT_EQ(world.User().Coins, 1300) << "the balance changes at once";
    world.Engine->RunFor(0.5f);
    auto* shop = world.UI()->GetUI<ShopUIForm>();
    ASSERT_NE(shop, nullptr);
    ASSERT_EQ(world.UI()->CurrentAbstractUIPanel(), shop) << "the shop opened over the game screen";
    const int midway = Shown(shop);
    EXPECT_GT(midway, 300) << "the counter counts up";
    EXPECT_LT(midway, 1300);
    world.Engine->RunFor(1.0f);
    EXPECT_EQ(Shown(shop), 1300);

    // Again, with the shop in front: no second shop, the counter counts on.
    window->AddMoney();
    world.Engine->RunFor(1.2f);
    EXPECT_EQ(world.User().Coins, 2300);
    EXPECT_EQ(world.UI()->CurrentAbstractUIPanel(), shop);
    EXPECT_EQ(world.Engine->GetScene().FindObjectsOfType<ShopUIForm>(true).size(), 1u) << "no second shop";
    EXPECT_EQ(Shown(shop), 2300);
    DebugCtrl::Hide();
    world.Engine->RunFrames(1);
}

} // namespace
