// The two small screens around the special levels: the announcement and the quit question.
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UITweens.h"
#include "game/ChallengeLevel/ChallengeLevelCountDownCtrl.h"
#include "game/ChallengeLevel/ChallengeLevelProgressCtrl.h"
#include "game/Data/SpecialLevelProgressData.h"
#include "game/Data/UserData.h"
#include "game/GamePlay/BoardServices.h"
#include "game/Handler/SaveHandler.h"
#include "game/Service/IAudioService.h"
#include "game/Service/ICountDownService.h"
#include "game/Service/IDataService.h"
#include "game/Service/IDogService.h"
#include "game/Service/IGameService.h"
#include "game/UI/ScreenSteps.h"
#include "game/UI/UIForms/GameUIForm.h"
#include "game/UI/UIForms/SpecialLevelHintUIForm.h"
#include "game/UI/UIForms/SpecialLevelQuitUIForm.h"
#include "game/UI/UIManagerExtension.h"
#include "packages/com.vortan.ui/Runtime/IUIManager.h"

using ScreenSteps::ScaleOf;
using ScreenSteps::ScaleTo;

namespace {

} // namespace

// ---- The announcement --------------------------------------------------------------------------

void SpecialLevelHintUIForm::Awake() {
    // Each of these services may be absent, so the methods below test the pointer before they use
    // it.
    dataService = FindMainService<IDataService>();
    audioService = FindMainService<IAudioService>();
    gameService = FindMainService<IGameService>();
    FadeUIPanel::Awake();
    // The listeners hold a handle, not `this`, so a click that arrives after the form is gone
    // finds nothing and does nothing.
    eng::Handle<SpecialLevelHintUIForm> self = this;
    if (eng::Button* b = continueBtn.Get())
        b->onClick.AddListener([self] {
            if (SpecialLevelHintUIForm* me = self.Get())
                me->OnContinueBtnClicked();
        });
    if (eng::Button* b = skipBtn.Get())
        b->onClick.AddListener([self] {
            if (SpecialLevelHintUIForm* me = self.Get())
                me->OnSkipBtnClicked();
        });
}

// Finds the first unfinished level by walking on from the number stored in the user data, and
// stores the result so that the next call starts there. With 3 stored, levels 3 and 4 finished and
// 5 not, it returns 5. Without a data service it returns 1.
int SpecialLevelHintUIForm::GetNextUnlockSpecialLevel() {
    if (!dataService)
        return 1;
    UserData& user = dataService->UserData();
    int n = user.lastUnlockSpecialLevel;
    const int last = SpecialLevelProgressData::SpecialLevelNum;
    // The walk below can end on last + 1. That value is then stored, and later calls return it
    // unchanged from here.
    if (n > last)
        return n;
    // Levels count from 1 and the list from 0, so a stored 0 would make n - 1 wrap to a huge
    // index.
    n = std::max(n, 1);
    const auto& list = dataService->SpecialLevelProgressData().specialLevelProgresses;
    // The size check comes before the access, so a list shorter than the number of levels ends the
    // walk at its first missing entry.
    while (n <= last && static_cast<size_t>(n) <= list.size() && list[static_cast<size_t>(n - 1)].isFinished)
        ++n;
    user.lastUnlockSpecialLevel = n;
    return n;
}

// Puts the icon 20 to the right of the words, taking both as centred on the same point. Words 400
// wide and an icon of 80 give x = 200 + 40 + 20 = 260. The icon's y is kept.
void SpecialLevelHintUIForm::PlaceBeside(eng::Text* text, eng::Image* icon) {
    if (!text || !icon)
        return;
    auto* rect = eng::RectTransform::Of(text->GetTransform());
    // The rebuild has to come first, or the width read next could still be the one from before the
    // last layout change.
    if (rect)
        eng::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    const float box = rect ? rect->GetRect().width : 0.0f;
    // Wrapped text is no wider than its box, though its preferred width may be: with a box of 760
    // and a preferred width of 900, 760 is used. A box without width sets no limit.
    const float words = box > 0 ? std::min(text->PreferredWidth(), box) : text->PreferredWidth();
    auto* iconRect = eng::RectTransform::Of(icon->GetTransform());
    const float iconWidth = iconRect ? iconRect->GetRect().width : 0.0f;
    eng::Vector3 at = icon->GetTransform()->LocalPosition();
    icon->GetTransform()->SetLocalPosition({words / 2 + iconWidth / 2 + 20, at.y, 0});
}

