/*
 * Offers a revive and carries out the answer. Yes shows a rewarded advertisement, whose callback
 * closes the screen and revives the game; No may show an interstitial and then goes to the lose
 * screen through the task NoRun. m_YesTaken stops a second advertisement, and m_Leaving lets only
 * one of the two exits run. Both flags are cleared at every showing.
 */
#include "game/UI/UIForms/DailyChallengeReviveUIForm.h"

#include "engine/task/Scheduler.h"
#include "engine/tween/TransformTweens.h"
#include "game/Data/DailyChallengeData.h"
#include "game/Experiment/LessAdExperiment.h"
#include "game/GamePlay/BoardServices.h"
#include "game/Service/IADService.h"
#include "game/Service/IDataService.h"
#include "game/Service/IExperimentService.h"
#include "game/Service/IFirebaseService.h"
#include "game/Service/IGameService.h"
#include "game/Service/ILocalizationService.h"
#include "game/UI/InLevelToast.h"
#include "game/UI/LocalizedText.h"
#include "game/UI/UIForms/DailyChallengeLoseUIForm.h"
#include "packages/com.vortan.ui/Runtime/UIManager.h"

void DailyChallengeReviveUIForm::Awake() {
    localizationService = FindMainService<ILocalizationService>();
    adService = FindMainService<IADService>();
    gameService = FindMainService<IGameService>();
    firebaseService = FindMainService<IFirebaseService>();
    dataService = FindMainService<IDataService>();
    experimentService = FindMainService<IExperimentService>();
    FadeUIPanel::Awake();
    if (eng::Button* b = Btn_Yes.Get())
        b->onClick.AddListener([this] { OnYesClick(); });
    if (eng::Button* b = Btn_No.Get())
        b->onClick.AddListener([this] { OnNoClick(); });
    if (LocalizedText* s = Subtitle.Get())
        s->SetKey("revive_subtitle_new", {"+3"});
    btnPop.Kill(true);
    if (eng::Button* yes = Btn_Yes.Get()) {
        // The pulse starts from the button's present scale, so that is put back to 1 first.
        yes->GetTransform()->SetLocalScale({1, 1, 1});
        // The curve runs 0, 1, 0, so the button grows from 1 to 1.1 by 0.75 seconds and is back at
        // 1 by 1.5. Because it ends where it began, the endless loop has no jump.
        btnPop = eng::TransformTweens::Scale(yes->GetTransform(), 1.1f, 1.5f).SetEase(btnPopCurve).SetLoops(-1);
    }
}

eng::Task<void> DailyChallengeReviveUIForm::OnAnimationIn(eng::CancellationToken token) {
    m_YesTaken = false;
    m_Leaving = false;
    co_await FadeUIPanel::OnAnimationIn(token);
}

void DailyChallengeReviveUIForm::OnYesClick() {
    if (m_YesTaken || m_Leaving)
        return;
    if (adService && adService->IsRewardLoaded()) {
        // Set only when an advertisement is really there; otherwise the toast below appears and
        // Yes can be tried again.
        m_YesTaken = true;
        // The callback comes at a later time, so it holds a handle and does nothing if the form is
        // gone by then.
        eng::Handle<DailyChallengeReviveUIForm> self = this;
        adService->ShowRewardAd([self] {
            if (DailyChallengeReviveUIForm* me = self.Get())
                me->OnRwdADEnd();
        }, RewardADType::DailyChallengeRevive);
        return;
    }
    InLevelToast::Show(localizationService ? localizationService->GetText("hint_noad") : "hint_noad");
}

void DailyChallengeReviveUIForm::OnRwdADEnd() {
    // One reward revives once, and never after No has started to leave.
    if (m_Leaving || !IsShow())
        return;
    m_Leaving = true;
    if (adService)
        adService->ResetADFree();
    if (auto* ui = UI())
        ui->Back();
    if (gameService)
        gameService->GameRevived();
    if (firebaseService && dataService)
        firebaseService->OnDailyRevive("Yes", dataService->DailyChallengeData().SelectDateString());
}

void DailyChallengeReviveUIForm::OnNoClick() {
    if (m_Leaving)
        return;
    m_Leaving = true;
    // Stays false in group A or without an advertisement service, and NoRun then skips its wait.
    bool shown = false;
    if (!LessAdExperiment::InGroupA(experimentService) && adService)
        shown = adService->ShowInterstitialAd(nullptr);
    eng::Scheduler::Current().Start(NoRun(shown), this);
    if (firebaseService && dataService)
        firebaseService->OnDailyRevive("No", dataService->DailyChallengeData().SelectDateString());
}

eng::Task<void> DailyChallengeReviveUIForm::NoRun(bool interstitialShown) {
    auto* ui = UI();
    if (interstitialShown)
        co_await eng::Scheduler::Frames(InterstitialWaitFrames);
    if (!ui)
        co_return;
    // The offer is closed before the lose screen opens, so the two are not stacked.
    ui->Back();
    ui->ShowUI<DailyChallengeLoseUIForm>();
}
