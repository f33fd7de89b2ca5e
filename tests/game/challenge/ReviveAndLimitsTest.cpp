// The challenge revive and the special levels' limits in the game as its binary starts it, by
// touches on the real game service and count-downs: a watched ad adds 20 s to each clock, and
// each button makes both inert at its first press; a missing ad gives them back after its toast;
// Quit removes both clocks. A time- or move-limited special level runs out into the quit pop-up,
// and closing the pop-up plays the level again.
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/TemplateRegistry.h"
#include "game/ChallengeLevel/ChallengeLevelCountDownCtrl.h"
#include "game/ChallengeLevel/ChallengeLevelProgressCtrl.h"
#include "game/Manager/GameManager.h"
#include "game/Service/ICountDownService.h"
#include "game/Service/IADService.h"
#include "game/Service/ILocalizationService.h"
#include "game/UI/InLevelToast.h"
#include "game/UI/ScreenByName.h"
#include "game/UI/UIForms/ADShowUIForm.h"
#include "game/UI/UIForms/ChallengeLevelReviveUIForm.h"
#include "game/UI/UIForms/TemplateKit.h"
#include "game/UI/UIForms/TimeOutUIForm.h"
#include "packages/com.vortan.ui/Runtime/Panels/PopUIPanel.h"
#include "tests/support/RealGame.h"

