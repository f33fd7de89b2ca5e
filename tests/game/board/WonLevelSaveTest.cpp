// A won level moves the player on in the records: once the game loses focus after Next, the save
// files hold the next level, the coins the win paid and the snapshot of the level now played.
#include <gtest/gtest.h>

#include "game/Handler/LevelSaves.h"
#include "game/UI/UIForms/EndScreenUIForm.h"
#include "tests/support/RealGame.h"

namespace {

TEST(WonLevelSave, TheNextFocusLossAfterAWinSavesTheNextLevelAndItsSnapshot) {
    // Twelve levels in, a gift bar well below full and more-coins offers still due: Next alone.
    realgame::RealGame game({540, 960}, {{"Level", 12},
                                         {"Coins", 100},
                                         {"GiftPercent", 0.2},
                                         {"rewardLevelCount", 3},
                                         {"specialLevelCountDown", 1},
                                         {"bonusLevelCountDown", 5}});
    ASSERT_TRUE(game.StartAndAgree());
    ASSERT_TRUE(game.PlayToEndScreen());
    EndScreenUIForm* end = game.UI()->GetUI<EndScreenUIForm>();
    game.Engine->RunFor(3.0f);
    ASSERT_TRUE(end->Case_3->Interactable);
    game.Touch(end->Case_3_Claim.Get(), 0.6f);
    ASSERT_TRUE(game.Settle());
    ASSERT_EQ(game.User().Level, 13);

    // One pour on the new level, then the game loses focus.
    std::vector<int> path = game.Data()->LevelData().hintPath;
    ASSERT_GE(path.size(), 2u);
    game.TapPipe(path[0] - 1);
    game.TapPipe(path[1] - 1);
    ASSERT_TRUE(game.Settle());
    game.Engine->PostApplicationFocus(false);
    game.Engine->RunFrames(2);

    eng::SaveFileStore saves(game.Folder / "saves");
    std::optional<nlohmann::json> user = saves.Load("UserData.es3", "UserData");
    ASSERT_TRUE(user);
    EXPECT_EQ((*user)["Level"], 13);
    EXPECT_EQ((*user)["Coins"], game.User().Coins);
    EXPECT_GT(game.User().Coins, 100) << "the win paid";
    std::optional<nlohmann::json> snapshot = saves.Load("NormalSave.es3", "NormalSave");
    ASSERT_TRUE(snapshot);
    NormalSave normal = snapshot->get<NormalSave>();
    EXPECT_EQ(normal.level, 13);
    EXPECT_EQ(normal.ids, game.Board()->PipesToIntArr());
    EXPECT_EQ(normal.moves.size(), 1u);
    game.Engine->PostApplicationFocus(true);
}

} // namespace
