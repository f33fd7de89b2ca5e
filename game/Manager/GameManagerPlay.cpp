// The game service while a level is played: the undo stack, the restart with what it keeps
// and refunds, the replay of the stored solution, the prop blink and the tutorial.
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/task/Scheduler.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/GamePlay/Pipe.h"
#include "game/Manager/GameManager.h"
#include "game/Manager/PipeManager.h"
#include "game/Service/IADService.h"
#include "game/Service/IAchievementService.h"
#include "game/Service/IDataService.h"
#include "game/Service/IFirebaseService.h"
#include "game/Service/ITimerSystemService.h"
#include "game/Systems/Water.h"
#include "game/UI/LocalizedText.h"
#include "game/UI/UIForms/GameUIForm.h"

// ---- Undo stack ----------------------------------------------------------------------------

void GameManager::PushMove(int from, int to, int pourCount, bool tap) {
    // The move goes on the stack before the text is refreshed, because UpdateMoveText works out
    // the moves left from the stack's size. Both tube numbers count from zero here, as PopMove
    // passes them straight to PipeAt.
    m_MoveStack.emplace_back(from, to, pourCount, tap);
    UpdateMoveText();
}

// Plays the last pour backwards: the source gets its units back, then the target loses as many
// from its top. It charges nothing; TakeUndo does that. The move is off the stack even when the
// board or a tube is missing, so the move count falls in that case too.
void GameManager::PopMove() {
    if (m_MoveStack.empty())
        return;
    const Move move = m_MoveStack.back();
    m_MoveStack.pop_back();
    UpdateMoveText();
    PipeManager* board = Board();
    if (!board)
        return;
    Pipe* source = board->PipeAt(move.from);
    Pipe* target = board->PipeAt(move.to);
    if (!source || !target)
        return;
    // Read before the target loses any water, since afterwards its top may be of another type. One
    // type serves for the whole move.
    const int type = target->TopType();
    // A tap move puts its water back at the bottom of the source, any other move at the top, so
    // the order inside the tube is as before.
    if (move.tap)
        source->AddWaterToBottom(type, move.count);
    else
        source->AddWaterToTop(type, move.count);
    for (int i = 0; i < move.count; ++i) {
        Water* top = target->TopWater();
        if (!top)
            break;
        // The tube lets go of the water before its object is destroyed, so the next TopWater call
        // finds the unit below and not a dead one.
        target->RemoveWater(top);
        top->GetSceneObject()->GetScene().Destroy(top->GetSceneObject());
    }
    if (board->RevealLevel)
        source->RevealWaters(false);
    if (m_GameMode == ::GameMode::Normal && move.tap)
        source->AddBottomMarkData(move.count);
    source->PipeCanceled(true);
    target->PipeCanceled(true);
    source->UpdateNewPipeMark(false);
    target->UpdateNewPipeMark(false);
}

// A bonus level spends its own stock of undos and leaves the user's alone.
int GameManager::UndoStock() const {
    if (m_GameMode == ::GameMode::BonusLevel)
        return m_BonusUndo;
    return dataService ? dataService->UserData().Undo : 0;
}

bool GameManager::TakeUndo() {
    // A reference, so that the decrement below lands in the stock that was chosen. Outside a bonus
    // level the data service must exist.
    int& stock = m_GameMode == ::GameMode::BonusLevel ? m_BonusUndo : dataService->UserData().Undo;
    if (stock <= 0)
        return false;
    --stock;
    return true;
}

// ---- Restart -------------------------------------------------------------------------------