namespace {

using realgame::RealGame;
using UI::UIForms::ChallengeLevelReviveUIForm;

ICountDownService* CountDowns() { return FindMainService<ICountDownService>(); }

struct Toasts {
    std::vector<std::string> Seen;
    Toasts() {
        InLevelToast::Current() = [this](const std::string& t) { Seen.push_back(t); };
    }
    ~Toasts() { InLevelToast::Current() = nullptr; }
};

// The game on its challenge or special level, the start-up's toasts gone.
struct Played {
    RealGame Game;
    size_t Move = 0; // the next move of the scene's stored solution
    explicit Played(const nlohmann::json& user, const nlohmann::json& ads = RealGame::NoAds())
        : Game({1080, 1920}, user) {
        Game.UseSimulatedAds(ads);
    }
    bool Start(GameMode mode) {
        if (!Game.StartAndAgree() || !Game.ToastsGone())
            return false;
        Game.Game()->StartLevel(mode);
        Game.Engine->RunFor(0.6f);
        Move = 0;
        return Game.Board()->PipeCount() > 0;
    }
    // The next move of the stored solution, by touches.
    void Pour() {
        const std::vector<int>& path = Game.Data()->LevelData().hintPath;
        ASSERT_LT(Move + 1, path.size());
        Game.TapPipe(path[Move] - 1);
        Game.TapPipe(path[Move + 1] - 1);
        Move += 2;
        Game.Settle();
    }
    ChallengeLevelReviveUIForm* Revive() { return Game.UI()->GetUI<ChallengeLevelReviveUIForm>(); }
    bool ReviveShows() { return Revive() && Revive()->IsShow(); }
    // Runs `id` out with a pour (the level clock then at `levelLeft` s when given) and waits for
    // the revive's buttons to settle.
    bool RunOut(const char* id, float levelLeft = 0) {
        Pour();
        if (levelLeft > 0)
            CountDowns()->SetCountDown("ChallengeLevel", levelLeft);
        CountDowns()->SetCountDown(id, 0.3f);
        if (!Game.Engine->RunUntil([&] { return ReviveShows(); }, 1500))
            return false;
        Game.Engine->RunFor(2.6f);
        return true;
    }
    int Left(const char* id) { return CountDowns()->GetLeftTimeInSecond(id); }
    // Frames with a little real time between them, for the ad library's own threads.
    bool RunUntilReal(const std::function<bool()>& done, int frames = 1500) {
        for (int i = 0; i < frames && !done(); ++i) {
            Game.Engine->RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }
    // The ad over the game, closed by its button: after its count-down (paid) or before it.
    bool CloseAd(bool watched) {
        if (!RunUntilReal([] { return ADShowUIForm::Showing() != nullptr; }))
            return false;
        if (!RunUntilReal([watched] {
                ADShowUIForm* ad = ADShowUIForm::Showing();
                return ad && (!watched || ad->Watched()) && ad->CanInteract() && UIManagerExtension::LockCount() == 0;
            }))
            return false;
        Game.Touch(ADShowUIForm::Showing()->btnClose.Get(), 0.0f);
        return true;
    }
    ChallengeLevelCountDownCtrl* LevelClock() { return Game.Form()->challengeLevelCountDownCtrl.Get(); }
    ChallengeLevelCountDownCtrl* SceneClock(int j) {
        return Game.Form()->challengeLevelProgressCtrl->countDownList[static_cast<size_t>(j)].Get();
    }
};

nlohmann::json Player(int challengeLevel, int specialLevel = 1) {
    return {{"Level", 60},           {"Coins", 300},          {"challengeLevel", challengeLevel},
            {"specialLevel", specialLevel}, {"lastUnlockSpecialLevel", specialLevel},
            {"specialLevelCountDown", 1},   {"bonusLevelCountDown", 3}};
}

TEST(ChallengeRevive, AWatchedAdAddsTwentySecondsToEachClockEveryTimeAndTheButtonsActOnce) {
    Played run(Player(6), RealGame::QuickAds(0, 0.3f));
    ASSERT_TRUE(run.Start(GameMode::ChallengeLevel));
    // The level clock has 7 s left when the scene's runs out.
    ASSERT_TRUE(run.RunOut("ChallengeLevelScene", 7.5f));
    EXPECT_EQ(run.Left("ChallengeLevel"), 7) << "both clocks paused while the offer shows";
    EXPECT_EQ(run.Left("ChallengeLevelScene"), 0);
    ChallengeLevelReviveUIForm* revive = run.Revive();
    ASSERT_TRUE(run.RunUntilReal([] { return FindMainService<IADService>()->IsRewardLoaded(); }));

    // An ad closed unpaid: no time, and a moment later the offer takes taps again.
    run.Game.Touch(revive->continueButton.Get(), 0.0f);
    EXPECT_FALSE(revive->ButtonsLive()) << "inert from the first press";
    ASSERT_TRUE(run.CloseAd(false));
    run.Game.Engine->RunFor(ChallengeLevelReviveUIForm::RewardWait + 0.2f);
    EXPECT_TRUE(revive->ButtonsLive());
    EXPECT_TRUE(revive->IsShow());
    EXPECT_EQ(run.Left("ChallengeLevel"), 7);

    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        const int level = run.Left("ChallengeLevel");
        const int scene = run.Left("ChallengeLevelScene");
        ASSERT_TRUE(run.RunUntilReal([] { return FindMainService<IADService>()->IsRewardLoaded(); }));
        run.Game.Touch(revive->continueButton.Get(), 0.0f);
        EXPECT_FALSE(revive->ButtonsLive()) << "inert from the first press";
        ASSERT_TRUE(run.CloseAd(true));
        ASSERT_TRUE(run.RunUntilReal([&] { return run.Left("ChallengeLevel") == level + 20; })) << "the ad's reward";
        EXPECT_EQ(run.Left("ChallengeLevelScene"), scene + 20);
        // During the 1.2 s slide neither button acts: no quit of the run just extended, no second ad.
        run.Game.Touch(revive->quitButton1.Get(), 0.05f);
        run.Game.Touch(revive->continueButton.Get(), 0.05f);
        run.Game.Engine->RunFor(1.3f);
        EXPECT_FALSE(revive->IsShow());
        EXPECT_EQ(run.Game.Game()->GameMode(), GameMode::ChallengeLevel);
        EXPECT_EQ(run.Left("ChallengeLevel"), level + 20) << "paused until the next pour, extended once";
        if (round == 1) {
            EXPECT_EQ(run.LevelClock()->timeText->GetText(), "00:27");
            EXPECT_EQ(run.SceneClock(0)->timeText->GetText(), "00:20");
        }
        // The clocks run again from the next pour, and the scene's runs out again.
        ASSERT_TRUE(run.RunOut("ChallengeLevelScene"));
    }
}

TEST(ChallengeRevive, WithoutAnAdTheToastGivesTheButtonsBackAndQuitRemovesBothClocks) {
    Toasts toasts;
    Played run(Player(6));
    ASSERT_TRUE(run.Start(GameMode::ChallengeLevel));
    ASSERT_TRUE(run.RunOut("ChallengeLevelScene"));
    ChallengeLevelReviveUIForm* revive = run.Revive();
    const int level = run.Left("ChallengeLevel");
    run.Game.Touch(revive->continueButton.Get());
    ASSERT_FALSE(toasts.Seen.empty());
    EXPECT_EQ(toasts.Seen.back(), run.Game.Form()->localizationService->GetText("hint_noad"));
    EXPECT_TRUE(revive->ButtonsLive());
    EXPECT_TRUE(revive->IsShow());
    EXPECT_EQ(run.Left("ChallengeLevel"), level) << "still paused";

    // The back key does nothing here.
    eng::Input::FeedKeyDown(eng::KeyCode::Escape);
    run.Game.Engine->RunFrames(1);
    eng::Input::FeedKeyUp(eng::KeyCode::Escape);
    run.Game.Engine->RunFor(0.3f);
    EXPECT_TRUE(revive->IsShow());

    run.Game.Touch(revive->quitButton1.Get(), 0.05f);
    EXPECT_FALSE(revive->ButtonsLive());
    const size_t before = toasts.Seen.size();
    run.Game.Touch(revive->continueButton.Get(), 0.05f);
    EXPECT_EQ(toasts.Seen.size(), before) << "Continue is inert once Quit is pressed";
    EXPECT_FALSE(CountDowns()->IsCountDownExist("ChallengeLevel"));
    EXPECT_FALSE(CountDowns()->IsCountDownExist("ChallengeLevelScene"));
    EXPECT_FALSE(run.LevelClock()->Shown());
    for (int j = 0; j < 5; ++j)
        EXPECT_FALSE(run.SceneClock(j)->Shown()) << j;
    ASSERT_TRUE(run.Game.Engine->RunUntil([&] { return run.Game.Game()->GameMode() == GameMode::Normal; }, 300));
    run.Game.Engine->RunFor(1.0f);
    EXPECT_FALSE(revive->IsShow());
    EXPECT_EQ(run.Game.UI()->CurrentAbstractUIPanel(), run.Game.Form());
    EXPECT_EQ(run.Game.User().Level, 60) << "the normal level the player left";
}

// ---- The special levels' limits -------------------------------------------------------------

// Until its own screen lands, a plain pop-up stands in for the quit pop-up: the back key closes it.
class SpecialLevelQuitUIForm : public Vortan::UI::Panels::PopUIPanel {
public:
    void OnESCClick() override { OnBackClick(); }
};

struct QuitPopUp {
    bool StandIn = false;
    QuitPopUp() {
        if (eng::TemplateRegistry::Instance().Has("UI/SpecialLevelQuitUIForm"))
            return;
        StandIn = true;
        eng::TemplateRegistry::Instance().Register("UI/SpecialLevelQuitUIForm", [](eng::Scene& scene, eng::SceneObject* parent) {
            eng::SceneObject* root = TemplateKit::ScreenRoot(scene, parent, "SpecialLevelQuitUIForm");
            root->AddComponent<SpecialLevelQuitUIForm>();
            return root;
        });
    }
    ~QuitPopUp() {
        if (StandIn)
            eng::TemplateRegistry::Instance().Unregister("UI/SpecialLevelQuitUIForm");
    }
};

bool QuitShows(RealGame& game) {
    auto* current = game.UI()->CurrentAbstractUIPanel();
    return current && current->GetSceneObject()->Name().rfind("SpecialLevelQuitUIForm", 0) == 0;
}

void PressBack(RealGame& game) {
    eng::Input::FeedKeyDown(eng::KeyCode::Escape);
    game.Engine->RunFrames(1);
    eng::Input::FeedKeyUp(eng::KeyCode::Escape);
    game.Engine->RunFor(0.6f);
}

TEST(SpecialLimits, TheLimitsComeFromTheStoredSolution) {
    struct Case {
        int minSteps, seconds, moves;
    };
    for (Case c : {Case{7, 65, 12}, Case{18, 120, 23}, Case{0, 30, 5}, Case{-1, 30, 5}}) {
        EXPECT_EQ(GameManager::SpecialTimeLimit(c.minSteps), c.seconds) << c.minSteps;
        EXPECT_EQ(GameManager::SpecialMoveLimit(c.minSteps), c.moves) << c.minSteps;
    }
}

TEST(SpecialLimits, ATimeLimitedLevelRunsOutIntoTheQuitPopUpAndClosingItPlaysItAgain) {
    Toasts toasts;
    // Special level 9 is time-limited with a solution of 7 steps: 65 s.
    Played run(Player(1, 9));
    QuitPopUp quit;
    ASSERT_TRUE(run.Start(GameMode::SpecialLevel));
    ChallengeLevelCountDownCtrl* clock = run.LevelClock();
    ASSERT_TRUE(clock->Shown());
    EXPECT_TRUE(run.Game.Form()->challengeUIArea->ActiveSelf());
    EXPECT_FALSE(run.Game.Form()->challengeLevelProgressCtrl->GetSceneObject()->ActiveSelf()) << "no scene bar";
    EXPECT_EQ(clock->timeText->GetText(), "01:05");
    EXPECT_TRUE(run.Game.Shot("special_time_limit"));
    run.Game.Engine->RunFor(2.0f);
    EXPECT_EQ(run.Left(GameManager::SpecialClockId), 65) << "the clock waits for the first pour";
    run.Pour();
    run.Game.Engine->RunFor(1.1f);
    EXPECT_LT(run.Left(GameManager::SpecialClockId), 65);

    CountDowns()->SetCountDown(GameManager::SpecialClockId, 0.3f);
    ASSERT_TRUE(run.Game.Engine->RunUntil([&] { return run.Game.UI()->GetUI<TimeOutUIForm>() && run.Game.UI()->GetUI<TimeOutUIForm>()->IsShow(); }, 300));
    EXPECT_EQ(run.Game.Game()->GameState(), GameStatus::Lost);
    ASSERT_TRUE(run.Game.Engine->RunUntil([&] { return QuitShows(run.Game); }, 600)) << "the banner leads to the quit pop-up";
    ASSERT_FALSE(toasts.Seen.empty());
    EXPECT_EQ(toasts.Seen.back(), run.Game.Form()->localizationService->GetText("special_lost_time"));
    run.Game.Engine->RunFor(0.5f);
    EXPECT_EQ(run.Game.Game()->GameMode(), GameMode::SpecialLevel) << "not restarted under the banner";
    EXPECT_EQ(run.Game.Game()->GameState(), GameStatus::Lost) << "nor before the pop-up closes";

    PressBack(run.Game);
    EXPECT_EQ(run.Game.Game()->GameMode(), GameMode::SpecialLevel);
    EXPECT_EQ(run.Game.Game()->GameState(), GameStatus::Start) << "played again";
    EXPECT_EQ(run.Game.Game()->MoveStackCount(), 0);
    EXPECT_EQ(run.Left(GameManager::SpecialClockId), 65);
    EXPECT_EQ(clock->timeText->GetText(), "01:05");
    run.Game.Engine->RunFor(1.0f);
    EXPECT_EQ(run.Left(GameManager::SpecialClockId), 65) << "and waits for its first pour again";
}

TEST(SpecialLimits, AMoveLimitedLevelShowsItsMovesAndTheLastOneLosesIt) {
    Toasts toasts;
    // Special level 6 is move-limited with a solution of 7 steps: 12 moves.
    Played run(Player(1, 6));
    QuitPopUp quit;
    ASSERT_TRUE(run.Start(GameMode::SpecialLevel));
    GameUIForm* form = run.Game.Form();
    EXPECT_FLOAT_EQ(form->cg_MoveText->Alpha, 1.0f);
    EXPECT_NE(form->MoveText->GetText().find("0/12"), std::string::npos) << form->MoveText->GetText();
    EXPECT_FALSE(run.LevelClock()->Shown());
    EXPECT_TRUE(run.Game.Shot("special_move_limit"));
    run.Pour();
    EXPECT_NE(form->MoveText->GetText().find("1/12"), std::string::npos) << form->MoveText->GetText();

    // Eleven more moves spent (pushed as the pours push them): the last pour's check loses the level.
    IGameService* game = run.Game.Game();
    for (int i = 0; i < 11; ++i)
        game->PushMove(0, 1, 1, false);
    game->CheckOutOfMove();
    EXPECT_EQ(game->GameState(), GameStatus::Lost);
    ASSERT_FALSE(toasts.Seen.empty());
    EXPECT_EQ(toasts.Seen.back(), form->localizationService->GetText("special_lost_moves"));
    ASSERT_TRUE(run.Game.Engine->RunUntil([&] { return QuitShows(run.Game); }, 300));
    run.Game.Engine->RunFor(0.5f);
    EXPECT_EQ(game->GameMode(), GameMode::SpecialLevel);

    PressBack(run.Game);
    EXPECT_EQ(game->GameState(), GameStatus::Start);
    EXPECT_NE(form->MoveText->GetText().find("0/12"), std::string::npos) << form->MoveText->GetText();

    // The level's own solution wins inside the limit: no loss on the way.
    const size_t toastsBefore = toasts.Seen.size();
    run.Move = 0;
    const size_t moves = run.Game.Data()->LevelData().hintPath.size() / 2;
    for (size_t m = 0; m < moves; ++m)
        run.Pour();
    run.Game.Engine->RunFor(1.0f);
    EXPECT_EQ(toasts.Seen.size(), toastsBefore);
    EXPECT_NE(game->GameState(), GameStatus::Lost) << moves << " moves of 12";
    EXPECT_EQ(run.Game.User().lastUnlockSpecialLevel, 7) << "won";
}

} // namespace
