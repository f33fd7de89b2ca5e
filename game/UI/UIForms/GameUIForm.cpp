/*
 * Runs the main game screen: it binds the buttons to their handlers, shows the widgets that suit
 * the current game mode, and plays the fades around a change of level. Awake gathers the services
 * and wires the buttons, and OnAnimationIn starts a normal level before the panel's own entry
 * animation is awaited. After that, the mode held by the game service decides what a back press
 * does, while SetUICG takes a mode and lays out the labels, corner buttons and bottom row for it.
 * Two pieces of state need care when changed: fadeAnim is shared by the fade out and the fade in,
 * and solutionTextCo holds an endless caption loop that has to be stopped from outside.
 */
#include "game/UI/UIForms/GameUIForm.h"
#include "game/UI/UIForms/SettingsUIForm.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Clock.h"
#include "engine/scene/Scene.h"
#include "engine/task/Scheduler.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UITweens.h"
#include "game/Data/BackgroundData.h"
#include "game/Data/DailyChallengeData.h"
#include "game/Data/ShopData.h"
#include "game/Data/UserData.h"
#include "game/Experiment/LessAdExperiment.h"
#include "game/GamePlay/BoardServices.h"
#include "game/Handler/SaveHandler.h"
#include "game/Manager/PipeManager.h"
#include "game/RedDot/RedDotItem.h"
#include "game/RedDot/RedDotSystem.h"
#include "game/Service/IADService.h"
#include "game/Service/IDataService.h"
#include "game/Service/IDogService.h"
#include "game/Service/IExperimentService.h"
#include "game/Service/IFirebaseService.h"
#include "game/Service/IGameService.h"
#include "game/Service/ILocalizationService.h"
#include "game/UI/AddPipeBtn.h"
#include "game/UI/InLevelToast.h"
#include "game/UI/LocalizedText.h"
#include "game/UI/ShowAnswerBtn.h"
#include "game/UI/TapBtn.h"
#include "game/UI/UIForms/DailyChallengeCalendarUIForm.h"
#include "game/UI/UIForms/QuitConfirmUIForm.h"
#include "game/UI/UIForms/ShopUIForm.h"
#include "game/UI/UIForms/SpecialLevelProgressUIForm.h"
#include "game/UI/UIForms/SpecialLevelQuitUIForm.h"
#include "game/UI/UndoBtn.h"
#include "packages/com.vortan.ui/Runtime/UIManager.h"

namespace {

// Moves visibility and input together, so a hidden group neither shows nor catches taps. An unset
// handle is passed over.
void SetCg(const eng::Handle<eng::CanvasGroup>& handle, bool on) {
    if (eng::CanvasGroup* g = handle.Get()) {
        g->Alpha = on ? 1.0f : 0.0f;
        g->Interactable = on;
        g->BlocksRaycasts = on;
    }
}

// For plain labels: only the alpha changes, and the group's input flags stay as they were.
void ShowText(const eng::Handle<eng::CanvasGroup>& handle, bool on) {
    if (eng::CanvasGroup* g = handle.Get())
        g->Alpha = on ? 1.0f : 0.0f;
}

// Switches the whole scene object that carries the component, not the component alone, and does
// nothing for an unset handle.
template <class T>
void SetObjectActive(const eng::Handle<T>& handle, bool on) {
    if (T* c = handle.Get())
        c->GetSceneObject()->SetActive(on);
}

} // namespace

// ---- Creation and frame ------------------------------------------------------------------------

void GameUIForm::Awake() {
    // The methods below test a service pointer before calling through it, so a service that was
    // not found turns its feature off instead of stopping the screen. Keep that test in new code.
    dataService = FindMainService<IDataService>();
    localizationService = FindMainService<ILocalizationService>();
    adService = FindMainService<IADService>();
    experimentService = FindMainService<IExperimentService>();
    firebaseService = FindMainService<IFirebaseService>();
    gameService = FindMainService<IGameService>();
    dogService = FindMainService<IDogService>();
    FadeUIPanel::Awake();
    rectTransform = static_cast<eng::RectTransform*>(GetTransform());
    // An unset button simply gets no listener, so the handlers can be bound without checking which
    // buttons the form has.
    auto bind = [this](const eng::Handle<eng::Button>& button, void (GameUIForm::*handler)()) {
        if (eng::Button* b = button.Get())
            b->onClick.AddListener([this, handler] { (this->*handler)(); });
    };
    bind(closeAnswer, &GameUIForm::OnCloseAnswerClick);
    bind(RestartBtn, &GameUIForm::OnRestartClick);
    bind(Setting, &GameUIForm::OnSettingClick);
    bind(Back, &GameUIForm::OnBackClick);
    bind(DailyChallenge, &GameUIForm::OnDailyChallengeClick);
    // MoreCoin is held as a scene object, so its button has to be looked up first. It shares one
    // handler with MoreCoin_Back, and both open the shop.
    if (eng::SceneObject* coin = MoreCoin.Get())
        if (auto* b = coin->GetComponent<eng::Button>())
            b->onClick.AddListener([this] { OnMoreCoinClick(); });
    bind(MoreCoin_Back, &GameUIForm::OnMoreCoinClick);
    bind(SkipLevel, &GameUIForm::OnSkipLevelClick);
    bind(specialLevel, &GameUIForm::OnSpecialLevelClick);
    bind(spBack, &GameUIForm::OnSpBackClick);
}

