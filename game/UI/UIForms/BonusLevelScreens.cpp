// The bonus run's two screens: the announcement and the end screen.
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/platform/Application.h"
#include "engine/task/Scheduler.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UITweens.h"
#include "game/Data/UserData.h"
#include "game/GamePlay/BoardServices.h"
#include "game/Service/IADService.h"
#include "game/Service/IAchievementService.h"
#include "game/Service/IAudioService.h"
#include "game/Service/IDataService.h"
#include "game/Service/IGameService.h"
#include "game/Service/ILocalizationService.h"
#include "game/UI/ButtonPopAnim.h"
#include "game/UI/InLevelToast.h"
#include "game/UI/OfferPanelAnim.h"
#include "game/UI/ScreenSteps.h"
#include "game/UI/UIForms/BonusLevelEndUIForm.h"
#include "game/UI/UIForms/BonusLevelHintUIForm.h"
#include "game/UI/UIForms/GameUIForm.h"
#include "game/UI/UIManagerExtension.h"
#include "packages/com.vortan.ui/Runtime/IUIManager.h"

using ScreenSteps::ScaleOf;
using ScreenSteps::ScaleTo;

namespace {

// One id for every floating loop of the announcement, so a single Kill stops the tubes and the
// coins together, both before a new entry and on leaving.
constexpr const char* FlowId = "flowAnim";

// Without an audio service the sound is skipped, so the animation callbacks can call this freely.
void Play(AudioClipEnum clip) {
    if (IAudioService* audio = FindMainService<IAudioService>())
        audio->PlaySE(clip, 0, 1);
}

// Null both without a screen manager and when the manager has no game screen; callers take either
// as "nothing to fade" and carry on.
GameUIForm* GameScreen(Vortan::UI::IUIManager* ui) { return ui ? ui->GetUI<GameUIForm>() : nullptr; }

// Changes the alpha alone and keeps the text's own colour, so a later fade brings back the tint
// the template gave it.
void Fade(eng::Text* text, float alpha) {
    if (text) {
        eng::Color c = text->GetColor();
        text->SetColor({c.r, c.g, c.b, alpha});
    }
}

// Alpha and input are switched together because both halves of the end card fill the same area: a
// half hidden by alpha alone could still take the taps meant for the buttons of the other.
void SetCase(eng::CanvasGroup* group, bool on) {
    if (!group)
        return;
    group->Alpha = on ? 1.0f : 0.0f;
    group->BlocksRaycasts = on;
    group->Interactable = on;
}

} // namespace

// ---- The announcement --------------------------------------------------------------------------

void BonusLevelHintUIForm::Awake() {
    FadeUIPanel::Awake();
    // The listeners hold a handle instead of a bare this and resolve it on each click, so a click
    // that outlives the form does nothing.
    eng::Handle<BonusLevelHintUIForm> self = this;
    if (eng::Button* b = continueButton.Get())
        b->onClick.AddListener([self] {
            if (BonusLevelHintUIForm* me = self.Get())
                me->OnContinueClick();
        });
    if (eng::Button* b = skipButton.Get())
        b->onClick.AddListener([self] {
            if (BonusLevelHintUIForm* me = self.Get())
                me->OnSkipClick();
        });
}

