// What the player earns or spends is on disk by the end of the frame it happened in: a game
// killed at any later instant (here: its save folder taken as it stands, with no focus loss,
// pause or quit to save it) starts again with it kept.
#include <gtest/gtest.h>

#include "game/UI/TapBtn.h"
#include "game/UI/UIForms/EndScreenUIForm.h"
#include "game/UI/UIForms/PropsBuyUIForm.h"
#include "game/UI/UndoBtn.h"
#include "tests/support/RealGame.h"

namespace {

using realgame::RealGame;

// What a kill right now leaves on disk.
std::filesystem::path KillNow(RealGame& game, const std::filesystem::path& to) {
    std::filesystem::copy(game.Folder / "saves", to, std::filesystem::copy_options::recursive);
    return to;
}

TEST(KilledGame, AWinAPurchaseAndAPropUseAreKeptByAKillRightAfterThem) {
    vw::test::TempDir kills;
    const nlohmann::json player{{"Level", 12}, {"Coins", 1000}, {"Undo", 2}, {"Tap", 0},
                                {"GiftPercent", 0.2}, {"rewardLevelCount", 3}, {"bonusLevelCountDown", 5}};
    struct Case {
        const char* name;
        // Does it by touches, and returns what the next start must show.
        std::function<void(RealGame&, UserData& expected)> act;
    };
    const Case cases[] = {
        {"win",
         [](RealGame& game, UserData& expected) {
             // The winning pour: killed before the completion effect, the streamers and the
             // end screen have run.
             const std::vector<int> path = game.Data()->LevelData().hintPath;
             for (size_t m = 0; m + 1 < path.size(); m += 2) {
                 ASSERT_TRUE(game.Settle());
                 game.TapPipe(path[m] - 1);
                 game.TapPipe(path[m + 1] - 1);
             }
             ASSERT_TRUE(game.Engine->RunUntil([&] { return game.User().Level == 13; }, 300));
             auto* end = game.UI()->GetUI<EndScreenUIForm>();
             ASSERT_TRUE(!end || !end->IsShow()) << "the kill falls before the end screen";
             EXPECT_GE(game.User().Coins, 1015);
             EXPECT_LE(game.User().Coins, 1025);
             expected = game.User();
         }},
        {"purchase",
         [](RealGame& game, UserData& expected) {
             game.Touch(game.Form()->TapBtn.Get(), 0.5f);
             auto* buy = game.UI()->GetUI<UI::UIForms::PropsBuyUIForm>();
             ASSERT_TRUE(buy && buy->IsShow());
             game.Touch(buy->buyButton.Get(), 0.0f);
             ASSERT_EQ(game.User().Tap, 2);
             ASSERT_EQ(game.User().Coins, 200);
             expected = game.User();
         }},
        {"prop use",
         [](RealGame& game, UserData& expected) {
             const std::vector<int> path = game.Data()->LevelData().hintPath;
             game.TapPipe(path[0] - 1);
             game.TapPipe(path[1] - 1);
             ASSERT_TRUE(game.Settle());
             game.Touch(game.Form()->UndoBtn.Get(), 0.0f);
             ASSERT_EQ(game.User().Undo, 1);
             expected = game.User();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::path disk;
        UserData expected;
        {
            RealGame game({540, 960}, player);
            ASSERT_TRUE(game.StartAndAgree());
            c.act(game, expected);
            if (::testing::Test::HasFatalFailure())
                return;
            disk = KillNow(game, kills / c.name);
            if (std::string(c.name) == "win") {
                // Played on, the end screen shows the win's coins and pays them no second time.
                ASSERT_TRUE(game.Engine->RunUntil(
                    [&] {
                        auto* end = game.UI()->GetUI<EndScreenUIForm>();
                        return end && end->IsShow();
                    },
                    600));
                game.Engine->RunFor(3.0f);
                EXPECT_EQ(game.User().Coins, expected.Coins);
                EXPECT_EQ(game.UI()->GetUI<EndScreenUIForm>()->coinsToAdd, expected.Coins - 1000);
            }
        }
        RealGame next({540, 960}, RealGame::SavedFolder{disk});
        ASSERT_TRUE(next.StartAndAgree());
        EXPECT_EQ(next.User().Level, expected.Level);
        EXPECT_EQ(next.User().Coins, expected.Coins);
        EXPECT_EQ(next.User().Tap, expected.Tap);
        EXPECT_EQ(next.User().Undo, expected.Undo);
        EXPECT_EQ(next.User().todayFinishLevel, expected.todayFinishLevel);
    }
}

} // namespace