void GameUIForm::OnDestroy() {
    // SolutionCaption loops without end, so it is stopped here before the form and its text go
    // away.
    solutionTextCo.Stop();
    FadeUIPanel::OnDestroy();
}

void GameUIForm::Update() {
    // The count is read again on each update, so code that changes Coins has no need to tell this
    // form.
    if (eng::Text* coins = CoinNumText.Get(); coins && dataService)
        coins->SetText(std::to_string(dataService->UserData().Coins));
    FitBoard();
}

// Without a game service the form behaves as in normal mode, so the back key still offers the quit
// dialog.
GameMode GameUIForm::Mode() const { return gameService ? gameService->GameMode() : GameMode::Normal; }

bool GameUIForm::IsCurrentIn(Vortan::UI::IUIManager* ui) const {
    Vortan::UI::Panels::AbstractUIPanel* current = ui ? ui->CurrentAbstractUIPanel() : nullptr;
    // The game screen is the bottom of the stack: nothing stacked means nothing over it.
    return !current || current->GetSceneObject() == GetSceneObject();
}

// ---- Entry and back key ------------------------------------------------------------------------

eng::Task<void> GameUIForm::OnAnimationIn(eng::CancellationToken token) {
    // Today's data, the tool buttons and the board's fit are handled before the level starts, and
    // the level starts before the base animation is awaited. The entry animation therefore runs
    // over a screen that is already set up.
    if (dataService)
        dataService->DailyChallengeData().InitTodayData();
    UpdateAllToolButtons();
    FitBoard();
    if (gameService)
        gameService->StartLevel(GameMode::Normal);
    // Only the day of the month is shown: on the 7th the label reads "7", with no leading zero.
    if (eng::Text* date = DCDate.Get())
        date->SetText(std::to_string(eng::Clock::Now().Day()));
    V::RedDot::RedDotSystem::I().NotifyAll(RedDotType::DailyEvent);
    co_await FadeUIPanel::OnAnimationIn(token);
}

// In normal mode the key asks whether to quit; in the four modes listed next it does the same as
// the back button. BonusLevel, TestLevel and NewLevel reach the default case, where the key does
// nothing.
void GameUIForm::OnESCClick() {
    switch (Mode()) {
    case GameMode::Normal:
        if (Vortan::UI::IUIManager* ui = UI())
            ui->ShowUI<QuitConfirmUIForm>();
        break;
    case GameMode::DailyChallenge:
    case GameMode::DogLevel:
    case GameMode::SpecialLevel:
    case GameMode::ChallengeLevel:
        OnBackClick();
        break;
    default:
        break;
    }
}

// ---- Layout per mode ---------------------------------------------------------------------------

void GameUIForm::SetUICG(GameMode mode) {
    // These helpers write both the shown and the hidden state from the mode alone, so what the
    // previous mode displayed need not be cleared first.
    SetTextUI(mode);
    SetLeftTopBtnUI(mode);
    SetBottomBtnUI(mode);
    SetCoinHintAndButton(mode == GameMode::SpecialLevel || mode == GameMode::Normal);
    // Built by hand because SetObjectActive wants a handle: a missing area becomes an empty one,
    // which is then skipped.
    SetObjectActive(eng::Handle<eng::Transform>(challengeUIArea ? challengeUIArea->GetTransform() : nullptr),
                    mode == GameMode::ChallengeLevel);
    if (eng::SceneObject* dog = dogLevelUI.Get())
        dog->SetActive(mode == GameMode::DogLevel);
    // The gap shrinks as SetBottomBtnUI turns more buttons on: five in the daily challenge get 45,
    // two in a bonus level get 120, and the usual four get 90. A change to the buttons of a mode
    // needs a look at its gap too.
    if (eng::HorizontalLayoutGroup* row = bottomBtns.Get())
        row->SetSpacing(mode == GameMode::DailyChallenge ? 45.0f : mode == GameMode::BonusLevel ? 120.0f : 90.0f);
    // Scale zero counts as "not showing" for BonusLevelHintShowing, so a bonus level begins
    // without the hint until BonusLevelHintFadeIn grows it.
    if (mode == GameMode::BonusLevel)
        if (eng::RectTransform* hint = bonusPlayHintText.Get())
            hint->SetLocalScale({0, 0, 0});
}

