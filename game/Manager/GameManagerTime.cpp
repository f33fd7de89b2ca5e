// The game service over time: the per-frame counters, the daily move and date texts, the bonus
// run's one-second count-down, the challenge count-downs and the rating prompt.
#include <algorithm>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/task/Scheduler.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/Manager/GameManager.h"
#include "game/RedDot/RedDotSystem.h"
#include "game/Service/IAudioService.h"
#include "game/Service/ICountDownService.h"
#include "game/Service/IDataService.h"
#include "game/Service/ILocalizationService.h"
#include "game/UI/LocalizedText.h"
#include "game/UI/ScreenByName.h"
#include "game/UI/UIForms/EndScreenUIForm.h"
#include "game/UI/UIForms/GameUIForm.h"
#include "game/UI/UIForms/ReviewUIForm.h"
#include "game/Utility/PublicPara.h"
#include "packages/com.vortan.ui/Runtime/UIManager.h"

void GameManager::Update() {
    V::RedDot::RedDotSystem::I().NotifyAll(RedDotType::ShopGetCoin);
    // Comes before the screen check, because the retry has to notice the frames in which another
    // screen covers the game; after the return below it would miss them.
    PollSpecialRetry();
    // The counters stand still while the game screen is covered.
    if (!GameScreenIsCurrent())
        return;
    const float dt = eng::Time::DeltaTime();
    m_LevelPauseCounter += dt;
    m_LevelStartCounter += dt;
    // Measures the wait before the first move. It is zero while moves are on the stack, and counts
    // from zero again if undo empties it.
    if (m_MoveStack.empty())
        m_LevelFirstStepCounter += dt;
    else
        m_LevelFirstStepCounter = 0;
}

// ---- Texts ---------------------------------------------------------------------------------

void GameManager::UpdateMoveText() {
    if (m_GameMode != ::GameMode::DailyChallenge && !MoveLimited())
        return;
    // With a limit of 20, the 17th move leaves 3 and sounds the alarm, and the 18th leaves 2 and
    // turns the text red. Since the test is for exactly 3, an undo from 2 back to 3 sounds it
    // again.
    const int left = m_MaxMove - MoveStackCount();
    if (left == 3 && audioService)
        audioService->PlaySE(AudioClipEnum::sfx_dc_alarm);
    GameUIForm* game = GameUI();
    eng::Text* text = game ? game->MoveText.Get() : nullptr;
    if (!text)
        return;
    // White on a special level's bright backdrop, the daily page's blue-grey on its own.
    const eng::Color calm = MoveLimited() ? eng::Color::White() : eng::Color{135 / 255.0f, 154 / 255.0f, 194 / 255.0f, 1};
    text->SetColor(left < 3 ? eng::Color{1, 0, 0, 1} : calm);
    text->SetText(LocalizedText::Shape(Localised("move") + ": " + std::to_string(MoveStackCount()) + "/" +
                                       std::to_string(m_MaxMove)));
}

void GameManager::UpdateDateText() {
    if (m_GameMode != ::GameMode::DailyChallenge || !dataService)
        return;
    GameUIForm* game = GameUI();
    eng::Text* text = game ? game->DCTitle.Get() : nullptr;
    if (!text)
        return;
    const ::DailyChallengeData& daily = dataService->DailyChallengeData();
    text->SetText(LocalizedText::Shape(Localised("daily_challenge") + " " + std::to_string(daily.Month) + "." +
                                       std::to_string(daily.Day)));
}

// Gives minutes and two-digit seconds: 75 becomes "1:15". A negative time reads "0:00", and whole
// hours are dropped, so 3725 becomes "2:05". The longest result, "59:59", fits the buffer easily.
std::string GameManager::TimeString(int seconds) {
    const int total = std::max(0, seconds);
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%d:%02d", total / 60 % 60, total % 60);
    return buffer;
}

void GameManager::UpdateTimeText() {
    if (m_GameMode != ::GameMode::BonusLevel)
        return;
    GameUIForm* game = GameUI();
    eng::Text* text = game ? game->TimeText.Get() : nullptr;
    if (!text)
        return;
    // Red from 9 seconds down, in step with the beeps of CountDownRoutine, the first of which
    // comes as 10 turns to 9.
    text->SetColor(m_TimeLeft < 10 ? eng::Color{1, 0, 0, 1} : eng::Color::White());
    text->SetText(LocalizedText::Shape(Localised("time") + ": " + TimeString(m_TimeLeft)));
}

// ---- Bonus count-down ----------------------------------------------------------------------

void GameManager::StartCountDown() {
    // A time-limited special level's clock runs from the first pour.
    if (m_GameMode == ::GameMode::SpecialLevel && m_SpecialLimit == SpecialLevelType::TimeLimit && !m_SpecialLost &&
        countDownService && countDownService->IsCountDownExist(SpecialClockId))
        countDownService->StartCountDown(SpecialClockId);
    // Later pours call this too without effect: the flag lets one routine run until StopCountDown
    // clears it.
    if (m_GameMode != ::GameMode::BonusLevel || m_CountDownStarted)
        return;
    m_CountDownStarted = true;
    m_CountDownCo = StartRoutine(CountDownRoutine());
}

// Leaves m_TimeLeft as it is, so a new start goes on from the seconds that remain.
void GameManager::StopCountDown() {
    m_CountDownStarted = false;
    m_CountDownCo.Stop();
}