// Puts every element in its starting pose, starts the endless floats, then plays one timeline that
// ends at 2.3 s with the Skip text. The pose is set afresh each time because a previous exit
// leaves the groups scaled and faded and the buttons inert.
eng::Task<void> BonusLevelHintUIForm::OnAnimationIn(eng::CancellationToken) {
    m_Leaving = false;
    entrySq.Kill(false);
    // Old loops must go before new ones start, or two of them would drive the same transform.
    eng::Tweens::Kill(FlowId);
    if (eng::CanvasGroup* group = GetSceneObject()->GetComponent<eng::CanvasGroup>())
        group->Alpha = 0;
    // The floating loops, each from its own resting height.
    std::vector<std::pair<eng::Image*, float>> floats = {{pipe1.Get(), 0.0f}, {pipe2.Get(), 0.8f}};
    // Start delays for coin1 to coin6, matched by index; the loop's bound of 6 keeps a longer coin
    // list from reading past the array.
    const float coinDelays[] = {0.5f, 1.0f, 1.5f, 0.5f, 1.0f, 1.5f};
    for (size_t i = 0; i < coins.size() && i < 6; ++i)
        floats.emplace_back(coins[i].Get(), coinDelays[i]);
    for (auto [image, delay] : floats)
        if (image) {
            eng::Transform* t = image->GetTransform();
            float y = t->LocalPosition().y;
            eng::Sequence f = eng::Sequence::Create().SetId(FlowId);
            // The delay is part of the sequence, so it comes back with every round and the
            // elements drift out of step: pipe1 repeats every 0 + 2 + 2 = 4 s, pipe2 every 4.8 s
            // and coin3 every 5.5 s.
            f.AppendInterval(delay);
            f.Append(eng::TransformTweens::LocalMoveY(t, y + 10, 2.0f).SetEase(eng::Ease::InOutSine));
            f.Append(eng::TransformTweens::LocalMoveY(t, y, 2.0f).SetEase(eng::Ease::InOutSine));
            // Endless, so it stops only when killed through FlowId; Restart fits because each
            // round ends at the height y where it began.
            f.SetLoops(-1, eng::LoopType::Restart);
        }
    if (eng::CanvasGroup* p = pipeCg.Get()) {
        p->Alpha = 0;
        ScaleOf(p, 1);
    }
    // The coin group itself is fully visible at once, since its coins pop in one by one from scale
    // 0. The reset matters on a second showing: leaving by Continue blows this group up towards 4
    // and fades it to 0.
    if (eng::CanvasGroup* c = coinCg.Get()) {
        c->Alpha = 1;
        ScaleOf(c, 1);
    }
    for (const auto& coin : coins)
        ScaleOf(coin.Get(), 0);
    Fade(description.Get(), 0);
    ScaleOf(continueButton.Get(), 0);
    // Skip keeps its full size and only its text starts transparent, so it can already be tapped
    // while the entry plays; Continue starts at scale 0 and grows in at 1.7 s.
    ScaleOf(skipButton.Get(), 1);
    Fade(skipButtonText.Get(), 0);
    for (eng::Button* b : {continueButton.Get(), skipButton.Get()})
        if (b)
            b->SetInteractable(true);

    eng::Sequence s = eng::Sequence::Create().SetTarget(eng::Handle<eng::Object>(GetSceneObject()));
    if (eng::CanvasGroup* group = GetSceneObject()->GetComponent<eng::CanvasGroup>())
        s.Insert(0, eng::UITweens::Fade(group, 1, 0.3f));
    if (eng::CanvasGroup* p = pipeCg.Get()) {
        s.Insert(0.3f, ScaleTo(p, 1, 0.5f, eng::Ease::OutBack));
        s.Insert(0.3f, eng::UITweens::Fade(p, 1, 0.5f));
    }
    // Start time and final scale of each coin, by index. The second coin comes first at 0.6 s and
    // the sixth last at 1.0 s, landing at 1.5 s just as the description begins to fade in. On the
    // template's 110 unit coins the scales give sizes from 44 (0.4) to 154 (1.4).
    const float coinAt[] = {0.8f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f};
    const float coinTo[] = {1.4f, 0.7f, 0.5f, 0.4f, 1.0f, 0.6f};
    for (size_t i = 0; i < coins.size() && i < 6; ++i)
        if (eng::Image* coin = coins[i].Get())
            s.Insert(coinAt[i], ScaleTo(coin, coinTo[i], 0.5f, eng::Ease::OutBack));
    // Timed with the first coin's pop at 0.6 s.
    s.InsertCallback(0.6f, [] { Play(AudioClipEnum::sfx_bonus_enter); });
    if (eng::Text* d = description.Get())
        s.Insert(1.5f, eng::UITweens::Fade(d, 1, 0.5f));
    if (eng::Button* b = continueButton.Get())
        s.Insert(1.7f, ScaleTo(b, 1, 0.5f, eng::Ease::OutBack));
    if (eng::Text* t = skipButtonText.Get())
        s.Insert(2.0f, eng::UITweens::Fade(t, 1, 0.3f));
    entrySq = s;
    // Waits for the end of the timeline, or for its death: a killed sequence may not report
    // completion, so testing IsComplete alone could wait forever.
    co_await eng::Scheduler::WaitWhile([s] { return s.IsAlive() && !s.IsComplete(); });
}

void BonusLevelHintUIForm::OnContinueClick() { Leave(false); }

void BonusLevelHintUIForm::OnSkipClick() { Leave(true); }