// The solution caption is turned off in every mode, the daily challenge included. ShowAnswerPage
// turns it on itself, so a call to this afterwards would hide it again.
void GameUIForm::SetTextUI(GameMode mode) {
    ShowText(cg_LevelText, mode == GameMode::Normal);
    ShowText(cg_DCTitle, mode == GameMode::DailyChallenge);
    ShowText(cg_MoveText, mode == GameMode::DailyChallenge);
    ShowText(cg_TimeText, mode == GameMode::BonusLevel);
    ShowText(cg_SPTitle, mode == GameMode::SpecialLevel);
    ShowText(cg_SolutionText, false);
    SetObjectActive(testLevelText, mode == GameMode::TestLevel);
    if (eng::SceneObject* bonus = bonusLevelUI.Get())
        bonus->SetActive(mode == GameMode::BonusLevel);
}

// Normal gets settings, the daily challenge and perhaps the special level button; the special and
// challenge levels get settings with their own back button; the daily, dog and test levels get the
// common back button. BonusLevel and NewLevel match none of these and show no button here.
void GameUIForm::SetLeftTopBtnUI(GameMode mode) {
    bool normal = mode == GameMode::Normal;
    bool special = mode == GameMode::SpecialLevel || mode == GameMode::ChallengeLevel;
    bool back = mode == GameMode::DailyChallenge || mode == GameMode::DogLevel || mode == GameMode::TestLevel;
    SetCg(cg_Setting, normal || special);
    SetCg(cg_DailyChallenge, normal);
    SetCg(cg_Back, back);
    // With no data service the level counts as 1, which keeps the special level button hidden. The
    // button first appears at level 6, the same limit that OnSpecialLevelClick checks.
    int level = dataService ? dataService->UserData().Level : 1;
    SetObjectActive(specialLevel, normal && level > 5);
    SetObjectActive(spBack, special);
}

void GameUIForm::SetBottomBtnUI(GameMode mode) {
    bool bonus = mode == GameMode::BonusLevel;
    // Undo and tap stay on in all modes, so they are switched on without a test.
    if (::UndoBtn* b = UndoBtn.Get())
        b->SetActive(true);
    if (::TapBtn* b = TapBtn.Get())
        b->SetActive(true);
    if (::AddPipeBtn* b = AddPipeBtn.Get())
        b->SetActive(!bonus);
    if (::ShowAnswerBtn* b = ShowAnswerBtn.Get())
        b->SetActive(mode == GameMode::DailyChallenge);
    // Restart is governed twice, by its object and by its canvas group, and both must be on for it
    // to show and take taps.
    SetObjectActive(RestartBtn, !bonus);
    SetCg(cg_Restart, !bonus);
}

void GameUIForm::SetCoinHintAndButton(bool on) {
    // Outside the normal and special levels the coin buttons only stop reacting; their own objects
    // are not hidden here.
    if (eng::SceneObject* coin = MoreCoin.Get())
        if (auto* b = coin->GetComponent<eng::Button>())
            b->SetInteractable(on);
    if (eng::Button* b = MoreCoin_Back.Get())
        b->SetInteractable(on);
    // The badges beside it follow the badge system; off the coin modes they hide with it.
    SetObjectActive(coinAddIcon, on);
    if (!on) {
        SetObjectActive(coinRedDot1, false);
        SetObjectActive(coinRedDot2, false);
        return;
    }
    // Back in a coin mode each badge shows its rule's state again.
    for (eng::Image* dot : {coinRedDot1.Get(), coinRedDot2.Get()})
        if (eng::SceneObject* button = dot ? dot->GetSceneObject()->Parent() : nullptr)
            if (auto* item = button->GetComponent<V::RedDot::RedDotItem>())
                item->SetData(V::RedDot::RedDotSystem::I().Check(item->GetRedDotTypes()), true);
}

// Gives the bottom row its daily challenge look, answer button and 45 gap, without a change of
// mode. The next SetUICG for another mode takes both back.
void GameUIForm::ForceAddAnswerBtn() {
    if (eng::HorizontalLayoutGroup* row = bottomBtns.Get())
        row->SetSpacing(45.0f);
    if (::ShowAnswerBtn* b = ShowAnswerBtn.Get())
        b->SetActive(true);
}