// True only when both buttons exist and both accept clicks; one that is missing or off makes it
// false.
bool SpecialLevelHintUIForm::ButtonsLive() const {
    const eng::Button* c = continueBtn.Get();
    const eng::Button* s = skipBtn.Get();
    return c && s && c->IsInteractable() && s->IsInteractable();
}

void SpecialLevelHintUIForm::SetButtons(bool live) {
    for (eng::Button* b : {continueBtn.Get(), skipBtn.Get()})
        if (b)
            b->SetInteractable(live);
}

// Sets the parts to the first frame of the entry. The form can be shown again, so this also undoes
// what Leave did: the middle group may have been left at scale 2 and alpha 0, and the buttons at
// scale 0.
void SpecialLevelHintUIForm::Prepare() {
    if (eng::CanvasGroup* g = middleImageCg.Get()) {
        g->Alpha = 1;
        ScaleOf(g, 1);
    }
    if (eng::Image* m = mainImage.Get()) {
        // Both have the same parent in the template, so the local position can be copied as it is.
        if (eng::RectTransform* rest = startPos.Get())
            m->GetTransform()->SetLocalPosition(rest->LocalPosition());
        ScaleOf(m, 0);
        m->SetColor({1, 1, 1, 0.3f});
    }
    if (eng::Image* r = road.Get()) {
        r->SetColor({1, 1, 1, 0.3f});
        r->SetFillAmount(0);
    }
    for (eng::Image* i : {subImage1.Get(), subImage2.Get(), subImage3.Get(), star1.Get(), star2.Get(), star3.Get(), star4.Get()})
        ScaleOf(i, 0);
    if (eng::CanvasGroup* d = descriptionCg.Get())
        d->Alpha = 0;
    // The width of the words depends on the language, so the icons are placed at each showing and
    // not in the template. Their y is left alone, since the gift's hop moves it.
    PlaceBeside(moreCoinText.Get(), moreCoinImage.Get());
    PlaceBeside(giftText.Get(), giftImage.Get());
    if (eng::Animation* jump = giftAnimation.Get())
        jump->Play("giftJump");
    ScaleOf(continueBtnRect.Get(), 0);
    // This button stands at full size from the start and only its word fades in; it takes no
    // clicks until the entry is over.
    ScaleOf(skipBtnRect.Get(), 1);
    if (eng::Text* t = skipBtnText.Get())
        t->SetColor({1, 1, 1, 0});
    SetButtons(false);
}