// Shared way out for both buttons and the back key. The first call wins: m_Leaving turns away
// later ones, including the back key, which the inert buttons would not stop. The next entry
// clears it.
void BonusLevelHintUIForm::Leave(bool skip) {
    if (m_Leaving)
        return;
    m_Leaving = true;
    for (eng::Button* b : {continueButton.Get(), skipButton.Get()})
        if (b)
            b->SetInteractable(false);
    // The same id goes to the sequence here and to LockWhileAnim at the end; the two must match
    // for the lock to find this animation.
    std::string id = skip ? "BonusLevelHintSkipAnim" : "BonusLevelHintContinueAnim";
    eng::Sequence s = eng::Sequence::Create().SetId(id).SetTarget(eng::Handle<eng::Object>(GetSceneObject()));
    eng::Handle<BonusLevelHintUIForm> self = this;
    // Clears tweens aimed at the two buttons' transforms as the exit begins, so that an entry pop
    // does not pull against the shrinking below.
    s.InsertCallback(0, [self] {
        if (BonusLevelHintUIForm* me = self.Get())
            for (eng::Button* b : {me->continueButton.Get(), me->skipButton.Get()})
                if (b)
                    eng::Tweens::Kill(eng::Handle<eng::Object>(b->GetTransform()));
    });
    if (eng::Button* b = skipButton.Get())
        s.Insert(0, ScaleTo(b, 0, 0.5f, eng::Ease::InBack));
    if (eng::Button* b = continueButton.Get())
        s.Insert(0.2f, ScaleTo(b, 0, 0.5f, eng::Ease::InBack));
    if (eng::Text* d = description.Get())
        s.Insert(0.4f, eng::UITweens::Fade(d, 0, 0.3f));
    if (eng::CanvasGroup* p = pipeCg.Get()) {
        // The two exits look different: Skip shrinks tubes and coins to nothing, while Continue
        // zooms the tubes to 1.5 and the coins to 4 as they fade, as if passing the player.
        s.Insert(0.7f, eng::TransformTweens::Scale(p->GetTransform(), skip ? 0.0f : 1.5f, 0.5f));
        s.Insert(0.7f, eng::UITweens::Fade(p, 0, 0.5f));
    }
    if (eng::CanvasGroup* c = coinCg.Get()) {
        s.Insert(0.7f, eng::TransformTweens::Scale(c->GetTransform(), skip ? 0.0f : 4.0f, 0.5f));
        s.Insert(0.7f, eng::UITweens::Fade(c, skip ? 0.5f : 0.0f, 0.5f));
    }
    // Fires at 0.9 s, while the tubes and coins, begun at 0.7 s for 0.5 s, still have 0.3 s to
    // run. The floats are stopped first because nothing else ends them.
    s.InsertCallback(ExitSeconds, [self, skip] {
        BonusLevelHintUIForm* me = self.Get();
        if (!me)
            return;
        eng::Tweens::Kill(FlowId);
        Vortan::UI::IUIManager* ui = me->UI();
        if (skip) {
            if (IGameService* game = FindMainService<IGameService>())
                game->StartLevel(GameMode::Normal);
        } else if (GameUIForm* screen = GameScreen(ui)) {
            // Continue starts no level, as the bonus run is already set up underneath; it only
            // brings in the game screen's part.
            screen->BonusLevelHintFadeIn();
        }
        if (ui)
            ui->Back(false);
    });
    UIManagerExtension::LockWhileAnim(UI(), id);
}

// ---- The end screen ----------------------------------------------------------------------------

void BonusLevelEndUIForm::Awake() {
    FadeUIPanel::Awake();
    // RestY measures the screen through this, so the form's own rect stands in when the template
    // has not set one.
    if (!rectTransform)
        rectTransform = eng::RectTransform::Of(GetTransform());
    eng::Handle<BonusLevelEndUIForm> self = this;
    // Binds a button to a member function behind the m_Live test, so a click that still arrives
    // while the buttons are switched off is dropped.
    auto bind = [self](eng::Button* b, void (BonusLevelEndUIForm::*action)()) {
        if (b)
            b->onClick.AddListener([self, action] {
                if (BonusLevelEndUIForm* me = self.Get(); me && me->m_Live)
                    (me->*action)();
            });
    };
    bind(continueButton.Get(), &BonusLevelEndUIForm::OnContinueClick);
    bind(quitButton1.Get(), &BonusLevelEndUIForm::OnSkipClick);
    bind(quitButton2.Get(), &BonusLevelEndUIForm::OnCloseClick);
}

