// The challenge levels' run in the game as its binary starts it, by touches alone, for a player
// who has finished special levels 1 to 36: the game screen's map button, the map's challenge tab,
// challenge level 1's cell; the first scene's clock runs out on its own, the time-out banner falls,
// the revive's Continue plays a rewarded ad of the simulated library to its end, the scene is
// played on and won (the bar's first point pops and takes its star, the second ring fills), the
// second scene is won (its star), the win screen pays its coins and takes the level's lock off its
// palette colour, and Next returns to the normal level.
#include <chrono>
#include <thread>

#include "game/ChallengeLevel/ChallengeLevelCountDownCtrl.h"
#include "game/ChallengeLevel/ChallengeLevelProgressCtrl.h"
#include "game/Service/IADService.h"
#include "game/Service/ICountDownService.h"
#include "game/EndScreen/PaletteColorRewardCtrl.h"
#include "game/ScrollView/SpecialLevelItem.h"
#include "game/UI/UIForms/ADShowUIForm.h"
#include "game/UI/UIForms/ChallengeLevelEndUIForm.h"
#include "game/UI/UIForms/SpecialLevelProgressUIForm.h"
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

    // The map, its challenge tab, the first challenge cell.
    GameUIForm* form = game.Form();
    game.Touch(form->specialLevel.Get(), 0.6f);
    auto* map = game.UI()->GetUI<SpecialLevelProgressUIForm>();
    ASSERT_TRUE(map && map->IsShow()) << "the map";
    game.Touch(map->challengeLevelPageBtn.Get(), 0.4f);
    ASSERT_TRUE(map->challengeLevelPage->ActiveSelf()) << "the challenge tab opens at 36 finished";
    ASSERT_FALSE(map->challengeLevelItems.empty());
    ASSERT_TRUE(game.Shot("challenge_run_0_map"));
    game.Touch(map->challengeLevelItems[0]->playButton.Get(), 0.0f);
    ASSERT_TRUE(game.Engine->RunUntil([&] { return game.Game()->GameMode() == GameMode::ChallengeLevel; }, 300));
    ASSERT_TRUE(game.Engine->RunUntil([&] { return game.UI()->CurrentAbstractUIPanel() == form; }, 300));
    game.Engine->RunFor(0.6f);
    EXPECT_EQ(game.User().challengeLevel, 1);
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

    // The win screen: coins, this level's lock off its palette colour, Next.
    ASSERT_TRUE(game.Engine->RunUntil([&] { return Shows<ChallengeLevelEndUIForm>(game); }, 600));
    auto* end = game.UI()->GetUI<ChallengeLevelEndUIForm>();
    ASSERT_TRUE(game.Engine->RunUntil([&] { return end->BottomCase() == SpecialLevelEndButtonsType::Next; }, 900));
    game.Engine->RunFor(0.8f);
    EXPECT_TRUE(game.Data()->ChallengeLevelProgressData().challengeLevelProgressList[0].isFinished);
    EXPECT_GE(game.User().Coins, coins + 40);
    EXPECT_LE(game.User().Coins, coins + 50);
    EndScreen::PaletteColorRewardCtrl* palette = end->paletteColorRewardCtrl.Get();
    ASSERT_NE(palette, nullptr);
    EXPECT_TRUE(palette->GetSceneObject()->ActiveInHierarchy());
    // Level 1's lock has dissolved; the lock of the colour's other level has slid to the middle.
    EXPECT_NEAR(palette->lock2->GetTransform()->LocalPosition().x, 0.0f, 1.0f);
    EXPECT_TRUE(!palette->lock1->GetSceneObject()->ActiveInHierarchy() || palette->lock1->GetColor().a < 0.05f ||
                palette->lock1->FillAmount() < 0.05f)
        << "level 1's lock is gone";
    ASSERT_TRUE(game.Shot("challenge_run_4_end"));
    game.Touch(end->bottomCase1NextButton.Get(), 0.0f);
    ASSERT_TRUE(game.Engine->RunUntil([&] { return game.Game()->GameMode() == GameMode::Normal; }, 600));
    game.Engine->RunFor(1.0f);
    EXPECT_FALSE(end->IsShow());
    EXPECT_FALSE(map->IsShow()) << "no special level was chosen on the map: no map after the win";
    EXPECT_EQ(game.UI()->CurrentAbstractUIPanel(), form);
    EXPECT_EQ(game.User().Level, 60);
}

} // namespace