eng::Task<void> SpecialLevelHintUIForm::OnAnimationIn(eng::CancellationToken token) {
    m_Leaving = false;
    // Ends what an earlier showing may have left running before Prepare resets the parts;
    // otherwise old tweens could write over the starting values.
    entrySq.Kill(false);
    eng::Tweens::Kill(FlowId);
    Prepare();
    if (audioService)
        audioService->PlaySE(AudioClipEnum::sfx_special_hintPage, 0, 1);

    eng::Sequence s = eng::Sequence::Create().SetTarget(eng::Handle<eng::Object>(GetSceneObject()));
    eng::Handle<eng::Animator> animator = middleImageAnimator;
    // The glow clip lasts 1.6 s, so it ends at 1.9. The sequence ends at 2.3 with the fade of the
    // Skip text, and only then does OnComplete switch the animator off.
    s.InsertCallback(0.3f, [animator] {
        if (eng::Animator* a = animator.Get()) {
            a->SetEnabled(true);
            a->Play("UIFadeIn");
        }
    });
    if (eng::Image* m = mainImage.Get()) {
        s.Insert(0.3f, ScaleTo(m, 1.2f, 0.9f, eng::Ease::Linear));
        s.Insert(0.3f, eng::UITweens::Fade(m, 1, 1.0f));
    }
    if (eng::Image* r = road.Get()) {
        s.Insert(0.4f, eng::UITweens::FillAmount(r, 1, 1.2f));
        s.Insert(0.5f, eng::UITweens::Fade(r, 1, 1.0f));
    }
    // Each entry holds the image, its start time and its final scale: star1 starts at 0.5 s and
    // grows to 0.3, subImage1 starts at 0.8 s and grows to 1.0. Each pop takes 0.3 s, so the last
    // one ends at 1.4.
    const std::pair<eng::Image*, std::pair<float, float>> pops[] = {
        {star1.Get(), {0.5f, 0.3f}}, {star2.Get(), {0.6f, 0.5f}},     {star3.Get(), {0.7f, 0.7f}},
        {subImage1.Get(), {0.8f, 1.0f}}, {star4.Get(), {0.9f, 1.0f}}, {subImage2.Get(), {1.0f, 0.9f}},
        {subImage3.Get(), {1.1f, 0.7f}}};
    for (const auto& [image, when] : pops)
        if (image)
            s.Insert(when.first, ScaleTo(image, when.second, 0.3f, eng::Ease::OutBack));
    if (eng::CanvasGroup* d = descriptionCg.Get())
        s.Insert(1.4f, eng::UITweens::Fade(d, 1, 0.3f));
    if (eng::RectTransform* c = continueBtnRect.Get())
        s.Insert(1.5f, ScaleTo(c, 1, 0.3f, eng::Ease::OutBack));
    if (eng::Text* t = skipBtnText.Get())
        s.Insert(2.0f, eng::UITweens::Fade(t, 1, 0.3f));
    eng::Handle<SpecialLevelHintUIForm> self = this;
    s.OnComplete([self] {
        // The buttons come alive only here, so a click cannot start Leave while the entry still
        // moves the same parts.
        SpecialLevelHintUIForm* me = self.Get();
        if (!me || me->m_Leaving)
            return;
        if (eng::Animator* a = me->middleImageAnimator.Get())
            a->SetEnabled(false);
        me->SetButtons(true);
        me->StartFloating();
    });
    entrySq = s;
    // The base's fade runs alongside the sequence, which is not awaited. The end of this task
    // therefore does not mean that the buttons are live.
    co_await FadeUIPanel::OnAnimationIn(token);
}

// Makes the pictures bob 10 units up and back, 2 s each way, without end; the delays of 0 to 1.5 s
// spread them out. Each resting position is recorded first, so that Leave can put the picture back
// there.
void SpecialLevelHintUIForm::StartFloating() {
    m_Rests.clear();
    const std::pair<eng::Image*, float> loops[] = {{star1.Get(), 0.0f},     {star2.Get(), 0.5f},     {star3.Get(), 1.0f},
                                                   {star4.Get(), 1.5f},     {subImage1.Get(), 0.0f}, {subImage2.Get(), 0.5f},
                                                   {subImage3.Get(), 1.0f}, {mainImage.Get(), 1.0f}};
    for (const auto& [image, delay] : loops) {
        if (!image)
            continue;
        eng::Transform* t = image->GetTransform();
        const eng::Vector3 rest = t->LocalPosition();
        m_Rests.emplace_back(t, rest);
        // The wait and the loop it starts carry the same id, so one Kill of FlowId stops both the
        // loops that run and those that have not begun.
        eng::Sequence wait = eng::Sequence::Create().SetId(FlowId).SetTarget(eng::Handle<eng::Object>(t));
        eng::Handle<eng::Transform> target = t;
        wait.InsertCallback(delay, [target, rest] {
            eng::Transform* tr = target.Get();
            if (!tr)
                return;
            eng::Sequence f = eng::Sequence::Create().SetId(FlowId).SetTarget(eng::Handle<eng::Object>(tr));
            f.Append(eng::TransformTweens::LocalMoveY(tr, rest.y + 10, 2.0f).SetEase(eng::Ease::InOutSine));
            f.Append(eng::TransformTweens::LocalMoveY(tr, rest.y, 2.0f).SetEase(eng::Ease::InOutSine));
            f.SetLoops(-1, eng::LoopType::Restart);
        });
    }
}