// Height at which the card, placed by its centre, is just out of view: half the screen, half the
// card and 20 spare. With a screen of 1920 and the template's card of 1000 that is 960 + 500 + 20
// = 1480, which puts the card's lower edge at 980, 20 above the screen's top. The negative value
// hides it below in the same way.
float BonusLevelEndUIForm::RestY() const {
    float screen = rectTransform ? rectTransform->GetRect().height : 1920.0f;
    float card = panel ? panel->GetRect().height : 0.0f;
    return screen / 2 + card / 2 + 20;
}

// Keeps the flag read by the click handlers and the buttons' own state in step; change them only
// together, through here.
void BonusLevelEndUIForm::SetButtonsLive(bool live) {
    m_Live = live;
    for (eng::Button* b : {continueButton.Get(), quitButton1.Get(), quitButton2.Get()})
        if (b)
            b->SetInteractable(live);
}

// The continue button's pop is a component with its own stop, so killing the entry sequence is not
// relied on to end it. Left running, it would work against the exit that scales the same button.
void BonusLevelEndUIForm::StopFadeIn() {
    fadeInSq.Kill(false);
    if (continueButton)
        if (auto* pop = continueButton->GetSceneObject()->GetComponent<ButtonPopAnim>())
            pop->StopPop();
}

// Shows the offer on the run's first end and the coin total once bonusLevelContinued is set.
// Without a data service it falls back to the offer.
eng::Task<void> BonusLevelEndUIForm::OnAnimationIn(eng::CancellationToken token) {
    // A leftover exit has to die before anything is reset: its callbacks could still swap the
    // halves of the card or close the screen that has just reopened.
    exitSq.Kill(false);
    StopFadeIn();
    SetButtonsLive(true);
    IDataService* data = FindMainService<IDataService>();
    bool continued = data && data->UserData().bonusLevelContinued;
    int total = data ? data->UserData().bonusLevelTotalCoinNum : 0;
    eng::RectTransform* card = panel.Get();
    if (card)
        card->GetTransform()->SetLocalPosition({0, RestY(), 0});
    SetCase(case1Cg.Get(), !continued);
    SetCase(case2Cg.Get(), continued);
    if (continued) {
        if (eng::Text* t = coinTotalNum.Get())
            t->SetText("+" + std::to_string(total));
        Play(AudioClipEnum::sfx_bonus_end2);
    }
    // All three start at 0, also the one in the hidden half, because declining the offer later
    // pops quitButton2 in from there without another entry.
    for (eng::Button* b : {continueButton.Get(), quitButton1.Get(), quitButton2.Get()})
        ScaleOf(b, 0);
    eng::Sequence s;
    if (continued) {
        s = eng::Sequence::Create().SetTarget(eng::Handle<eng::Object>(GetSceneObject()));
        s.InsertCallback(0, [] { Play(AudioClipEnum::sfx_bonus_recordOut); });
        if (card)
            s.Insert(0, eng::TransformTweens::LocalMove(card->GetTransform(), {0, 0, 0}, 0.8f).SetEase(eng::Ease::OutBack));
        // Starts as the card lands at 0.8 s and is done at 1.3 s.
        if (eng::Button* b = quitButton2.Get())
            s.Insert(0.8f, ScaleTo(b, 1, 0.5f, eng::Ease::OutBack));
    } else {
        s = OfferPanelAnim::Entry(GetSceneObject(), card ? card->GetTransform() : nullptr, continueButton.Get(),
                                  quitButton1.Get());
    }
    // Kept in the member so that StopFadeIn can end it when a button is tapped mid-entry.
    fadeInSq = s.SetId("BonusLevelEndUIFadeIn");
    // Only the base class's fade is awaited; the card's own sequence runs beside it and does not
    // hold the caller back.
    co_await FadeUIPanel::OnAnimationIn(token);
}