eng::Task<void> GameManager::CountDownRoutine() {
    // Each second is counted from the run's clock, so frame steps never add up to a late time-out.
    double next = eng::Time::GameTime();
    while (true) {
        // Tested before the decrement, so the last second is played out in full. Starting from 2,
        // the text shows 1 at once and 0 after one second, and the time-out comes after two.
        if (m_TimeLeft <= 0) {
            // The handler stops this routine's handle; nothing runs after it.
            m_CountDownCo = {};
            OnTimeOut();
            co_return;
        }
        // The value before the step decides on the beep, which gives ten beeps, from 10 to 9 down
        // to 1 to 0.
        const int before = m_TimeLeft--;
        if (before <= 10) {
            if (audioService)
                audioService->PlaySE(AudioClipEnum::sfx_dc_beep);
            // A pop still running is killed before the next one starts, so two punches never work
            // on the text's scale together.
            eng::Tweens::Kill("TimeTextPop");
            GameUIForm* game = GameUI();
            if (eng::Text* text = game ? game->TimeText.Get() : nullptr)
                eng::TransformTweens::PunchScale(text->GetTransform(), {0.2f, 0.2f, 0.2f}, 0.3f, 10, 0.2f)
                    .SetId("TimeTextPop");
        }
        UpdateTimeText();
        // The target moves on by exactly one second, whatever the frame did. If the run began at 0
        // and this step wakes at 1.03, the next wait is 0.97; when more than a second behind, the
        // wait is 0 and the count catches up.
        next += 1.0;
        co_await eng::Scheduler::Delay(std::max(0.0, next - eng::Time::GameTime()));
    }
}

// ---- Challenge count-downs -----------------------------------------------------------------

void GameManager::InitChallengeLevelCountDown(float time) {
    if (!countDownService)
        return;
    // A watch left from an earlier start is removed first, so the id stands for one clock with the
    // new time.
    if (countDownService->IsCountDownExist("ChallengeLevel"))
        countDownService->StopAndRemoveWatch("ChallengeLevel");
    countDownService->CreateCountDownWatch(time, [this] { OnChallengeLevelOutOfTime(); }, "ChallengeLevel");
}

// Works like the level's clock but under its own id, so both can exist side by side. Whichever
// runs out calls the same handler.
void GameManager::InitChallengeSceneCountDown(float time) {
    if (!countDownService)
        return;
    if (countDownService->IsCountDownExist("ChallengeLevelScene"))
        countDownService->StopAndRemoveWatch("ChallengeLevelScene");
    countDownService->CreateCountDownWatch(time, [this] { OnChallengeLevelOutOfTime(); }, "ChallengeLevelScene");
}

// Adds time to what is left instead of replacing it: 12 seconds left and a time of 30 make 42. A
// clock that does not exist is skipped.
void GameManager::ResetChallengeLevelCountDown(float time) {
    if (!countDownService)
        return;
    for (const char* id : {"ChallengeLevel", "ChallengeLevelScene"}) {
        if (!countDownService->IsCountDownExist(id))
            continue;
        // Paused before the new time is set, and not started again here, so the clock waits for a
        // separate start.
        countDownService->PauseCountDown(id);
        countDownService->SetCountDown(id, static_cast<float>(countDownService->GetLeftTimeInSecond(id)) + time);
    }
}

// ---- Rating prompt -------------------------------------------------------------------------

bool GameManager::CanShowReview(ShowReviewType reviewType) {
    if (!dataService)
        return false;
    const ::UserData& user = dataService->UserData();
    // ShowReview raises the daily count, so the prompt can appear three times a day at most, and
    // not at all once the user has reviewed.
    if (user.Reviewed || user.todayReviewShowCount > 2)
        return false;
    switch (reviewType) {
    case ShowReviewType::NormalLevelEnd:
        return std::find(PublicPara::ShowReviewLevel.begin(), PublicPara::ShowReviewLevel.end(), user.Level) !=
               PublicPara::ShowReviewLevel.end();
    case ShowReviewType::DailyChallengeEnd:
        // Exactly the second finish of the day; the first and the third do not ask.
        return user.todayDCFinishCount == 2;
    case ShowReviewType::BonusLevelEnd:
        // Odd counts ask: the first finish of the day, the third, and so on.
        return user.todayBonusLevelFinisCount % 2 == 1;
    case ShowReviewType::DogLevelDoubleRewardEnd:
    case ShowReviewType::SpecialLevelGiftEnd:
    case ShowReviewType::FirstGetSpBackground:
        return true;
    }
    return false;
}

void GameManager::ShowReview(ShowReviewType reviewType) {
    // Counted before the screen is asked for, so the attempt uses up one of the day's prompts even
    // without a screen manager.
    if (dataService)
        ++dataService->UserData().todayReviewShowCount;
    // Holds what follows when the prompt closes. For the kinds in the default branch it stays
    // empty, which the call below has to test for.
    std::function<void()> onQuitEnd;
    switch (reviewType) {
    case ShowReviewType::NormalLevelEnd:
        onQuitEnd = [this] { OpenScreen<EndScreenUIForm>(); };
        break;
    case ShowReviewType::DailyChallengeEnd:
        onQuitEnd = [this] { OpenScreen("DailyChallengeEndScreenUIForm"); };
        break;
    case ShowReviewType::BonusLevelEnd:
        onQuitEnd = [] {
            if (auto* ui = Vortan::UI::UIManager::I())
                ui->CloseUntil<GameUIForm>();
        };
        break;
    default:
        break;
    }
    auto* ui = Vortan::UI::UIManager::I();
    if (!ui) {
        // No screen manager (a service test): the closing action still runs.
        if (onQuitEnd)
            onQuitEnd();
        return;
    }
    // The action is captured by value, because the callback may run after this function has
    // returned and its local is gone.
    ui->ShowUI<ReviewUIForm>([onQuitEnd](ReviewUIForm* review) {
        if (review)
            review->onQuitEnd = onQuitEnd;
    });
}
