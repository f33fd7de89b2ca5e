/*
 * Offers more time in a challenge level in return for a rewarded ad, or a way back to a normal
 * level. Awake fetches the services and binds the two buttons, and OnAnimationIn resets the state
 * and drops the card in. Three flags then steer the form: m_Live lets taps through, m_AdOut marks
 * an ad whose outcome is still open, and m_Leaving marks an exit that has begun, so that
 * continuing and quitting exclude each other. An ad closed without a reward is noticed through the
 * return of the application's focus.
 */
#include "game/UI/UIForms/ChallengeLevelReviveUIForm.h"

#include "engine/platform/Application.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/ChallengeLevel/ChallengeLevelCountDownCtrl.h"
#include "game/ChallengeLevel/ChallengeLevelProgressCtrl.h"
#include "game/GamePlay/BoardServices.h"
#include "game/Service/IADService.h"
#include "game/Service/ICountDownService.h"
#include "game/Service/IGameService.h"
#include "game/Service/ILocalizationService.h"
#include "game/UI/ButtonPopAnim.h"
#include "game/UI/InLevelToast.h"
#include "game/UI/OfferPanelAnim.h"
#include "game/UI/UIForms/GameUIForm.h"
#include "packages/com.vortan.ui/Runtime/IUIManager.h"