// Waits 0.15 s before asking for the ad, then looks the form up again through its handle because
// it may have gone in the meantime. Both the ad's callback and the editor's shortcut go through
// the same reward step into Continue.
void BonusLevelEndUIForm::OnContinueClick() {
    SetButtonsLive(false);
    StopFadeIn();
    eng::Handle<BonusLevelEndUIForm> self = this;
    UIManagerExtension::DelayToDo(UI(), 0.15f, [self] {
        BonusLevelEndUIForm* me = self.Get();
        if (!me)
            return;
        IADService* ads = FindMainService<IADService>();
        auto reward = [self] {
            if (BonusLevelEndUIForm* form = self.Get())
                form->Continue();
        };
        if (ads && ads->IsRewardLoaded()) {
            ads->ShowRewardAd([reward, self] {
                reward();
            }, RewardADType::BonusLevelContinue);
            // A dismissed ad pays nothing: the offer stays and takes taps again.
            if (BonusLevelEndUIForm* form = self.Get(); form && !form->exitSq.IsAlive())
                form->SetButtonsLive(true);
            return;
        }
        // No ad is ready: the player gets a toast, with the bare text key when there is no
        // localization service. In the editor the continue is then granted anyway; elsewhere the
        // offer takes taps again.
        ILocalizationService* texts = FindMainService<ILocalizationService>();
        InLevelToast::Show(texts ? texts->GetText("hint_noad") : "hint_noad");
        if (eng::Application::IsEditor())
            reward();
        else
            me->SetButtonsLive(true);
    }, true);
}

void BonusLevelEndUIForm::Continue() {
    // A reward that arrives while the card is already leaving or changing over to the total is
    // ignored, so it cannot restart the clock a second time.
    if (exitSq.IsAlive())
        return;
    SetButtonsLive(false);
    if (IGameService* game = FindMainService<IGameService>())
        game->RestartBonusLevelWithTime(ContinueSeconds);
    // From now on the run counts as continued, so the next time this screen opens it shows the
    // total and makes no second offer.
    if (IDataService* data = FindMainService<IDataService>())
        data->UserData().bonusLevelContinued = true;
    if (GameUIForm* screen = GameScreen(UI()))
        screen->BonusLevelHintFadeIn();
    eng::Handle<BonusLevelEndUIForm> self = this;
    // OnContinueClick reads exitSq right after the ad call to decide whether to revive the
    // buttons, so the exit must be stored here before Continue returns.
    exitSq = OfferPanelAnim::Exit(GetSceneObject(), panel ? panel->GetTransform() : nullptr, {0, -RestY(), 0},
                                  continueButton.Get(), quitButton1.Get(), [self] {
                                      if (BonusLevelEndUIForm* me = self.Get())
                                          if (Vortan::UI::IUIManager* ui = me->UI())
                                              ui->Back(false);
                                  });
}

// Declining does not close the form. The offer card falls out by 1.2 s, its halves are swapped out
// of sight, and the same card comes down again with the total; the buttons answer again at 2.2 s.
void BonusLevelEndUIForm::OnSkipClick() {
    SetButtonsLive(false);
    StopFadeIn();
    IDataService* data = FindMainService<IDataService>();
    int total = data ? data->UserData().bonusLevelTotalCoinNum : 0;
    SetCase(case1Cg.Get(), true);
    // The offer stays visible while it falls but gives up its input at once; the total's half
    // takes over input though still transparent, and m_Live holds back its button until the end.
    if (eng::CanvasGroup* c1 = case1Cg.Get())
        c1->BlocksRaycasts = c1->Interactable = false;
    if (eng::CanvasGroup* c2 = case2Cg.Get()) {
        c2->BlocksRaycasts = c2->Interactable = true;
        c2->Alpha = 0;
    }
    if (eng::Text* t = coinTotalNum.Get())
        t->SetText(std::to_string(total));
    eng::Sequence s = eng::Sequence::Create().SetTarget(eng::Handle<eng::Object>(GetSceneObject()));
    if (eng::Button* b = quitButton1.Get())
        s.Insert(0, ScaleTo(b, 0, 0.5f, eng::Ease::InBack));
    if (eng::Button* b = continueButton.Get())
        s.Insert(0.2f, ScaleTo(b, 0, 0.5f, eng::Ease::InBack));
    eng::RectTransform* card = panel.Get();
    // Begins when the second button has shrunk away (0.2 + 0.5 = 0.7 s).
    if (card)
        s.Insert(0.7f, eng::TransformTweens::LocalMoveY(card->GetTransform(), -RestY(), 0.5f).SetEase(eng::Ease::InBack));
    eng::Handle<BonusLevelEndUIForm> self = this;
    // Runs at 0.7 + 0.5 = 1.2 s, when the card is below the screen, so neither the swap of halves
    // nor the jump from bottom to top is seen.
    s.InsertCallback(1.2f, [self] {
        BonusLevelEndUIForm* me = self.Get();
        if (!me)
            return;
        if (eng::CanvasGroup* c1 = me->case1Cg.Get())
            c1->Alpha = 0;
        if (eng::CanvasGroup* c2 = me->case2Cg.Get())
            c2->Alpha = 1;
        if (eng::RectTransform* p = me->panel.Get())
            p->GetTransform()->SetLocalPosition({0, me->RestY(), 0});
        Play(AudioClipEnum::sfx_bonus_recordOut);
    });
    // Shares the 1.2 s mark with the callback above and relies on the card being back on top by
    // then; from the bottom it would rise instead of drop.
    if (card)
        s.Insert(1.2f, eng::TransformTweens::LocalMoveY(card->GetTransform(), 0, 0.5f).SetEase(eng::Ease::OutBack));
    if (eng::Button* b = quitButton2.Get())
        s.Insert(1.7f, ScaleTo(b, 1, 0.5f, eng::Ease::OutBack));
    s.InsertCallback(2.2f, [self] {
        if (BonusLevelEndUIForm* me = self.Get())
            me->SetButtonsLive(true);
    });
    exitSq = s;
}