void SpecialLevelHintUIForm::OnContinueBtnClicked() {
    // Leave sets this flag at once, so a second click, or one on the other button, has no effect
    // until the next showing clears it.
    if (m_Leaving)
        return;
    Leave(false);
    // The save comes before the special level's number is set and the level started, so it is made
    // while the earlier level is still the one in play.
    if (gameService)
        gameService->SaveHandler().Save();
    // StartLevel is told only the mode here, so the number has to be in the user data before that
    // call.
    if (dataService)
        dataService->UserData().specialLevel = GetNextUnlockSpecialLevel();
    if (gameService)
        gameService->StartLevel(GameMode::SpecialLevel);
}

void SpecialLevelHintUIForm::OnSkipBtnClicked() {
    // Nothing is saved or started: the normal level already on the board stays.
    if (!m_Leaving)
        Leave(true);
}

// Plays the exit and closes the form at its end. Both ways out share the shrinking buttons and the
// fading description. Skip then shrinks three pictures, done at 0.8 s, while Continue enlarges and
// fades the middle group, done at 1.0 s.
void SpecialLevelHintUIForm::Leave(bool skip) {
    m_Leaving = true;
    SetButtons(false);
    if (audioService)
        audioService->FadeOutAudio(AudioClipEnum::sfx_special_bgm2, 0.1f);
    const std::string id = skip ? "SpecialLevelHintSkipAnim" : "SpecialLevelHintContinueAnim";
    eng::Sequence s = eng::Sequence::Create().SetId(id).SetTarget(eng::Handle<eng::Object>(GetSceneObject()));
    s.InsertCallback(0, [] { eng::Tweens::Kill("buttonClickAnim"); });
    if (eng::RectTransform* r = skipBtnRect.Get())
        s.Insert(0, ScaleTo(r, 0, 0.3f, eng::Ease::InBack));
    if (eng::RectTransform* r = continueBtnRect.Get())
        s.Insert(0.1f, ScaleTo(r, 0, 0.3f, eng::Ease::InBack));
    if (eng::CanvasGroup* d = descriptionCg.Get())
        s.Insert(0.2f, eng::UITweens::Fade(d, 0, 0.3f));
    if (skip) {
        // The pictures shrink away one after another.
        const std::pair<eng::Image*, float> shrink[] = {{subImage3.Get(), 0.3f}, {subImage2.Get(), 0.4f}, {subImage1.Get(), 0.5f}};
        for (const auto& [image, at] : shrink)
            if (image)
                s.Insert(at, ScaleTo(image, 0, 0.3f, eng::Ease::InBack));
    } else if (eng::CanvasGroup* m = middleImageCg.Get()) {
        // The picture swells into the level.
        s.Insert(0.5f, eng::TransformTweens::Scale(m->GetTransform(), 2.0f, 0.5f));
        s.Insert(0.5f, eng::UITweens::Fade(m, 0, 0.5f));
    }
    eng::Handle<SpecialLevelHintUIForm> self = this;
    // The bobbing stops only now, and the pictures return to their recorded places. Without that,
    // the next StartFloating would take a star caught 7 above its rest as resting there, and it
    // would creep upwards from showing to showing.
    s.InsertCallback(ExitSeconds, [self] {
        SpecialLevelHintUIForm* me = self.Get();
        if (!me)
            return;
        eng::Tweens::Kill(FlowId);
        for (auto& [t, rest] : me->m_Rests)
            if (eng::Transform* tr = t.Get())
                tr->SetLocalPosition(rest);
        if (Vortan::UI::IUIManager* ui = me->UI())
            ui->Back(false);
    });
    // The lock is given the id of the sequence above, so the string is made once and used for
    // both.
    UIManagerExtension::LockWhileAnim(UI(), id);
}

