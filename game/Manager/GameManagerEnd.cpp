// The game service: how a level ends - the win of every mode, the daily challenge's loss by
// moves and its revive, the bonus run's time-out and continue, the challenge time-outs.
#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Application.h"
#include "engine/tween/Tweens.h"
#include "game/ChallengeLevel/ChallengeLevelCountDownCtrl.h"
#include "game/ChallengeLevel/ChallengeLevelProgressCtrl.h"
#include "game/Experiment/LessAdExperiment.h"
#include "game/Experiment/NewLevelExperiment.h"
#include "game/Experiment/RemoveDogExperiment.h"
#include "game/Manager/GameManager.h"
#include "game/Manager/PipeManager.h"
#include "game/PopMsg/PopMsgSystem.h"
#include "game/Service/IADService.h"
#include "game/Service/IAchievementService.h"
#include "game/Service/IAudioService.h"
#include "game/Service/ICountDownService.h"
#include "game/Service/IDataService.h"
#include "game/Experiment/ExperimentAnalytics.h"
#include "game/Service/IDogService.h"
#include "game/Service/IExperimentService.h"
#include "game/Service/IFirebaseService.h"
#include "game/Service/ITimerSystemService.h"
#include "game/Service/IUIService.h"
#include "game/UI/UIForms/DailyChallengeCalendarUIForm.h"
#include "game/Utility/AttributionSettings.h"
#include "game/UI/UIForms/EndScreenUIForm.h"
#include "game/UI/UIForms/GameUIForm.h"
#include "game/UI/UIForms/TimeOutUIForm.h"
#include "packages/com.vortan.ui/Runtime/UIManager.h"

// Ends a level in the mode being played, by win or by loss. LevelWin marks the level won and hands
// over to one handler per mode, which settles the saved data and then opens a follow-up screen or
// goes straight on to the next board. A normal win is booked separately by RecordWin, which may
// run before LevelWin and takes effect once per win. CheckOutOfMove and OnTimeOut mark a loss,
// while GameRevived and RestartBonusLevelWithTime extend the same level's limits instead of
// loading it again.
void GameManager::SendAttribution(int level) {
    if (std::optional<std::string> token = AttributionSettings::Get().TokenOf(level); token && TrackAttribution)
        TrackAttribution(*token);
}

void GameManager::LevelWin() {
    // After RecordWin the player's Level already points at the next level, so the won one comes
    // from m_WonLevel. If level 12 was recorded, Level is 13 but the attribution token is still
    // looked up for 12.
    const int level = m_WinRecorded ? m_WonLevel : dataService ? dataService->UserData().Level : 0;
    m_GameState = ::GameStatus::Won;
    m_AlreadyWon = true;
    SendAttribution(level);
    switch (m_GameMode) {
    case ::GameMode::Normal: NormalWin(); break;
    case ::GameMode::DailyChallenge: DailyWin(); break;
    case ::GameMode::DogLevel: DogWin(); break;
    case ::GameMode::SpecialLevel: SpecialWin(); break;
    case ::GameMode::BonusLevel: BonusWin(); break;
    case ::GameMode::ChallengeLevel: ChallengeSceneWin(); break;
    case ::GameMode::NewLevel: break;
    case ::GameMode::TestLevel:
        // The test level stops at MaxTestLevel: a win on 49 leads to 50, and a win on 50 plays 50
        // again.
        if (m_TestLevel < MaxTestLevel)
            ++m_TestLevel;
        PopMsgSystem::I().Show("本关通过");
        StartLevel(false, false);
        break;
    }
}