void GameUIForm::SetUISkins(const BackgroundData& skin) {
    eng::Sprite* tool = PipeManager::ResolveSprite(skin.toolBtn);
    eng::Sprite* set = PipeManager::ResolveSprite(skin.setBtn);
    // A sprite that did not resolve leaves the button with the picture it already wears, so an
    // incomplete skin never blanks one.
    auto wear = [](eng::Component* c, eng::Sprite* sprite) {
        if (!c || !sprite)
            return;
        if (auto* image = c->GetComponent<eng::Image>())
            image->SetSprite(sprite);
    };
    wear(UndoBtn.Get(), tool);
    wear(TapBtn.Get(), tool);
    wear(AddPipeBtn.Get(), tool);
    wear(ShowAnswerBtn.Get(), tool);
    wear(RestartBtn.Get(), tool);
    for (const auto& b : {Setting, Back, specialLevel, spBack})
        wear(b.Get(), set);
    wear(DailyChallenge.Get(), PipeManager::ResolveSprite(skin.dcBtn));
    // One frame sprite dresses both the coin counter and the skip button.
    eng::Sprite* frame = PipeManager::ResolveSprite(skin.coinFrame);
    if (eng::Image* image = coinFrame.Get(); image && frame)
        image->SetSprite(frame);
    wear(SkipLevel.Get(), frame);
}

void GameUIForm::SetTopButtons(bool on) {
    if (eng::Button* b = Setting.Get())
        b->SetInteractable(on);
    if (eng::Button* b = RestartBtn.Get())
        b->SetInteractable(on);
}

void GameUIForm::UpdateAllToolButtons() {
    if (::UndoBtn* b = UndoBtn.Get())
        b->UpdateBtn();
    if (::AddPipeBtn* b = AddPipeBtn.Get())
        b->UpdateBtn();
    if (::TapBtn* b = TapBtn.Get())
        b->UpdateBtn();
}

eng::SceneObject* GameUIForm::ToolButton(bool undo) {
    // The casts give both arms of the conditional one common type; the two button classes differ.
    // An unset button gives a null result.
    eng::Component* button = undo ? static_cast<eng::Component*>(UndoBtn.Get()) : static_cast<eng::Component*>(AddPipeBtn.Get());
    return button ? button->GetSceneObject() : nullptr;
}

void GameUIForm::UpdateTapBtn() {
    if (::TapBtn* b = TapBtn.Get())
        b->UpdateBtn();
}

// ---- Buttons -----------------------------------------------------------------------------------

void GameUIForm::StopBlink() {
    if (gameService)
        gameService->blinkSq().Kill(false);
}

// The handlers for settings, the daily challenge and leaving a daily or dog level call this first,
// so the save is made before another form opens or the level changes.
void GameUIForm::Snapshot() {
    if (gameService)
        gameService->SaveHandler().Save();
}

void GameUIForm::OnRestartClick() {
    if (!gameService)
        return;
    // The skip rule in CheckAndSetSkipBtn reads this count. ShowAnswerPage also restarts the
    // board, but adds nothing here, so watching an answer is not counted as a player's restart.
    gameService->LevelRestartCount() += 1;
    gameService->GameRestart(false);
}

void GameUIForm::OnSettingClick() {
    Snapshot();
    if (Vortan::UI::IUIManager* ui = UI())
        ui->ShowUI<SettingsUIForm>();
    V::RedDot::RedDotSystem::I().NotifyAll(RedDotType::Settings);
    if (gameService)
        gameService->ResetLevelPauseCounter();
}

void GameUIForm::OnDailyChallengeClick() {
    // A missing data service is treated like a locked challenge: the toast appears and no form
    // opens. The pause counter is reset either way.
    if (dataService && dataService->UserData().DCUnlocked) {
        Snapshot();
        if (firebaseService)
            firebaseService->OnClickDailyChallenge(dataService->UserData().Level);
        if (auto* ui = UI())
            ui->ShowUI<DailyChallengeCalendarUIForm>();
    } else {
        // Without a localisation service the toast shows the bare key.
        InLevelToast::Show(localizationService ? localizationService->GetText("dc_locked") : "dc_locked");
    }
    if (gameService)
        gameService->ResetLevelPauseCounter();
}

void GameUIForm::OnMoreCoinClick() {
    if (Vortan::UI::IUIManager* ui = UI())
        ui->ShowUI<ShopUIForm>();
    if (gameService)
        gameService->ResetLevelPauseCounter();
}

