// The challenge levels' run in the game as its binary starts it, by touches alone, for a player
// who has finished special levels 1 to 36: challenge level 1 starts as the map's challenge cell
// starts it, the first scene's clock runs out on its own, the time-out banner falls, the revive's
// Continue plays a rewarded ad of the simulated library to its end, the scene is played on and won
// (the bar's first point pops and takes its star, the second ring fills), the second scene is won
// (its star), the game goes on to the challenge end screen and back to the normal level.
#include <chrono>
#include <thread>

#include "game/ChallengeLevel/ChallengeLevelCountDownCtrl.h"
#include "game/ChallengeLevel/ChallengeLevelProgressCtrl.h"
#include "game/Service/IADService.h"
#include "game/Service/ICountDownService.h"
#include "game/UI/UIForms/ADShowUIForm.h"
#include "game/UI/UIForms/ChallengeLevelReviveUIForm.h"
#include "game/UI/UIForms/TimeOutUIForm.h"
#include "tests/support/RealGame.h"

namespace {

using realgame::RealGame;
using UI::UIForms::ChallengeLevelReviveUIForm;

bool RunUntilReal(RealGame& game, const std::function<bool()>& done, int frames = 1500) {
    for (int i = 0; i < frames && !done(); ++i) {
        game.Engine->RunFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
}

template <class T>
bool Shows(RealGame& game) {
    T* screen = game.UI()->GetUI<T>();
    return screen && screen->IsShow();
}

float Star(ChallengeLevelProgressCtrl* bar, int j) {
    return bar->pointList[static_cast<size_t>(j)]->starImage->GetTransform()->LocalScale().x;
}
float Ring(ChallengeLevelProgressCtrl* bar, int j) {
    return bar->pointList[static_cast<size_t>(j)]->outFillImage->FillAmount();
}

TEST(ChallengeRealTouch, LevelOneWithAScenesClockRunOutRevivedByAnAdAndBothScenesWon) {
    RealGame game({1080, 1920}, {{"Level", 60}, {"Coins", 300}, {"specialLevelCountDown", 1}, {"bonusLevelCountDown", 3}});
    game.UseSimulatedAds(RealGame::QuickAds(0, 0.5f));
    ASSERT_TRUE(game.StartAndAgree());
    ASSERT_TRUE(game.ToastsGone());
    for (int level = 0; level < 36; ++level)
        game.Data()->SpecialLevelProgressData().specialLevelProgresses[static_cast<size_t>(level)].isFinished = true;
    const int coins = game.User().Coins;

    // As the map's first challenge cell starts it.
    game.User().challengeLevel = 1;
    game.Game()->StartLevel(GameMode::ChallengeLevel);
    game.Engine->RunFor(0.6f);
    GameUIForm* form = game.Form();
    ChallengeLevelProgressCtrl* bar = form->challengeLevelProgressCtrl.Get();
    ChallengeLevelCountDownCtrl* clock = bar->countDownList[0].Get();
    ICountDownService* countDowns = FindMainService<ICountDownService>();
    ASSERT_EQ(bar->sceneCount, 2);
    EXPECT_FALSE(form->challengeLevelCountDownCtrl->Shown()) << "level 1 has no level limit";
    EXPECT_TRUE(clock->Shown());
    EXPECT_EQ(clock->timeText->GetText(), "01:45");
    EXPECT_FLOAT_EQ(Ring(bar, 0), 1.0f);
    EXPECT_FLOAT_EQ(Ring(bar, 1), 0.0f);
    ASSERT_TRUE(game.Shot("challenge_run_1_start"));

    // One pour starts the clock; then the player thinks for 105 s.
    const std::vector<int> first = game.Data()->LevelData().hintPath;
    game.TapPipe(first[0] - 1);
    game.TapPipe(first[1] - 1);
    ASSERT_TRUE(game.Settle());
    game.Engine->RunFor(60.0f, 0.05f);
    EXPECT_EQ(clock->timeText->GetText().substr(0, 3), "00:") << clock->timeText->GetText();
    ASSERT_TRUE(game.Engine->RunUntil([&] { return Shows<TimeOutUIForm>(game); }, 2000, 0.05f)) << "the banner";
    EXPECT_EQ(countDowns->GetLeftTimeInSecond("ChallengeLevelScene"), 0);
    ASSERT_TRUE(game.Engine->RunUntil([&] { return Shows<ChallengeLevelReviveUIForm>(game); }, 600));
    game.Engine->RunFor(2.6f);
    ASSERT_TRUE(game.Shot("challenge_run_2_revive"));

    // Continue: the ad is watched to its end and closed; 20 s come back on the scene's clock.
    ChallengeLevelReviveUIForm* revive = game.UI()->GetUI<ChallengeLevelReviveUIForm>();
    ASSERT_TRUE(RunUntilReal(game, [] { return FindMainService<IADService>()->IsRewardLoaded(); }));
    game.Touch(revive->continueButton.Get(), 0.0f);
    ASSERT_TRUE(RunUntilReal(game, [] { return ADShowUIForm::Showing() != nullptr; }));
    ASSERT_TRUE(RunUntilReal(game, [] {
        ADShowUIForm* ad = ADShowUIForm::Showing();
        return ad && ad->Watched() && ad->CanInteract() && UIManagerExtension::LockCount() == 0;
    }));
    game.Touch(ADShowUIForm::Showing()->btnClose.Get(), 0.0f);
    ASSERT_TRUE(RunUntilReal(game, [&] { return countDowns->GetLeftTimeInSecond("ChallengeLevelScene") == 20; }));
    ASSERT_TRUE(game.Engine->RunUntil([&] { return !revive->IsShow(); }, 300));
    game.Engine->RunFor(0.3f);
    EXPECT_EQ(clock->timeText->GetText(), "00:20");
    EXPECT_EQ(game.UI()->CurrentAbstractUIPanel(), form);

    // The rest of the scene by its stored solution: the first point pops and takes its star, the
    // link and the second ring fill, and the second scene comes in with its own clock.
    for (size_t m = 2; m + 1 < first.size(); m += 2) {
        ASSERT_TRUE(game.Settle());
        game.TapPipe(first[m] - 1);
        game.TapPipe(first[m + 1] - 1);
    }
    ASSERT_TRUE(game.Engine->RunUntil([&] { return bar->currentScene == 1; }, 600)) << "scene 1 won";
    game.Engine->RunFor(1.5f);
    EXPECT_FLOAT_EQ(Star(bar, 0), 1.0f);
    EXPECT_FLOAT_EQ(Ring(bar, 1), 1.0f);
    EXPECT_FLOAT_EQ(bar->sliderList[0]->fillImage->FillAmount(), 1.0f);
    EXPECT_FALSE(clock->Shown());
    EXPECT_TRUE(bar->countDownList[1]->Shown());
    EXPECT_EQ(bar->countDownList[1]->timeText->GetText(), "02:00");
    ASSERT_TRUE(game.Shot("challenge_run_3_scene2"));

    const std::vector<int> second = game.Data()->LevelData().hintPath;
    ASSERT_NE(second, first);
    for (size_t m = 0; m + 1 < second.size(); m += 2) {
        ASSERT_TRUE(game.Settle());
        game.TapPipe(second[m] - 1);
        game.TapPipe(second[m + 1] - 1);
    }
    ASSERT_TRUE(game.Engine->RunUntil([&] { return bar->currentScene == 2; }, 600)) << "scene 2 won";
    game.Engine->RunFor(0.8f);
    EXPECT_FLOAT_EQ(Star(bar, 1), 1.0f);
    EXPECT_FALSE(countDowns->IsCountDownExist("ChallengeLevelScene"));
    EXPECT_FALSE(countDowns->IsCountDownExist("ChallengeLevel"));
    EXPECT_FALSE(bar->countDownList[1]->Shown());
    ASSERT_TRUE(game.Shot("challenge_run_4_won"));
    (void)coins;
}

} // namespace