void GameManager::RecordWin() {
    // A replayed answer earns nothing, and a second call for the same win returns here, so
    // counters, coins and level move only once.
    if (m_GameMode != ::GameMode::Normal || m_AutoPlay || m_WinRecorded || !dataService)
        return;
    m_WinRecorded = true;
    ::UserData& user = dataService->UserData();
    // Copied before Level is raised at the end, so the achievements and the checks below all see
    // the level just won.
    const int n = user.Level;
    m_WonLevel = n;
    if (achievementService) {
        achievementService->SetAchieveProgress(AchieveRequestType::HighestLevel, n);
        achievementService->UpdateAchieveProgress(AchieveRequestType::FinishLevel, 1);
        if (!m_IsToolUsed)
            achievementService->UpdateAchieveProgress(AchieveRequestType::FinishLevel_WithoutTools, 1);
    }
    ++user.todayFinishLevel;
    if (user.rewardLevelCount > 0)
        --user.rewardLevelCount;
    ++user.specialLevelCountDown;
    // Counts from level 8 on, and only once the value is 2 or lower: 2 becomes 1, while 3 is left
    // untouched here.
    if (n > 7 && user.bonusLevelCountDown <= 2)
        --user.bonusLevelCountDown;
    m_SaveHandler->Clear(::GameMode::Normal);
    // Decided while Level still holds the won level, and kept for NormalWin, which runs after the
    // increment.
    m_WinShowsReview = CanShowReview(ShowReviewType::NormalLevelEnd);
    // The end screen's coins are paid with the win, so a game closed before the screen opens
    // keeps them, and the screen only shows them.
    m_WinCoins = eng::Random::Default().Range(15, 26);
    user.Coins += *m_WinCoins;
    ++user.Level;
}

std::optional<int> GameManager::TakeWinCoins() {
    // Reading empties the value, so a second call gets nullopt. The amount is already in the
    // player's Coins; a caller must not add it again.
    return std::exchange(m_WinCoins, std::nullopt);
}

void GameManager::NormalWin() {
    if (m_AutoPlay) {
        StartDelayedAutoPlayEnd();
        return;
    }
    // Already done at the winning pour, unless the level was won another way (a skip).
    RecordWin();
    ::UserData& user = dataService->UserData();
    ::ShopData& shop = dataService->ShopData();
    // Analytics must name the level that was won, and Level has moved on by now.
    const int n = m_WonLevel;
    const PipeSkinData* skin = shop.GetCurrentPipeSkinData();
    const BackgroundData* background = shop.GetCurrentBackgroundData();
    const int seconds = timerSystemService ? timerSystemService->TimerTime() : 0;
    if (firebaseService) {
        firebaseService->OnAnyLevelWin();
        firebaseService->OnNormalLevelWin(n);
        firebaseService->OnLevelEnd(n, skin ? skin->id : 0, background ? background->id : 0, seconds);
        if (experimentService)
            ExperimentAnalytics::LevelWin(*firebaseService, *experimentService, n);
    }
    if (dogService) {
        // Tests for equality, so the praise comes at exactly the 10th and the 20th win of the day.
        // RecordWin has already counted this win.
        if (user.todayFinishLevel == 10)
            dogService->SpeakPraise1();
        else if (user.todayFinishLevel == 20)
            dogService->SpeakPraise2();
    }
    if (m_WinShowsReview)
        ShowReview(ShowReviewType::NormalLevelEnd);
    else
        OpenScreen<EndScreenUIForm>();
}

void GameManager::DailyWin() {
    if (m_AutoPlay) {
        StartDelayedAutoPlayEnd();
        return;
    }
    ::DailyChallengeData& daily = dataService->DailyChallengeData();
    if (firebaseService) {
        firebaseService->OnAnyLevelWin();
        // A missing month counts as 0 wins. The present win is added on top, so 4 stored wins are
        // reported as 5.
        const int wins = daily.ThisMonth ? daily.ThisMonth->Wins : 0;
        firebaseService->OnDailyEnd(daily.SelectDateString(), "win", "win", wins + 1);
    }
    StopCountDown();
    auto* ui = Vortan::UI::UIManager::I();
    // Without a loaded calendar the win still goes through to its end screen; only a warning is
    // logged.
    if (auto* calendar = ui ? ui->GetUI<DailyChallengeCalendarUIForm>() : nullptr)
        calendar->SelectDayPass(true);
    else
        eng::Log::Warning("GameManager: the daily calendar is not loaded; the day is marked when it opens");
    ++dataService->UserData().todayDCFinishCount;
    if (CanShowReview(ShowReviewType::DailyChallengeEnd))
        ShowReview(ShowReviewType::DailyChallengeEnd);
    else
        OpenScreen("DailyChallengeEndScreenUIForm");
    if (achievementService)
        achievementService->UpdateAchieveProgress(AchieveRequestType::FinishDailyChallenge, 1);
}

