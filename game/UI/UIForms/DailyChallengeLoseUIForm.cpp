/*
 * Reports a lost daily level on entry and then lets one of two buttons leave the screen. Awake
 * finds the services and wires the buttons, OnAnimationIn rearms them and sends the report, and
 * the click handlers close the screen before they start what follows. The flag m_Acted is shared
 * by both handlers, so the first click shuts out the other button as well.
 */
#include "game/UI/UIForms/DailyChallengeLoseUIForm.h"

#include "game/Data/DailyChallengeData.h"
#include "game/GamePlay/BoardServices.h"
#include "game/Service/GameStatus.h"
#include "game/Service/IAudioService.h"
#include "game/Service/IDataService.h"
#include "game/Service/IFirebaseService.h"
#include "game/Service/IGameService.h"
#include "game/UI/UIForms/DailyChallengeCalendarUIForm.h"
#include "packages/com.vortan.ui/Runtime/UIManager.h"

void DailyChallengeLoseUIForm::Awake() {
    audioService = FindMainService<IAudioService>();
    gameService = FindMainService<IGameService>();
    firebaseService = FindMainService<IFirebaseService>();
    dataService = FindMainService<IDataService>();
    FadeUIPanel::Awake();
    if (eng::Button* b = Btn_Back.Get())
        b->onClick.AddListener([this] { OnBackClick(); });
    if (eng::Button* b = Btn_Restart.Get())
        b->onClick.AddListener([this] { OnRestartClick(); });
}

eng::Task<void> DailyChallengeLoseUIForm::OnAnimationIn(eng::CancellationToken token) {
    // The same object is shown again and again, so without this reset both buttons would stay dead
    // after the first use.
    m_Acted = false;
    if (audioService)
        audioService->PlaySE(AudioClipEnum::sfx_dc_failed, 0, 1);
    if (firebaseService && dataService && gameService) {
        const DailyChallengeData& daily = dataService->DailyChallengeData();
        // Every reason other than time is reported as "move", and a missing month record counts as
        // 0 wins.
        const char* reason = gameService->LoseReason() == ::LoseReason::time ? "time" : "move";
        firebaseService->OnDailyEnd(daily.SelectDateString(), "lose", reason, daily.ThisMonth ? daily.ThisMonth->Wins : 0);
    }
    co_await FadeUIPanel::OnAnimationIn(token);
}

void DailyChallengeLoseUIForm::OnBackClick() {
    if (m_Acted)
        return;
    m_Acted = true;
    if (auto* ui = UI()) {
        ui->Back();
        ui->ShowUI<DailyChallengeCalendarUIForm>();
    }
}

void DailyChallengeLoseUIForm::OnRestartClick() {
    if (m_Acted)
        return;
    m_Acted = true;
    if (auto* ui = UI())
        ui->Back();
    if (gameService)
        gameService->GameRestart(false);
}