// ---- The quit question -------------------------------------------------------------------------

void SpecialLevelQuitUIForm::Awake() {
    gameService = FindMainService<IGameService>();
    dogService = FindMainService<IDogService>();
    countDownService = FindMainService<ICountDownService>();
    PopUIPanel::Awake();
    eng::Handle<SpecialLevelQuitUIForm> self = this;
    if (eng::Button* b = quitBtn.Get())
        b->onClick.AddListener([self] {
            if (SpecialLevelQuitUIForm* me = self.Get())
                me->OnQuitClicked();
        });
}

eng::Task<void> SpecialLevelQuitUIForm::OnAnimationIn(eng::CancellationToken token) {
    // The pop-up can be shown again, so the answer and both buttons are reset each time, before
    // the base's animation begins.
    m_Answered = false;
    for (eng::Button* b : {quitBtn.Get(), btnBack.Get()})
        if (b)
            b->SetInteractable(true);
    co_await PopUIPanel::OnAnimationIn(token);
}

// The one gate for both answers; it also refuses while the pop-up is not shown. The flag is needed
// besides the buttons because the back key does not go through a button.
bool SpecialLevelQuitUIForm::Answer() {
    if (m_Answered || !IsShow())
        return false;
    m_Answered = true;
    for (eng::Button* b : {quitBtn.Get(), btnBack.Get()})
        if (b)
            b->SetInteractable(false);
    return true;
}

// Once Quit has been pressed, a late back press stops here and does not reach the base.
void SpecialLevelQuitUIForm::OnBackClick() {
    if (Answer())
        PopUIPanel::OnBackClick();
}

void SpecialLevelQuitUIForm::OnQuitClicked() {
    if (!Answer())
        return;
    Vortan::UI::IUIManager* ui = UI();
    if (ui)
        ui->Back(false);
    // Without a UI manager or a game screen this is null. The steps that need the screen are then
    // skipped, but the normal level is still started.
    GameUIForm* game = ui ? ui->GetUI<GameUIForm>() : nullptr;
    // The service's watches and the two controls on the game screen are ended separately. A
    // special level skips the whole block.
    if (gameService && gameService->GameMode() == GameMode::ChallengeLevel) {
        if (countDownService)
            for (const char* id : {"ChallengeLevel", "ChallengeLevelScene"})
                countDownService->StopAndRemoveWatch(id);
        if (game) {
            if (ChallengeLevelCountDownCtrl* clock = game->challengeLevelCountDownCtrl.Get())
                clock->CloseCountDown();
            if (ChallengeLevelProgressCtrl* bar = game->challengeLevelProgressCtrl.Get())
                bar->CloseCountDown();
        }
    }
    // Copied to locals so that the step below does not capture the pop-up, which is already
    // closing when it runs. The screen is held by handle and looked up again, because the fade
    // takes time.
    IGameService* gs = gameService;
    IDogService* dog = dogService;
    eng::Handle<GameUIForm> screen = game;
    // The normal level is started before the screen and the dog fade in, so they come back with
    // the new level in place.
    auto home = [gs, dog, screen] {
        if (gs)
            gs->StartLevel(GameMode::Normal);
        if (GameUIForm* g = screen.Get())
            g->GameUIFadeIn(GameMode::Normal);
        if (dog)
            dog->DogFadeIn();
    };
    // With a screen, the step is handed to the fade-out to run; with none to fade, it runs at
    // once.
    if (game)
        game->GameUIFadeOut(GameMode::SpecialLevel, home);
    else
        home();
}