void GameManager::DogWin() {
    m_SaveHandler->Clear(::GameMode::DogLevel);
    if (firebaseService) {
        firebaseService->OnAnyLevelWin();
        const int day = eng::Clock::Now().DayOfYear();
        // The remainder gives the level's place in a group of three: levels 1 and 4 report as the
        // first, 2 and 5 as the second, 3 and 6 as the third.
        switch (dataService->UserData().dogLevel % 3) {
        case 1: firebaseService->OnDogLevelWin1(day); break;
        case 2: firebaseService->OnDogLevelWin2(day); break;
        default: firebaseService->OnDogLevelWin3(day); break;
        }
    }
    OpenScreen("DogLevelEndUIForm");
}

void GameManager::SpecialWin() {
    ClearSpecialLimit();
    if (firebaseService)
        firebaseService->OnAnyLevelWin();
    m_SaveHandler->Clear(::GameMode::SpecialLevel);
    ::UserData& user = dataService->UserData();
    // Only a win on the newest unlocked level opens another. With 5 unlocked, winning 5 unlocks 6,
    // while replaying 3 changes nothing.
    if (user.specialLevel == user.lastUnlockSpecialLevel)
        ++user.lastUnlockSpecialLevel;
    OpenScreen("SpecialLevelEndUIForm");
}

void GameManager::BonusWin() {
    ++dataService->UserData().bonusLevelPassLevelCount;
    if (audioService)
        audioService->PlaySE(AudioClipEnum::sfx_bonus_levelComplete);
    GameUIForm* game = GameUI();
    // A bonus run has no end screen between levels; this step starts the next one. It looks the
    // game form up again because it is handed to the fade as a callback and should not rely on the
    // earlier pointer.
    auto next = [this] {
        // The pipe completion tweens are stopped by id before the board is set up again, so they
        // do not play on into the next level.
        eng::Tweens::Kill("PipeCompleteCoin");
        eng::Tweens::Kill("PipeCompleteLight");
        StartLevel(true, false);
        if (GameUIForm* ui = GameUI())
            ui->GameUIFadeIn(::GameMode::BonusLevel);
    };
    if (game)
        game->GameUIFadeOut(::GameMode::BonusLevel, next);
    else
        next();
}

void GameManager::ChallengeSceneWin() {
    GameUIForm* game = GameUI();
    ChallengeLevelProgressCtrl* progress = game ? game->challengeLevelProgressCtrl.Get() : nullptr;
    if (progress) {
        progress->UpdateProgress(m_ChallengeSceneNum + 1, true);
        progress->CloseCountDown();
    }
    // The scene's watch goes after every scene, but the watch of the whole level is removed only
    // after the last one, so it spans all scenes.
    if (countDownService)
        countDownService->StopAndRemoveWatch("ChallengeLevelScene");
    const Data::ChallengeLevelData* challenge = dataService->CurrentChallengeLevelData();
    const int levelCount = challenge ? challenge->levelCount : 1;
    // With a levelCount of 3, winning scene 2 loads scene 3, and winning scene 3 ends the level.
    // Missing level data counts as a single scene.
    if (m_ChallengeSceneNum >= levelCount) {
        if (firebaseService)
            firebaseService->OnAnyLevelWin();
        if (countDownService)
            countDownService->StopAndRemoveWatch("ChallengeLevel");
        if (game)
            if (ChallengeLevelCountDownCtrl* widget = game->challengeLevelCountDownCtrl.Get())
                widget->CloseCountDown();
        OpenScreen("ChallengeLevelEndUIForm");
        return;
    }
    // Raised before the fade, since the callback reads the member when it runs and must load the
    // new scene.
    ++m_ChallengeSceneNum;
    auto next = [this] {
        LoadChallengeLevelScene(m_ChallengeSceneNum);
        if (GameUIForm* ui = GameUI())
            ui->GameUIFadeIn(::GameMode::ChallengeLevel);
    };
    if (game)
        game->GameUIFadeOut(::GameMode::ChallengeLevel, next);
    else
        next();
}