void GameManager::GameRestart(bool hintRestart) {
    // With no move made there is nothing to restart, except after the answer replay, whose end
    // passes hintRestart to get through.
    if (m_MoveStack.empty() && !hintRestart)
        return;
    // Tweens end before StartLevel lays the board out again, so none keeps moving objects of the
    // old layout.
    eng::Tweens::KillAll(true);
    ::UserData& user = dataService->UserData();
    if (!hintRestart && m_GameMode == ::GameMode::DailyChallenge) {
        if (adService)
            adService->ShowInterstitialAd({});
        if (firebaseService)
            firebaseService->OnDailyRestart(dataService->DailyChallengeData().SelectDateString());
    }
    if (!hintRestart && m_GameMode == ::GameMode::Normal) {
        if (adService)
            adService->ShowInterstitialAd({});
        if (firebaseService) {
            firebaseService->OnNormalLevelReset(user.Level);
            firebaseService->OnLevelRestart(user.Level, timerSystemService ? timerSystemService->TimerTime() : 0);
        }
    }
    // Copied before StartLevel and put back after it, so the restart keeps what the player has
    // already gained, whatever the level start does to these fields.
    const bool pipeAdded = m_PipeAdded;
    const int pipeAddCount = m_PipeAddCount;
    const bool unlockedHint = m_UnlockedHint;
    const bool toolUsed = m_IsToolUsed;
    // The board's new layout disarms the tap, so an armed tap is noted before it.
    PipeManager* board = Board();
    const bool tapArmed = board && board->TapShow();
    StartLevel(true, hintRestart);
    // The added tube comes back in the state it had reached: the saved count goes to
    // AddNewPiecePipe, and RangePipes runs last so that the new tube has its place in the row.
    if (pipeAdded) {
        m_PipeAddCount = pipeAddCount;
        if (board) {
            board->AddNewPiecePipe(pipeAddCount);
            board->RangePipes();
        }
        m_PipeAdded = true;
    }
    GameUIForm* game = GameUI();
    // The unlocked hint is carried over in the daily challenge alone.
    if (unlockedHint && m_GameMode == ::GameMode::DailyChallenge) {
        m_UnlockedHint = true;
        if (game)
            game->UpdateAllToolButtons();
    }
    // A tap that was armed but not yet used is disarmed and refunded: with 2 left in stock, the
    // player has 3 after the restart.
    if (tapArmed) {
        if (board)
            board->SetTapShow(false);
        ++user.Tap;
        if (game)
            game->UpdateTapBtn();
    }
    // The mark is only ever raised here, so a value that StartLevel set itself is not overwritten
    // with false.
    if (toolUsed)
        m_IsToolUsed = true;
    if (!hintRestart && achievementService)
        achievementService->UpdateAchieveProgress(AchieveRequestType::UseRestart, 1);
}

// ---- Answer replay -------------------------------------------------------------------------

void GameManager::StartDcAutoPlay() {
    m_AutoPlay = true;
    // An earlier replay is stopped first, or two routines would press tubes on the same board.
    m_AutoPlayCo.Stop();
    m_AutoPlayCo = StartRoutine(AutoPlayRoutine());
}

eng::Task<void> GameManager::AutoPlayRoutine() {
    // Opens the gate for the first pair. Each step closes it again, and the loop then idles frame
    // by frame until the flag is true once more, so pours do not overlap.
    m_AutoPlayNext = true;
    // A copy: the level record is replaced when the replay's win restarts the level.
    const std::vector<int> path = dataService ? dataService->LevelData().hintPath : std::vector<int>{};
    size_t i = 0;
    // The path is read in pairs of tube numbers that count from one: {1, 3, 2, 3} presses tubes 1
    // and 3, then 2 and 3. An odd last entry has no partner and is left out; an empty path ends at
    // once.
    while (i + 1 < path.size()) {
        if (m_AutoPlayNext) {
            co_await eng::Scheduler::Delay(0.2);
            // Fetched after the wait, as the board could have changed during the delay.
            PipeManager* board = Board();
            const int count = board ? board->PipeCount() : 0;
            const int from = path[i], to = path[i + 1];
            // An entry outside the board ends the replay: it names no tube to touch.
            if (from < 1 || from > count || to < 1 || to > count) {
                eng::Log::Warning("Answer replay: step " + std::to_string(i / 2 + 1) + " names tube " +
                                  std::to_string(from < 1 || from > count ? from : to) + " of " +
                                  std::to_string(count) + "; the replay stops");
                co_return;
            }
            // Two presses make one pour, source first and target second, just as a player would do
            // it. PipeAt counts from zero, hence the minus one.
            if (Pipe* a = board->PipeAt(from - 1))
                a->OnPointerDown();
            if (Pipe* b = board->PipeAt(to - 1))
                b->OnPointerDown();
            i += 2;
            m_AutoPlayNext = false;
        }
        co_await eng::Scheduler::EndOfFrame();
    }
}

void GameManager::StartDelayedAutoPlayEnd() {
    // A second call starts the one-second wait afresh, so the replay is ended once.
    m_AutoPlayEndCo.Stop();
    m_AutoPlayEndCo = StartRoutine(DelayedAutoPlayEnd());
}

eng::Task<void> GameManager::DelayedAutoPlayEnd() {
    co_await eng::Scheduler::Delay(1.0);
    if (GameUIForm* game = GameUI())
        game->CloseAnswerHint();
    // The restart below stops this routine's handle; it has nothing left to do after it.
    m_AutoPlayEndCo = {};
    EndDCAutoPlay();
}

