// The game service over the special levels' limits: a time-limited level runs a clock from its
// first pour, a move-limited one counts its moves on the move counter; out of time (after the
// time-out banner) or out of moves the level is lost and the quit pop-up opens, where the player
// leaves, or closes it and plays the level again from the start.
#include "engine/core/Log.h"
#include "game/ChallengeLevel/ChallengeLevelCountDownCtrl.h"
#include "game/ChallengeLevel/ChallengeLevelProgressCtrl.h"
#include "game/Data/SpecialLevelData.h"
#include "game/Manager/GameManager.h"
#include "game/UI/InLevelToast.h"
#include "game/Service/IAudioService.h"
#include "game/Service/ICountDownService.h"
#include "game/Service/IDataService.h"
#include "game/UI/UIForms/GameUIForm.h"
#include "game/UI/UIForms/TimeOutUIForm.h"

namespace {

constexpr const char* QuitScreen = "SpecialLevelQuitUIForm";

} // namespace

void GameManager::ClearSpecialLimit() {
    m_SpecialLost = false;
    m_RetryArmed = false;
    m_RetryCovered = false;
    if (m_SpecialLimit == SpecialLevelType::Default)
        return;
    m_SpecialLimit = SpecialLevelType::Default;
    if (countDownService && countDownService->IsCountDownExist(SpecialClockId))
        countDownService->StopAndRemoveWatch(SpecialClockId);
    if (GameUIForm* game = GameUI())
        if (ChallengeLevelCountDownCtrl* clock = game->challengeLevelCountDownCtrl.Get();
            clock && clock->countDownWatchId == SpecialClockId)
            clock->CloseCountDown();
}

void GameManager::StartSpecialLimit() {
    const auto* level = dataService ? dynamic_cast<const SpecialLevelData*>(&dataService->LevelData()) : nullptr;
    if (!level)
        return;
    const SpecialLevelType kind = level->specialLevelType;
    if (kind != SpecialLevelType::TimeLimit && kind != SpecialLevelType::MoveLimit)
        return;
    m_SpecialLimit = kind;
    GameUIForm* game = GameUI();
    if (kind == SpecialLevelType::MoveLimit) {
        m_MaxMove = SpecialMoveLimit(level->minSteps);
        m_MoveLeft = m_MaxMove - MoveStackCount();
        if (game)
            if (eng::CanvasGroup* counter = game->cg_MoveText.Get())
                counter->Alpha = 1;
        UpdateMoveText();
        return;
    }
    const int limit = SpecialTimeLimit(level->minSteps);
    if (countDownService) {
        if (countDownService->IsCountDownExist(SpecialClockId))
            countDownService->StopAndRemoveWatch(SpecialClockId);
        countDownService->CreateCountDownWatch(static_cast<float>(limit), [this] { OnSpecialOutOfTime(); },
                                               SpecialClockId);
    }
    // The level clock of the challenge area, alone: a special level has no scene bar.
    if (game) {
        if (eng::SceneObject* area = game->challengeUIArea.Get())
            area->SetActive(true);
        if (ChallengeLevelProgressCtrl* bar = game->challengeLevelProgressCtrl.Get())
            bar->GetSceneObject()->SetActive(false);
        if (ChallengeLevelCountDownCtrl* clock = game->challengeLevelCountDownCtrl.Get())
            clock->InitCountDown(limit, SpecialClockId);
    }
}

bool GameManager::CheckSpecialOutOfMove() {
    if (!MoveLimited() || m_AlreadyWon || m_SpecialLost || m_MaxMove - MoveStackCount() > 0)
        return false;
    LoseSpecialLevel();
    OpenFollowUpScreen(QuitScreen);
    return true;
}

void GameManager::OnSpecialOutOfTime() {
    if (m_GameMode != ::GameMode::SpecialLevel || m_SpecialLost || m_AlreadyWon)
        return;
    if (countDownService)
        countDownService->PauseCountDown(SpecialClockId);
    LoseSpecialLevel();
    if (audioService)
        audioService->PlaySE(AudioClipEnum::sfx_bonus_timeOut1);
    // The banner opens the quit pop-up when it has gone (TimeOutUIForm).
    OpenScreen<TimeOutUIForm>();
}

void GameManager::LoseSpecialLevel() {
    m_SpecialLost = true;
    m_GameState = ::GameStatus::Lost;
    m_LoseReason = m_SpecialLimit == SpecialLevelType::MoveLimit ? ::LoseReason::move : ::LoseReason::time;
    // A lost board is never resumed.
    m_SaveHandler->Clear(::GameMode::SpecialLevel);
}

void GameManager::PollSpecialRetry() {
    if (!m_RetryArmed)
        return;
    if (m_GameMode != ::GameMode::SpecialLevel || !m_SpecialLost) {
        m_RetryArmed = false;
        return;
    }
    if (!GameScreenIsCurrent()) {
        m_RetryCovered = true;
        return;
    }
    GameUIForm* game = GameUI();
    // A quit fades the board out before the normal level starts: that is no retry.
    if (!m_RetryCovered || (game && game->fadeAnim.IsAlive()))
        return;
    eng::Log::Info("GameManager: the lost special level starts again");
    StartLevel(true, false);
}