void GameManager::LevelWinOnTheFirstTime() {
    // A won special level's clock stops with the winning pour.
    if (m_GameMode == ::GameMode::SpecialLevel && countDownService && countDownService->IsCountDownExist(SpecialClockId))
        countDownService->PauseCountDown(SpecialClockId);
    if (m_GameMode != ::GameMode::ChallengeLevel || !countDownService)
        return;
    // Paused here and removed later in ChallengeSceneWin, so the clock cannot run out between the
    // winning pour and the win handling.
    countDownService->PauseCountDown("ChallengeLevelScene");
    const Data::ChallengeLevelData* challenge = dataService ? dataService->CurrentChallengeLevelData() : nullptr;
    // Same last-scene test as in ChallengeSceneWin; after an earlier scene the level's clock keeps
    // running.
    if (challenge && m_ChallengeSceneNum >= challenge->levelCount)
        countDownService->PauseCountDown("ChallengeLevel");
}

void GameManager::CheckOutOfMove() {
    if (CheckSpecialOutOfMove())
        return;
    // A level already won is not lost, even when its last pour used up the last move.
    if (m_GameMode != ::GameMode::DailyChallenge || m_AlreadyWon || m_MoveLeft > 0)
        return;
    m_SaveHandler->Clear(::GameMode::DailyChallenge);
    m_GameState = ::GameStatus::Lost;
    m_LoseReason = ::LoseReason::move;
    StopCountDown();
    // One revive per level: a player who has used it goes straight to the lose screen. Otherwise
    // the revive is offered only with a reward ad loaded, or in the editor.
    if (m_Revived)
        OpenScreen("DailyChallengeLoseUIForm");
    else if ((adService && adService->IsRewardLoaded()) || eng::Application::IsEditor())
        OpenScreen("DailyChallengeReviveUIForm");
    else
        OpenScreen("DailyChallengeLoseUIForm");
}

void GameManager::GameRevived() {
    m_Revived = true;
    // Both numbers rise together, so the count of moves used stays right: 20 allowed with 0 left
    // becomes 23 with 3 left, still 20 used.
    m_MaxMove += 3;
    m_MoveLeft += 3;
    UpdateMoveText();
}

void GameManager::OnTimeOut() {
    if (m_GameMode != ::GameMode::BonusLevel)
        return;
    m_GameState = ::GameStatus::Lost;
    if (audioService)
        audioService->PlaySE(AudioClipEnum::sfx_bonus_timeOut1);
    StopCountDown();
    OpenScreen<TimeOutUIForm>();
}

void GameManager::RestartBonusLevelWithTime(int addTime) {
    m_GameState = ::GameStatus::Start;
    // Adds to what is left instead of replacing it; the board stays as it was.
    m_TimeLeft += addTime;
    UpdateTimeText();
}

void GameManager::OnChallengeLevelOutOfTime() {
    if (countDownService) {
        // Either clock may have run out, so both are paused and neither goes on counting behind
        // the time-out screen.
        countDownService->PauseCountDown("ChallengeLevel");
        countDownService->PauseCountDown("ChallengeLevelScene");
    }
    OpenScreen<TimeOutUIForm>();
}