void GameUIForm::OnSpecialLevelClick() {
    if (dataService && dataService->UserData().Level > 5)
        if (Vortan::UI::IUIManager* ui = UI())
            ui->ShowUI<SpecialLevelProgressUIForm>();
}

void GameUIForm::OnSpBackClick() {
    GameMode mode = Mode();
    if (mode == GameMode::SpecialLevel || mode == GameMode::ChallengeLevel)
        if (Vortan::UI::IUIManager* ui = UI())
            ui->ShowUI<SpecialLevelQuitUIForm>();
}

void GameUIForm::OnSkipLevelClick() {
    if (adService && adService->IsRewardLoaded()) {
        // The ad ends at some later time, when this form may already be destroyed. The handle then
        // gives null and the skip is dropped, where a captured raw pointer would dangle.
        eng::Handle<GameUIForm> self = this;
        adService->ShowRewardAd([self] {
            if (GameUIForm* form = self.Get())
                form->SkipCurrentLevel();
        }, RewardADType::SkipLevel);
        return;
    }
    InLevelToast::Show(localizationService ? localizationService->GetText("hint_noad") : "hint_noad");
}

// Spends one skip and counts the level as won. Nothing here checks that a skip is left; that rests
// on CheckAndSetSkipBtn showing the button only when levelSkip is above zero.
void GameUIForm::SkipCurrentLevel() {
    if (dataService)
        dataService->UserData().levelSkip -= 1;
    SetObjectActive(SkipLevel, false);
    if (gameService)
        gameService->LevelWin();
}

void GameUIForm::OnBackClick() {
    switch (Mode()) {
    case GameMode::DailyChallenge: {
        Snapshot();
        // Players in group A go back without an interstitial. For the others the calendar is asked
        // for right after the ad call, with no callback to wait for.
        if (!LessAdExperiment::InGroupA(experimentService) && adService)
            adService->ShowInterstitialAd(nullptr);
        if (auto* ui = UI())
            ui->ShowUI<DailyChallengeCalendarUIForm>();
        break;
    }
    case GameMode::DogLevel:
        Snapshot();
        if (dogService) {
            dogService->DogFadeOut();
            dogService->canPlayPowerlessSE() = true;
        }
        // The normal level starts inside the callback, 0.5 seconds later, when the old board has
        // faded to nothing, so the swap is not seen. Starting it before the fade would change the
        // board in full view.
        GameUIFadeOut(GameMode::DogLevel, [this] {
            if (gameService)
                gameService->StartLevel(GameMode::Normal);
            GameUIFadeIn(GameMode::Normal);
            if (dogService)
                dogService->canWang() = true;
        });
        break;
    case GameMode::SpecialLevel:
    case GameMode::ChallengeLevel:
        OnSpBackClick();
        break;
    case GameMode::TestLevel:
    case GameMode::NewLevel:
        if (gameService)
            gameService->StartLevel(GameMode::Normal);
        break;
    default:
        break;
    }
    // Reached after every branch, also for modes that have no back action.
    StopBlink();
}

void GameUIForm::OnCloseAnswerClick() {
    CloseAnswerHint();
    if (gameService)
        gameService->EndDCAutoPlay();
}

// ---- Skip rule ---------------------------------------------------------------------------------

void GameUIForm::CheckAndSetSkipBtn() {
    eng::Button* skip = SkipLevel.Get();
    if (!skip || !gameService || !dataService)
        return;
    // All four conditions must hold. With one skip left and three restarts, the button stays
    // hidden at exactly 60 on the level counter and shows just above it.
    bool show = Mode() != GameMode::BonusLevel && dataService->UserData().levelSkip > 0 &&
                gameService->LevelRestartCount() >= 3 && gameService->levelStartCounter() > 60.0f;
    eng::SceneObject* object = skip->GetSceneObject();
    if (!show) {
        object->SetActive(false);
        return;
    }
    object->SetActive(true);
    // The tween grows from the current scale, so it is set to zero first. Each call that passes
    // the rule plays the pop again, even if the button was already visible.
    object->GetTransform()->SetLocalScale({0, 0, 0});
    eng::TransformTweens::Scale(object->GetTransform(), 1.0f, 0.5f).SetEase(eng::Ease::OutBack);
}

// ---- Answer overlay ----------------------------------------------------------------------------

int GameUIForm::SolutionDots(int seconds) { return seconds <= 0 ? 0 : (seconds - 1) % 3 + 1; }

