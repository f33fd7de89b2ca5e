// The game started as the binary starts it and played by touches alone: the fifth normal win's
// Next, the special-level announcement and its Continue, special level 1 won by its stored
// solution, the special win screen's coins and gift bar, and Next back to the normal level that
// Continue saved.
#include <string>

#include "game/Data/SpecialLevelProgressData.h"
#include "game/Handler/SaveHandler.h"
#include "game/UI/LocalizedText.h"
#include "game/UI/UIForms/EndScreenUIForm.h"
#include "game/UI/UIForms/SpecialLevelEndUIForm.h"
#include "game/UI/UIForms/SpecialLevelHintUIForm.h"
#include "tests/support/RealGame.h"

namespace {

using realgame::LevelIds;
using realgame::RealGame;

// Plays the level on the board by its stored solution, touch by touch, until `done`.
bool PlayByHintPath(RealGame& game, const std::function<bool()>& done) {
    // The path is a flat list of pairs, source pipe then target pipe, numbered from 1, while
    // TapPipe counts from 0. A path of 3, 1, 2, 3 taps pipes 2 and 0, then 1 and 2. It is copied,
    // so the play cannot change it under the loop.
    const std::vector<int> path = game.Data()->LevelData().hintPath;
    if (path.size() < 2)
        return false;
    // The bound m + 1 keeps the pair inside the list; an odd last entry would be left out.
    for (size_t m = 0; m + 1 < path.size(); m += 2) {
        // Each move waits for the board to come to rest, so that its taps do not fall into the
        // previous pour. A board that does not settle ends the play as a failure.
        if (!game.Settle())
            return false;
        game.TapPipe(path[m] - 1);
        game.TapPipe(path[m + 1] - 1);
    }
    return game.Engine->RunUntil(done, 900);
}

} // namespace

TEST(SpecialRealGameRun, TheFifthWinAnnouncesASpecialLevelThatIsPlayedWonAndLeftForTheSavedNormalLevel) {
    // Four wins counted towards the announcement: this one is the fifth.
    RealGame game({1080, 1920}, {{"Level", 12}, {"Coins", 100}, {"GiftPercent", 0.2}, {"rewardLevelCount", 3},
                                 {"specialLevelCountDown", 4}, {"bonusLevelCountDown", 5}});
    ASSERT_TRUE(game.StartAndAgree());
    ASSERT_TRUE(game.ToastsGone());
    ASSERT_TRUE(game.PlayToEndScreen());
    EndScreenUIForm* end = game.UI()->GetUI<EndScreenUIForm>();
    game.Engine->RunFor(4.5f);
    ASSERT_TRUE(end->Case_3->Interactable) << "Next alone";
    game.Touch(end->Case_3_Claim.Get(), 0.5f);

    // The result of the wait is not checked here: after a timeout the form is still null and the
    // assertion below reports it.
    game.Engine->RunUntil([&] { return game.UI()->GetUI<SpecialLevelHintUIForm>() != nullptr; }, 300);
    auto* hint = game.UI()->GetUI<SpecialLevelHintUIForm>();
    ASSERT_NE(hint, nullptr) << "the fifth win announces a special level";
    ASSERT_TRUE(hint->IsShow());
    EXPECT_EQ(game.Game()->GameMode(), GameMode::Normal) << "over normal level 13";
    // The win has already moved the player from 12 to 13, so 13 is the level that Continue has to
    // save and Next has to bring back.
    EXPECT_EQ(game.User().Level, 13);
    ASSERT_TRUE(game.Engine->RunUntil([&] { return hint->ButtonsLive(); }, 300));
    EXPECT_TRUE(game.Shot("real_special_announcement"));
    game.Touch(hint->continueBtn.Get(), 1.2f);
    EXPECT_FALSE(hint->IsShow());
    ASSERT_EQ(game.Game()->GameMode(), GameMode::SpecialLevel);
    EXPECT_EQ(game.User().specialLevel, 1);
    EXPECT_EQ(game.Game()->SaveHandler().NormalSave().level, 13) << "the normal level is saved";

    // Taken after the normal win has paid out and before the special level is played, so the
    // difference below is the special win's pay alone.
    const int coins = game.User().Coins;
    ASSERT_TRUE(PlayByHintPath(game, [&] {
        auto* win = game.UI()->GetUI<SpecialLevelEndUIForm>();
        return win && win->IsShow();
    })) << "the stored solution wins special level 1";
    auto* win = game.UI()->GetUI<SpecialLevelEndUIForm>();
    // The bottom case stays None until the win screen has settled on its buttons. Both the counter
    // and the choice of the Next button further down need that to have happened.
    ASSERT_TRUE(game.Engine->RunUntil([&] { return win->BottomCase() != SpecialLevelEndButtonsType::None; }, 400));
    game.Engine->RunFor(0.6f);
    const int paid = game.User().Coins - coins;
    // The pay is checked as a range, since it is not one fixed amount; the gift share below is
    // treated the same way.
    EXPECT_GE(paid, 40);
    EXPECT_LE(paid, 50);
    EXPECT_EQ(win->rightTopCoinNumText->GetText(), std::to_string(game.User().Coins)) << "counted into the counter";
    EXPECT_TRUE(game.Data()->SpecialLevelProgressData().specialLevelProgresses[0].isFinished);
    EXPECT_GE(game.User().specialGiftPercentage, 0.14f);
    EXPECT_LE(game.User().specialGiftPercentage, 0.20f);
    // The text is cut to a whole percent, so a share of 0.178 reads 17%.
    EXPECT_EQ(win->giftPercentageText->GetText(), std::to_string(static_cast<int>(game.User().specialGiftPercentage * 100)) + "%");
    // Winning level 1 moves the stored level on to 2, where the next announcement's search begins.
    EXPECT_EQ(game.User().lastUnlockSpecialLevel, 2);
    EXPECT_TRUE(game.Shot("real_special_win"));

    // Either bottom case may come up after this win, and each has its own Next button, so the
    // button is chosen by the case shown.
    eng::Button* next = win->BottomCase() == SpecialLevelEndButtonsType::Next ? win->bottomCase1NextButton.Get()
                                                                              : win->bottomCase2NextButton.Get();
    game.Touch(next, 1.0f);
    EXPECT_FALSE(win->IsShow());
    EXPECT_EQ(game.Game()->GameMode(), GameMode::Normal);
    EXPECT_EQ(game.Form()->LevelText->args, std::vector<std::string>{"13"});
    // Nothing was poured on level 13 before Continue saved it, so the restored board must equal
    // the level's starting layout.
    EXPECT_EQ(game.Board()->PipesToIntArr(), LevelIds(13)) << "the normal level Continue saved is back";
    EXPECT_EQ(game.UI()->CurrentAbstractUIPanel(), game.Form());
}