// Both routines stop before the restart, so no late press reaches the new board. The hint flag
// drops only after GameRestart, which means it keeps its value while the level starts.
void GameManager::EndDCAutoPlay() {
    m_AutoPlayEndCo.Stop();
    m_AutoPlayCo.Stop();
    GameRestart(true);
    m_IsHintShowing = false;
}

// ---- Prop blink ----------------------------------------------------------------------------

void GameManager::ToolBlink() {
    GameUIForm* game = GameUI();
    eng::SceneObject* button = game ? game->ToolButton(m_PipeAddCount == 4) : nullptr;
    // The old blink goes first, even when there is no button to blink now. Its kill handler sets
    // the old button back to normal size before a new sequence begins.
    m_BlinkSq.Kill();
    if (!button)
        return;
    eng::Transform* t = button->GetTransform();
    eng::Handle<eng::SceneObject> handle = button;
    // One round lasts 6.6 seconds: 3 seconds of rest, then three pulses of 0.6 up and 0.6 down.
    eng::Sequence sq = eng::Sequence::Create().AppendInterval(3.0f);
    for (int i = 0; i < 3; ++i)
        sq = sq.Append(eng::TransformTweens::Scale(t, 1.2f, 0.6f)).Append(eng::TransformTweens::Scale(t, 1.0f, 0.6f));
    // The loop runs until it is killed, which may happen in mid-pulse with the button at up to 1.2
    // times its size, so the handler restores the scale. It holds a handle because the button may
    // be gone by then.
    m_BlinkSq = sq.SetLoops(-1).OnKill([handle] {
        if (eng::SceneObject* o = handle.Get())
            o->GetTransform()->SetLocalScale({1, 1, 1});
    });
}

// ---- Tutorial ------------------------------------------------------------------------------

namespace {

// A null key keeps the present text and changes only its alpha, which is how level 3 hides the
// line.
void SetGuideLine(GameUIForm& game, const char* key, float alpha, ILocalizationService*) {
    eng::Text* text = game.GuideText.Get();
    if (!text)
        return;
    if (key)
        if (auto* localized = text->GetSceneObject()->GetComponent<LocalizedText>())
            localized->SetKey(key);
    text->SetAlpha(alpha);
}

} // namespace

void GameManager::GuideHandler(int level) {
    GameUIForm* game = GameUI();
    if (!game)
        return;
    // Hidden first for each level, so the finger is seen only when level 1 finds its first tube
    // below.
    if (eng::SceneObject* finger = game->ClickAnim.Get())
        finger->SetActive(false);
    if (level == 1) {
        SetGuideLine(*game, "guide_1", 0.0f, localizationService);
        PipeManager* board = Board();
        Pipe* first = board ? board->PipeAt(0) : nullptr;
        if (eng::SceneObject* finger = game->ClickAnim.Get(); finger && first) {
            eng::Vector3 at = first->GetTransform()->Position();
            // One unit below the tube's position: a tube at y 2 puts the finger at y 1.
            finger->GetTransform()->SetPosition({at.x, at.y - 1.0f, at.z});
            finger->SetActive(true);
        }
        SetTools(false);
    } else if (level == 2) {
        SetGuideLine(*game, "guide_2", 1.0f, localizationService);
        SetTools(false);
    } else if (level == 3) {
        // Levels 1 and 2 hide the tools, level 3 brings them back, and later levels leave them as
        // they are.
        SetTools(true);
        SetGuideLine(*game, nullptr, 0.0f, localizationService);
    }
    const ::UserData& user = dataService->UserData();
    // At most one guide page is open; the background's page goes before the tube skin's when both
    // are due.
    if (user.showSpBackgroundGuide)
        game->ShowGuidePage(1);
    else if (user.showSpPipeSkinGuide)
        game->ShowGuidePage(2);
    else
        game->HideGuidePage();
}

// Takes away the finger and the line only. The tools and the guide page keep their state.
void GameManager::HideGuide() {
    GameUIForm* game = GameUI();
    if (!game)
        return;
    if (eng::SceneObject* finger = game->ClickAnim.Get())
        finger->SetActive(false);
    if (eng::Text* text = game->GuideText.Get())
        text->SetAlpha(0.0f);
}

void GameManager::SetTools(bool on) {
    GameUIForm* game = GameUI();
    eng::CanvasGroup* group = game ? game->bottomButtonsCg.Get() : nullptr;
    if (!group)
        return;
    // Alpha alone would leave invisible buttons that still take touches, so the two input flags
    // change with it.
    group->Alpha = on ? 1.0f : 0.0f;
    group->BlocksRaycasts = on;
    group->Interactable = on;
}