namespace UI::UIForms {

// The service pointers are fetched once here and may be null, so each use tests them.
void ChallengeLevelReviveUIForm::Awake() {
    gameService = FindMainService<IGameService>();
    adService = FindMainService<IADService>();
    localizationService = FindMainService<ILocalizationService>();
    FadeUIPanel::Awake();
    if (!rectTransform)
        rectTransform = eng::RectTransform::Of(GetTransform());
    eng::Handle<ChallengeLevelReviveUIForm> self = this;
    // The handle covers a form that is gone, and m_Live drops a click that arrives after the
    // buttons were switched off.
    auto bind = [self](eng::Button* b, void (ChallengeLevelReviveUIForm::*action)()) {
        if (b)
            b->onClick.AddListener([self, action] {
                if (ChallengeLevelReviveUIForm* me = self.Get(); me && me->m_Live)
                    (me->*action)();
            });
    };
    bind(continueButton.Get(), &ChallengeLevelReviveUIForm::OnContinueClicked);
    bind(quitButton1.Get(), &ChallengeLevelReviveUIForm::OnQuitClicked);
}

// The card's place just above the screen: half the screen, half the card and a margin of 20. A
// screen of 1920 and a card of 1000 give 1480. Both exits use the negated vector, which lies
// equally far below.
eng::Vector3 ChallengeLevelReviveUIForm::PanelOriginLocalPos() const {
    const float h = rectTransform ? rectTransform->GetRect().height : 0.0f;
    const float p = panel ? panel->GetRect().height : 0.0f;
    return {0, h / 2 + p / 2 + 20, 0};
}

// Sets the handlers' flag and the buttons' own state together, so they cannot disagree.
void ChallengeLevelReviveUIForm::SetButtonsLive(bool live) {
    m_Live = live;
    for (eng::Button* b : {continueButton.Get(), quitButton1.Get()})
        if (b)
            b->SetInteractable(live);
}

// Stops the pop component first and then whatever still animates the button's transform, leaving
// the exit free to scale it.
void ChallengeLevelReviveUIForm::StopPulse() {
    if (eng::Button* b = continueButton.Get()) {
        if (auto* pop = b->GetSceneObject()->GetComponent<ButtonPopAnim>())
            pop->StopPop();
        eng::Tweens::Kill(eng::Handle<eng::Object>(b->GetTransform()));
    }
}

eng::Task<void> ChallengeLevelReviveUIForm::OnAnimationIn(eng::CancellationToken token) {
    // Leftovers go before the reset: an old exit would end by closing the screen just reopened,
    // and an old reward wait could switch the buttons on at the wrong time.
    m_Exit.Kill(false);
    m_RewardWait.Kill(false);
    // The entry is not kept in a member, so it is found by its id here and in both exits; the
    // SetId below must use the same one.
    eng::Tweens::Kill(FadeInId);
    StopPulse();
    m_Leaving = false;
    m_AdOut = false;
    SetButtonsLive(true);
    eng::RectTransform* card = panel.Get();
    if (card)
        card->GetTransform()->SetLocalPosition(PanelOriginLocalPos());
    for (eng::Button* b : {continueButton.Get(), quitButton1.Get()})
        if (b)
            b->GetTransform()->SetLocalScale({0, 0, 0});
    OfferPanelAnim::Entry(GetSceneObject(), card ? card->GetTransform() : nullptr, continueButton.Get(), quitButton1.Get())
        .SetId(FadeInId);
    // Awaits the base fade only; the card's entry runs alongside.
    co_await FadeUIPanel::OnAnimationIn(token);
}

void ChallengeLevelReviveUIForm::OnContinueClicked() {
    SetButtonsLive(false);
    eng::Handle<ChallengeLevelReviveUIForm> self = this;
    if (adService && adService->IsRewardLoaded()) {
        // Raised before the ad is shown, so a focus change or reward that comes during the call
        // already finds it. The buttons stay off until the reward arrives or the wait after the
        // focus returns runs out.
        m_AdOut = true;
        adService->ShowRewardAd([self] {
            if (ChallengeLevelReviveUIForm* me = self.Get())
                me->ContinueGame();
        }, RewardADType::ChallengeLevelContinue);
        return;
    }
    // With no ad ready the form stays open. The toast shows the bare key if there is no
    // localization service, and the editor grants the time without an ad.
    InLevelToast::Show(localizationService ? localizationService->GetText("hint_noad") : "hint_noad");
    if (eng::Application::IsEditor())
        ContinueGame();
    else
        SetButtonsLive(true);
}

void ChallengeLevelReviveUIForm::OnApplicationFocus(bool hasFocus) {
    // The ad has closed: unless its reward comes meanwhile, the offer takes taps again.
    if (!hasFocus || !m_AdOut || m_Leaving)
        return;
    // Focus can return more than once; each return starts the wait over, so only one is pending.
    m_RewardWait.Kill(false);
    eng::Handle<ChallengeLevelReviveUIForm> self = this;
    m_RewardWait = eng::Sequence::Create()
                       .SetTarget(eng::Handle<eng::Object>(GetSceneObject()))
                       .AppendInterval(RewardWait)
                       .AppendCallback([self] {
                           // Both flags are tested again because the reward or Quit may have come
                           // during the wait; reviving the buttons then would allow a second tap
                           // on a leaving card.
                           if (ChallengeLevelReviveUIForm* me = self.Get(); me && me->m_AdOut && !me->m_Leaving) {
                               me->m_AdOut = false;
                               me->SetButtonsLive(true);
                           }
                       });
}

void ChallengeLevelReviveUIForm::ContinueGame() {
    // One reward extends once, and never once Quit has started to leave.
    if (m_Leaving || !IsShow())
        return;
    // Set before the clock is extended, so a second reward callback is turned away at the guard
    // above.
    m_Leaving = true;
    m_AdOut = false;
    m_RewardWait.Kill(false);
    SetButtonsLive(false);
    if (gameService)
        gameService->ResetChallengeLevelCountDown(static_cast<float>(ContinueSeconds));
    eng::Tweens::Kill(FadeInId);
    StopPulse();
    eng::Handle<ChallengeLevelReviveUIForm> self = this;
    // The card leaves downwards and the form goes back one screen when the exit is done; the
    // handle covers a form destroyed before that.
    m_Exit = OfferPanelAnim::Exit(GetSceneObject(), panel ? panel->GetTransform() : nullptr, -PanelOriginLocalPos(),
                                  continueButton.Get(), quitButton1.Get(), [self] {
                                      if (ChallengeLevelReviveUIForm* me = self.Get())
                                          if (Vortan::UI::IUIManager* ui = me->UI())
                                              ui->Back(false);
                                  });
}

// Ends the challenge: stops its clocks, closes their displays, then changes to a normal level
// while the card falls away.
void ChallengeLevelReviveUIForm::OnQuitClicked() {
    if (m_Leaving)
        return;
    m_Leaving = true;
    SetButtonsLive(false);
    eng::Tweens::Kill(FadeInId);
    StopPulse();
    // Both countdowns end before the normal level starts, so neither can run out during it.
    if (ICountDownService* countDowns = FindMainService<ICountDownService>())
        for (const char* id : {"ChallengeLevel", "ChallengeLevelScene"})
            countDowns->StopAndRemoveWatch(id);
    Vortan::UI::IUIManager* ui = UI();
    GameUIForm* game = ui ? ui->GetUI<GameUIForm>() : nullptr;
    if (game) {
        if (ChallengeLevelCountDownCtrl* clock = game->challengeLevelCountDownCtrl.Get())
            clock->CloseCountDown();
        if (ChallengeLevelProgressCtrl* bar = game->challengeLevelProgressCtrl.Get())
            bar->CloseCountDown();
    }
    eng::Handle<GameUIForm> screen = game;
    IGameService* service = gameService;
    // Run either as the callback of the game screen's fade-out or directly when there is no such
    // screen. It holds the screen by handle because it may be called later, and starts the level
    // before fading it in.
    auto toNormal = [screen, service] {
        if (service)
            service->StartLevel(GameMode::Normal);
        if (GameUIForm* g = screen.Get())
            g->GameUIFadeIn(GameMode::Normal);
    };
    eng::Sequence s = eng::Sequence::Create().SetTarget(eng::Handle<eng::Object>(GetSceneObject()));
    s.InsertCallback(0, [screen, toNormal] {
        if (GameUIForm* g = screen.Get())
            g->GameUIFadeOut(GameMode::ChallengeLevel, toNormal);
        else
            toNormal();
    });
    if (eng::RectTransform* card = panel.Get())
        s.Insert(0, eng::TransformTweens::LocalMove(card->GetTransform(), -PanelOriginLocalPos(), 0.5f)
                        .SetEase(eng::Ease::InBack));
    // Appended, so it follows the card's 0.5 s fall, or comes at once when there is no card. It
    // closes everything above the game screen, not just this form.
    s.AppendCallback([self = eng::Handle<ChallengeLevelReviveUIForm>(this)] {
        if (ChallengeLevelReviveUIForm* me = self.Get())
            if (Vortan::UI::IUIManager* ui = me->UI())
                ui->CloseUntil<GameUIForm>();
    });
    // Kept so that a new entry can kill it before it closes the form.
    m_Exit = s;
}

} // namespace UI::UIForms