// Books the run, sends the game back to a normal level and clears the card away. The level change
// and the card's exit run side by side and neither waits for the other.
void BonusLevelEndUIForm::OnCloseClick() {
    SetButtonsLive(false);
    StopFadeIn();
    Play(AudioClipEnum::sfx_bonus_quit);
    IDataService* data = FindMainService<IDataService>();
    // Read before any level is started, so the achievements get the total of the run just
    // finished; with no data service it stays 0 and reaches neither mark.
    int total = 0;
    if (data) {
        data->UserData().todayBonusLevelFinisCount += 1;
        total = data->UserData().bonusLevelTotalCoinNum;
    }
    if (IAchievementService* achievements = FindMainService<IAchievementService>()) {
        // The marks are inclusive and independent: a run of 450 coins reports both the 200 and the
        // 400 goal, and then adds 450 to the running count.
        if (total >= 200)
            achievements->UpdateAchieveProgress(AchieveRequestType::Collect200CoinsInSingleBonusLevel, 1);
        if (total >= 400)
            achievements->UpdateAchieveProgress(AchieveRequestType::Collect400CoinsInSingleBonusLevel, 1);
        achievements->UpdateAchieveProgress(AchieveRequestType::CollectCoinsInBonusLevel, total);
    }
    Vortan::UI::IUIManager* ui = UI();
    // With a game screen the new level starts only after its fade-out, hidden from the player, and
    // then fades in; without one it starts at once. Either branch starts a single level.
    if (GameUIForm* screen = GameScreen(ui)) {
        eng::Handle<GameUIForm> game = screen;
        screen->GameUIFadeOut(GameMode::BonusLevel, [game] {
            if (IGameService* service = FindMainService<IGameService>())
                service->StartLevel(GameMode::Normal);
            if (GameUIForm* g = game.Get())
                g->GameUIFadeIn(GameMode::Normal);
        });
    } else if (IGameService* service = FindMainService<IGameService>()) {
        service->StartLevel(GameMode::Normal);
    }
    eng::Sequence s = eng::Sequence::Create().SetTarget(eng::Handle<eng::Object>(GetSceneObject()));
    if (eng::Button* b = quitButton2.Get())
        s.Insert(0, ScaleTo(b, 0, 0.5f, eng::Ease::InBack));
    if (eng::RectTransform* card = panel.Get())
        s.Insert(0.5f, eng::TransformTweens::LocalMoveY(card->GetTransform(), -RestY(), 0.5f).SetEase(eng::Ease::InBack));
    eng::Handle<BonusLevelEndUIForm> self = this;
    s.InsertCallback(1.0f, [self] {
        BonusLevelEndUIForm* me = self.Get();
        if (!me)
            return;
        // At 1.0 s the card is off screen. If a review is due it is shown in place of the closing
        // step; otherwise the stack is closed down to the game screen.
        IGameService* service = FindMainService<IGameService>();
        if (service && service->CanShowReview(ShowReviewType::BonusLevelEnd))
            service->ShowReview(ShowReviewType::BonusLevelEnd);
        else if (Vortan::UI::IUIManager* ui = me->UI())
            ui->CloseUntil<GameUIForm>(false);
    });
    // Stored so that a new entry can kill it before the closing callback fires.
    exitSq = s;
}