void GameUIForm::ShowAnswerPage() {
    if (!gameService)
        return;
    // Raised before the restart, so whatever the restart runs already sees that a hint is showing.
    gameService->IsHintShowing() = true;
    gameService->GameRestart(true);
    SetCg(answerHintCg, true);
    SetCg(bottomButtonsCg, false);
    ShowText(cg_SolutionText, true);
    ShowText(cg_TimeText, false);
    SetCg(cg_Back, false);
    gameService->StartDcAutoPlay();
    // An earlier loop is stopped first; otherwise two of them would write to the same label, each
    // with its own count of dots.
    solutionTextCo.Stop();
    solutionTextCo = eng::Scheduler::Current().Start(SolutionCaption(), this);
}

eng::Task<void> GameUIForm::SolutionCaption() {
    // Fetched once for the whole loop, so a change of language shows only when the page is opened
    // again.
    std::string caption = localizationService ? localizationService->GetText("presenting_solution") : "";
    // There is no way out of this loop from within. It ends through solutionTextCo.Stop(), called
    // by CloseAnswerHint, OnDestroy and a new ShowAnswerPage.
    for (int seconds = 0;; ++seconds) {
        // The dots run none, 1, 2, 3, then 1 again: at 3 seconds (3 - 1) % 3 + 1 gives 3, and at 4
        // seconds it gives 1. Only the very first second has none. The label is looked up on each
        // pass, so a missing one just skips the write.
        if (LocalizedText* text = SolutionText.Get())
            if (eng::Text* t = text->GetText())
                t->SetText(LocalizedText::Shape(caption + std::string(static_cast<size_t>(SolutionDots(seconds)), '.')));
        co_await eng::Scheduler::Delay(1.0);
    }
}

// Puts back the bottom buttons and ends the caption. The automatic play is a separate matter,
// ended by OnCloseAnswerClick.
void GameUIForm::CloseAnswerHint() {
    SetCg(answerHintCg, false);
    SetCg(bottomButtonsCg, true);
    ShowText(cg_SolutionText, false);
    solutionTextCo.Stop();
}

// ---- Bonus widgets -----------------------------------------------------------------------------

void GameUIForm::UpdateBonusCountText() {
    int n = dataService ? dataService->UserData().bonusLevelPipeFinishCount : 0;
    eng::Text* count = bonusCountText.Get();
    eng::Text* combo = bonusCombo.Get();
    if (!count || !combo)
        return;
    if (n == 0) {
        count->SetColor(count->GetColor().WithAlpha(0));
        combo->SetColor(combo->GetColor().WithAlpha(0));
        return;
    }
    count->SetText("x" + std::to_string(n));
    // Size and punch grow once per ten pipes, by whole-number division. A count of 25 gives n / 10
    // = 2, so size 84 and punch 0.5; counts from 1 to 9 stay at 80 and 0.3.
    count->FontSize = 80 + 2 * (n / 10);
    // A pop still running from the last pipe is ended first, or its fade would work against the
    // new one.
    eng::Tweens::Kill(BonusCountTextPop);
    const eng::Color yellow{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
    float punch = 0.3f + 0.1f * static_cast<float>(n / 10);
    eng::Sequence s = eng::Sequence::Create().SetId(BonusCountTextPop);
    // The full alpha of this yellow brings both labels back after an earlier pop faded them out.
    s.OnStart([count, combo, yellow] {
        count->SetColor(yellow);
        combo->SetColor(yellow);
    });
    if (eng::RectTransform* rect = bonusCountRect.Get())
        s.Append(eng::TransformTweens::PunchScale(rect, {punch, punch, punch}, 0.3f, 10, 0.5f));
    // After the 0.3 second punch the count rests for a second and then fades with its caption over
    // half a second, 1.8 seconds in all.
    s.AppendInterval(1.0f);
    s.Append(eng::UITweens::Fade(count, 0.0f, 0.5f));
    s.Join(eng::UITweens::Fade(combo, 0.0f, 0.5f));
}

// During the 0.2 second delay of the fade in the object is already active but its scale is still
// zero, so the answer is false until it starts to grow.
bool GameUIForm::BonusLevelHintShowing() const {
    eng::RectTransform* hint = bonusPlayHintText.Get();
    return hint && hint->GetSceneObject()->ActiveSelf() && hint->LocalScale().x > 0.0f;
}

void GameUIForm::BonusLevelHintFadeIn() {
    eng::RectTransform* hint = bonusPlayHintText.Get();
    if (!hint)
        return;
    // The fade out leaves the object inactive, so it has to be switched on again before it can be
    // seen growing.
    hint->GetSceneObject()->SetActive(true);
    hint->SetLocalScale({0, 0, 0});
    eng::TransformTweens::Scale(hint, 1.0f, 0.2f).SetDelay(0.2f).SetEase(eng::Ease::OutBack);
}

void GameUIForm::BonusLevelHintFadeOut() {
    eng::RectTransform* hint = bonusPlayHintText.Get();
    if (!hint)
        return;
    // Shrinking begins from full size whatever scale the hint had reached.
    hint->SetLocalScale({1, 1, 1});
    eng::Handle<eng::SceneObject> object = hint->GetSceneObject();
    // The object may be destroyed before the tween ends, so the callback holds a handle and checks
    // it.
    eng::TransformTweens::Scale(hint, 0.0f, 0.2f).SetEase(eng::Ease::InBack).OnComplete([object] {
        if (eng::SceneObject* o = object.Get())
            o->SetActive(false);
    });
}

// ---- Guide page --------------------------------------------------------------------------------

void GameUIForm::ShowGuidePage(int i) {
    eng::CanvasGroup* page = cg_guidePage.Get();
    if (!page)
        return;
    // The object is switched on and catches taps at once, while the page is still transparent. The
    // player cannot touch what lies under it during the 0.3 second fade.
    page->GetSceneObject()->SetActive(true);
    page->BlocksRaycasts = true;
    page->Alpha = 0;
    eng::UITweens::Fade(page, 1.0f, 0.3f);
    // Page 1 shows the background text and page 2 the pipe text; any other number shows neither.
    SetObjectActive(eng::Handle<eng::Transform>(bgGuideText ? bgGuideText->GetTransform() : nullptr), i == 1);
    SetObjectActive(eng::Handle<eng::Transform>(pipeGuideText ? pipeGuideText->GetTransform() : nullptr), i == 2);
    if (eng::Image* finger = guideFinger.Get()) {
        eng::Transform* t = finger->GetTransform();
        eng::Sequence s = eng::Sequence::Create().SetId(GuideFingerAnim);
        // The finger dips to 0.9 and returns twice, four steps of 0.2 seconds, then rests for a
        // second: one round takes 1.8 seconds. It repeats without end, so HideGuidePage has to end
        // it by its id.
        for (float scale : {0.9f, 1.0f, 0.9f, 1.0f})
            s.Append(eng::TransformTweens::Scale(t, scale, 0.2f).SetEase(eng::Ease::Linear));
        s.AppendInterval(1.0f);
        s.SetLoops(-1);
    }
}

void GameUIForm::HideGuidePage() {
    // Done before the page is checked, so the endless finger animation stops even when the page is
    // missing.
    eng::Tweens::Kill(GuideFingerAnim);
    eng::CanvasGroup* page = cg_guidePage.Get();
    if (!page)
        return;
    // Taps pass through as soon as hiding begins, not after the fade; the object itself goes off
    // when the fade is done.
    page->BlocksRaycasts = false;
    eng::Handle<eng::SceneObject> object = page->GetSceneObject();
    eng::UITweens::Fade(page, 0.0f, 0.3f).OnComplete([object] {
        if (eng::SceneObject* o = object.Get())
            o->SetActive(false);
    });
}

// ---- Board fades -------------------------------------------------------------------------------

namespace {

// Joins a fade of a group to the sequence's last step; a missing group adds nothing.
void JoinFade(eng::Sequence& s, const eng::Handle<eng::CanvasGroup>& g, float to, float duration) {
    if (eng::CanvasGroup* group = g.Get())
        s.Join(eng::UITweens::Fade(group, to, duration));
}

} // namespace

// Fades the board away and then runs the callback, where the caller may change the level. The top
// widgets that belong to the mode fade along with it.
void GameUIForm::GameUIFadeOut(GameMode mode, std::function<void()> callback) {
    // Both fades drive the same board, so the running one is ended before the next begins.
    fadeAnim.Kill(false);
    eng::CanvasGroup* board = cg_pipes.Get();
    // With no board there is nothing to animate, yet the callback still runs, at once. Callers
    // start the next level in it and would otherwise be stuck.
    if (!board) {
        if (callback)
            callback();
        return;
    }
    eng::Transform* t = board->GetTransform();
    eng::Sequence s = eng::Sequence::Create();
    // A challenge board slides out to the left by half the form's width, to x = -540 for a width
    // of 1080, and GameUIFadeIn brings the next one in from +540.
    if (mode == GameMode::ChallengeLevel) {
        float width = rectTransform ? rectTransform->GetRect().width : 1080.0f;
        s.Append(eng::UITweens::Fade(board, 0.0f, 0.5f).SetEase(eng::Ease::InBack));
        s.Join(eng::TransformTweens::Scale(t, 0.8f, 0.5f).SetEase(eng::Ease::InBack));
        s.Join(eng::TransformTweens::LocalMoveX(t, -0.5f * width, 0.5f).SetEase(eng::Ease::InBack));
    } else {
        s.Append(eng::UITweens::Fade(board, 0.0f, 0.3f));
        s.Join(eng::TransformTweens::Scale(t, 0.9f, 0.3f));
        s.Join(eng::TransformTweens::LocalMoveY(t, 100.0f, 0.3f));
        if (mode == GameMode::Normal) {
            JoinFade(s, cg_DailyChallenge, 0, 0.3f);
            JoinFade(s, cg_LevelText, 0, 0.3f);
            JoinFade(s, cg_Setting, 0, 0.3f);
        } else if (mode == GameMode::DogLevel) {
            JoinFade(s, cg_Back, 0, 0.3f);
        } else if (mode == GameMode::SpecialLevel) {
            JoinFade(s, cg_SPTitle, 0, 0.3f);
            JoinFade(s, cg_Back, 0, 0.3f);
        }
        // The pause comes before the callback, which therefore runs after 0.5 seconds, or after
        // 0.3 in a bonus level.
        if (mode != GameMode::BonusLevel)
            s.AppendInterval(0.2f);
    }
    s.AppendCallback([callback] {
        if (callback)
            callback();
    });
    fadeAnim = s;
    StopBlink();
}

// The counterpart of GameUIFadeOut: it brings the board from where the fade out left it back to
// full size and alpha.
void GameUIForm::GameUIFadeIn(GameMode mode) {
    fadeAnim.Kill(false);
    eng::CanvasGroup* board = cg_pipes.Get();
    if (!board)
        return;
    eng::Transform* t = board->GetTransform();
    eng::Sequence s = eng::Sequence::Create();
    // A group that the layout has just set to full alpha would have nothing left to fade, so it is
    // taken to zero before its tween.
    auto zero = [](const eng::Handle<eng::CanvasGroup>& g) {
        if (eng::CanvasGroup* group = g.Get())
            group->Alpha = 0;
    };
    if (mode == GameMode::ChallengeLevel) {
        float width = rectTransform ? rectTransform->GetRect().width : 1080.0f;
        // The start position must be set before the tween, which moves the board from its current
        // place to x = 0.
        t->SetLocalPosition({0.5f * width, 0, 0});
        s.Append(eng::UITweens::Fade(board, 1.0f, 0.5f).SetEase(eng::Ease::OutBack));
        s.Join(eng::TransformTweens::Scale(t, 1.0f, 0.5f).SetEase(eng::Ease::OutBack));
        s.Join(eng::TransformTweens::LocalMoveX(t, 0.0f, 0.5f).SetEase(eng::Ease::OutBack));
    } else {
        if (mode == GameMode::Normal) {
            zero(cg_DailyChallenge);
            zero(cg_LevelText);
            zero(cg_Setting);
            // A challenge fade out leaves the board half a width to the left, and the tweens below
            // move only y, so x is put back to the centre here. The height is kept, so that the
            // board glides from it.
            eng::Vector3 p = t->LocalPosition();
            t->SetLocalPosition({0, p.y, p.z});
        } else if (mode == GameMode::SpecialLevel) {
            zero(cg_Back);
            zero(cg_SPTitle);
        }
        s.Append(eng::UITweens::Fade(board, 1.0f, 0.3f));
        s.Join(eng::TransformTweens::Scale(t, 1.0f, 0.3f));
        // The board settles at y = 30, coming down from the 100 that the fade out raised it to.
        s.Join(eng::TransformTweens::LocalMoveY(t, 30.0f, 0.3f));
        if (mode == GameMode::Normal) {
            JoinFade(s, cg_DailyChallenge, 1, 0.3f);
            JoinFade(s, cg_LevelText, 1, 0.3f);
            JoinFade(s, cg_Setting, 1, 0.3f);
        } else if (mode == GameMode::DogLevel) {
            JoinFade(s, cg_Back, 1, 0.3f);
        } else if (mode == GameMode::SpecialLevel) {
            JoinFade(s, cg_SPTitle, 1, 0.3f);
            JoinFade(s, cg_Back, 1, 0.3f);
        }
        if (mode != GameMode::BonusLevel)
            s.AppendInterval(0.2f);
    }
    // Kept so that the next fade, in or out, can end this one if it is still running.
    fadeAnim = s;
    StopBlink();
}
