// The pet's guide and hint screens.
#include <string>

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UITweens.h"
#include "game/Data/UserData.h"
#include "game/GamePlay/BoardServices.h"
#include "game/Service/AchieveRequestType.h"
#include "game/Service/IAchievementService.h"
#include "game/Service/IAudioService.h"
#include "game/Service/IDataService.h"
#include "game/Service/IDogService.h"
#include "game/Service/IGameService.h"
#include "game/Service/ILocalizationService.h"
#include "game/UI/ScreenSteps.h"
#include "game/UI/UIForms/DogGuideUIForm.h"
#include "game/UI/UIForms/DogScreensKit.h"
#include "game/UI/UIForms/DogHintUIForm.h"
#include "packages/com.vortan.ui/Runtime/IUIManager.h"

namespace {

using eng::Ease;
using eng::TransformTweens;
using ScreenSteps::ScaleOf;
using ScreenSteps::ScaleTo;

// The service is looked up at each call, and without one the screens simply stay silent.
void Play(AudioClipEnum clip) {
    if (IAudioService* audio = FindMainService<IAudioService>())
        audio->PlaySE(clip, 0, 1);
}
std::string Localised(const std::string& key) {
    if (key.empty())
        return "";
    // Without a text service the key itself is shown, while an empty key gives an empty text.
    ILocalizationService* texts = FindMainService<ILocalizationService>();
    return texts ? texts->GetText(key) : key;
}
// Both screens count through here: the guide at the click on Next, the hint once its closing
// animation has finished.
void CountEnteredPetLevel() {
    if (IAchievementService* achievements = FindMainService<IAchievementService>())
        achievements->UpdateAchieveProgress(AchieveRequestType::enterDogLevel, 1);
}

} // namespace

// ---- The guide ---------------------------------------------------------------------------------

std::string DogGuideUIForm::TextKeyFor(const UserData& user) {
    // The order matters: a player who has seen neither guide gets the first one, not the daily
    // one. With both flags set the result is empty.
    if (!user.dogGuide)
        return "dog_guide";
    if (!user.dogGuideDaily)
        return "dog_guide_daily";
    return "";
}

void DogGuideUIForm::Awake() {
    FadeUIPanel::Awake();
    // The listener holds a handle, not a bare pointer, so a late click on a destroyed form does
    // nothing.
    eng::Handle<DogGuideUIForm> self = this;
    if (eng::Button* b = nextButton.Get())
        b->onClick.AddListener([self] {
            if (DogGuideUIForm* me = self.Get())
                me->OnNextClick();
        });
}

void DogGuideUIForm::OnDisable() {
    fadeInAnim.Kill(false);
    // The halo's turn is started by a callback and is no part of the fadeInAnim sequence, so it
    // must be stopped by itself.
    m_HaloTurn.Kill(false);
    FadeUIPanel::OnDisable();
}

void DogGuideUIForm::ApplyStartState() {
    fadeInAnim.Kill(false);
    m_HaloTurn.Kill(false);
    for (eng::Transform* t : {halo.Get(), dogBody.Get(), bubble1.Get(), bubble2.Get(), bone1.Get(), bone2.Get(), bone3.Get()})
        ScaleOf(t, 0);
    if (eng::Transform* h = halo.Get())
        h->SetLocalEulerAngles({0, 0, 0});
    for (eng::CanvasGroup* g : {textBack.Get(), hintText.Get()})
        if (g)
            g->Alpha = 0;
    if (eng::Text* t = dogText.Get())
        t->SetText("");
    if (eng::Button* b = nextButton.Get()) {
        ScaleOf(b, 0);
        // OnNextClick switches the button off, so each showing has to switch it on again.
        b->SetInteractable(true);
    }
    m_Leaving = false;
}

eng::Task<void> DogGuideUIForm::OnAnimationIn(eng::CancellationToken token) {
    // Every showing starts from the empty picture: a guide shown again on a later day, in the
    // same run, draws itself in as on the first.
    ApplyStartState();
    IDataService* data = FindMainService<IDataService>();
    const std::string text = data ? Localised(TextKeyFor(data->UserData())) : "";

    // The steps are inserted at fixed times counted from the start, not one after another, so a
    // part whose handle is empty drops out without shifting the others.
    eng::Sequence s = eng::Sequence::Create().SetTarget(eng::Handle<eng::Object>(GetSceneObject()));
    if (eng::Transform* body = dogBody.Get())
        s.Insert(0.2f, ScaleTo(body, 1, 0.6f, Ease::OutBack));
    eng::Handle<DogGuideUIForm> self = this;
    s.InsertCallback(0.5f, [self] {
        DogGuideUIForm* me = self.Get();
        if (!me || !me->halo)
            return;
        // 720 degrees in 36 seconds is a steady 20 degrees a second. The turn begins at 0.5, while
        // the halo still has scale 0, so it is already moving when it grows at 0.8.
        me->m_HaloTurn = TransformTweens::LocalRotateZ(me->halo.Get(), 720.0f, 36.0f, eng::RotateMode::FastBeyond360)
                             .SetEase(Ease::Linear);
    });
    s.InsertCallback(0.8f, [] {
        Play(AudioClipEnum::sfx_dogBarking_wang);
        Play(AudioClipEnum::sfx_dog_fadeout);
    });
    if (eng::Transform* h = halo.Get())
        s.Insert(0.8f, ScaleTo(h, 1, 0.6f, Ease::OutBack));
    if (eng::Transform* b = bubble1.Get())
        s.Insert(0.8f, ScaleTo(b, 1, 0.4f, Ease::OutBack));
    if (eng::Transform* b = bubble2.Get())
        s.Insert(1.2f, ScaleTo(b, 1, 0.4f, Ease::OutBack));
    // The bones come 0.2 seconds apart and each takes 0.2 to grow, so one lands as the next
    // begins. Their final sizes fall from 0.8 to 0.6.
    const float boneAt[3] = {1.6f, 1.8f, 2.0f};
    const float boneTo[3] = {0.8f, 0.7f, 0.6f};
    eng::Transform* bones[3] = {bone1.Get(), bone2.Get(), bone3.Get()};
    for (int i = 0; i < 3; ++i)
        if (bones[i])
            s.Insert(boneAt[i], ScaleTo(bones[i], boneTo[i], 0.2f, Ease::OutBack));
    s.InsertCallback(2.2f, [] { Play(AudioClipEnum::sfx_dogBarking_wuwu); });
    if (eng::CanvasGroup* g = textBack.Get())
        s.Insert(2.2f, eng::UITweens::Fade(g, 1, 0.6f));
    // The steps hand over to each other: the text's background has faded in by 2.8, the typing
    // lasts until 3.8, Next grows until 4.3, and then the hint fades in. A changed duration needs
    // the later start times moved too.
    if (eng::Text* t = dogText.Get())
        s.Insert(2.8f, eng::UITweens::TypeText(t, text, 1.0f, true));
    if (eng::Button* b = nextButton.Get())
        s.Insert(3.8f, ScaleTo(b->GetTransform(), 1, 0.5f, Ease::OutBack));
    if (eng::CanvasGroup* g = hintText.Get())
        s.Insert(4.3f, eng::UITweens::Fade(g, 1, 0.5f));
    // Kept so that OnDisable or a new showing can stop it. The sequence is not awaited; the task
    // ends with the panel's own fade.
    fadeInAnim = s;
    co_await FadeUIPanel::OnAnimationIn(token);
}

void DogGuideUIForm::OnNextClick() {
    // The screen closes at once; a second tap on its way out starts nothing more.
    if (m_Leaving)
        return;
    m_Leaving = true;
    if (eng::Button* b = nextButton.Get())
        b->SetInteractable(false);
    Play(AudioClipEnum::sfx_button_click_2);
    if (IGameService* game = FindMainService<IGameService>())
        game->StartLevel(GameMode::DogLevel);
    IDogService* dog = FindMainService<IDogService>();
    if (dog)
        dog->DogFadeIn();
    if (IDataService* data = FindMainService<IDataService>()) {
        UserData& user = data->UserData();
        // The flag is read before it is set, so LoadFirstSpeak is called only for the very first
        // guide.
        if (!user.dogGuide) {
            if (dog)
                dog->LoadFirstSpeak();
            user.dogGuide = true;
        }
        // Set after the first guide as well, so that one also stands for the day's guide and
        // TextKeyFor then returns an empty key.
        user.dogGuideDaily = true;
    }
    CountEnteredPetLevel();
    if (Vortan::UI::IUIManager* ui = UI())
        ui->Back(false);
}

// ---- The hint ----------------------------------------------------------------------------------

int DogHintUIForm::ProgressFor(int dogLevel) {
    // Adding 3 before the second remainder keeps m in 0 to 2 even for a negative level, where C++
    // would give a negative remainder. Levels 1, 2 and 3 give m of 1, 2 and 0, and so progress 0,
    // 1 and 2; level 4 starts again at 0.
    const int m = ((dogLevel % 3) + 3) % 3;
    return m == 0 ? 2 : m - 1;
}

void DogHintUIForm::Awake() {
    FadeUIPanel::Awake();
    eng::Handle<DogHintUIForm> self = this;
    if (eng::Button* b = nextButton.Get())
        b->onClick.AddListener([self] {
            if (DogHintUIForm* me = self.Get())
                me->OnNextClick();
        });
}

void DogHintUIForm::OnDisable() {
    haloAnim.Kill(false);
    fadeInAnim.Kill(false);
    fadeOutAnim.Kill(false);
    FadeUIPanel::OnDisable();
}

void DogHintUIForm::ApplyStartState() {
    IDataService* data = FindMainService<IDataService>();
    // Without a data service the hint is drawn as for level 1, which means progress 0.
    const int progress = ProgressFor(data ? data->UserData().dogLevel : 1);
    // The unlit colour has alpha 0, so a bone not yet earned is invisible, not just dark.
    const eng::Color lit{1, 1, 1, 1}, unlit{0, 0, 0, 0};
    if (eng::Image* b = bone1.Get())
        b->SetColor(progress >= 1 ? lit : unlit);
    if (eng::Image* b = bone2.Get())
        b->SetColor(progress >= 2 ? lit : unlit);
    if (eng::Image* b = bone3.Get())
        b->SetColor(progress >= 3 ? lit : unlit);
    ScaleOf(dogThinking.Get(), 0);
    ScaleOf(halo.Get(), 0);
    if (eng::CanvasGroup* g = textArea.Get())
        g->Alpha = 0;
    if (eng::Text* t = speakText.Get())
        t->SetText("");
    if (eng::Button* b = nextButton.Get()) {
        ScaleOf(b, 0);
        b->SetInteractable(true);
    }
    if (eng::Transform* bar = slider.Get()) {
        // An earlier showing may have been cut off with the bar lowered and doubled, so its place
        // and scale are both put back.
        bar->SetLocalPosition(sliderOriginPos);
        ScaleOf(bar, 1);
    }
    // Both fills follow the same progress: at 2 the first is filled to 0.68 and the second is 180
    // wide, with its height kept.
    if (eng::Image* fill = sliderFill1.Get())
        fill->SetFillAmount(progress * 0.34f);
    if (eng::RectTransform* fill = sliderFill2.Get())
        fill->SetSizeDelta({progress * 90.0f, fill->SizeDelta().y});
}

eng::Task<void> DogHintUIForm::OnAnimationIn(eng::CancellationToken token) {
    // All three animations are stopped before the start state is applied; one still running would
    // write over it.
    haloAnim.Kill(false);
    fadeInAnim.Kill(false);
    fadeOutAnim.Kill(false);
    ApplyStartState();
    const std::string text = Localised("dog_hint");
    if (eng::Transform* h = halo.Get())
        haloAnim = DogScreensKit::Spin(h);
    eng::Sequence s = eng::Sequence::Create().SetTarget(eng::Handle<eng::Object>(GetSceneObject()));
    s.InsertCallback(0.3f, [] { Play(AudioClipEnum::sfx_dogBarking_wuwu); });
    if (eng::Transform* bar = slider.Get()) {
        // The target is counted from the stored origin, not from where the bar is now, so repeated
        // showings never drift further down.
        s.Insert(0.3f, TransformTweens::LocalMove(bar, sliderOriginPos - eng::Vector3{0, 200, 0}, 0.5f));
        s.Insert(0.3f, ScaleTo(bar, 2, 0.8f, Ease::OutBack));
    }
    for (eng::Transform* t : {halo.Get(), dogThinking.Get()})
        if (t)
            s.Insert(0.3f, ScaleTo(t, 1, 0.5f, Ease::OutBack));
    if (eng::CanvasGroup* g = textArea.Get())
        s.Insert(1.1f, eng::UITweens::Fade(g, 1, 0.5f));
    // The typing starts when the text area has faded in at 1.6 and takes 0.8 seconds, which ends
    // it at 2.4, just as Next begins to grow.
    if (eng::Text* t = speakText.Get())
        s.Insert(1.6f, eng::UITweens::TypeText(t, text, 0.8f, true));
    if (eng::Button* b = nextButton.Get())
        s.Insert(2.4f, ScaleTo(b->GetTransform(), 1, 0.5f, Ease::OutBack));
    fadeInAnim = s;
    co_await FadeUIPanel::OnAnimationIn(token);
}

void DogHintUIForm::OnNextClick() {
    eng::Button* next = nextButton.Get();
    // A switched-off button or a running exit means Next was already taken. The second test also
    // holds when the button's handle is empty.
    if ((next && !next->Interactable()) || fadeOutAnim.IsAlive())
        return;
    if (next)
        next->SetInteractable(false);
    Play(AudioClipEnum::sfx_button_click_2);
    // Next can be tapped while it is still growing, so the entry is stopped first; otherwise both
    // sequences would scale the same objects.
    fadeInAnim.Kill(false);
    eng::Sequence s = eng::Sequence::Create().SetTarget(eng::Handle<eng::Object>(GetSceneObject()));
    for (eng::Transform* t : {halo.Get(), dogThinking.Get(), next ? next->GetTransform() : nullptr})
        if (t)
            s.Insert(0, ScaleTo(t, 0, 0.5f, Ease::InBack));
    if (eng::CanvasGroup* g = textArea.Get())
        s.Insert(0, eng::UITweens::Fade(g, 0, 0.5f));
    if (eng::Transform* bar = slider.Get()) {
        // The bar goes back to its origin and to scale 1 while the rest shrinks and fades. Every
        // step starts at 0 and lasts 0.5 seconds, so the screen leaves half a second after the
        // click.
        s.Insert(0, TransformTweens::LocalMove(bar, sliderOriginPos, 0.5f).SetEase(Ease::InOutBack));
        s.Insert(0, ScaleTo(bar, 1, 0.5f, Ease::InOutBack));
    }
    eng::Handle<DogHintUIForm> self = this;
    // Counting and closing wait for the end of the exit, so the player sees it in full. The handle
    // covers a form destroyed in the meantime.
    s.OnComplete([self] {
        DogHintUIForm* me = self.Get();
        if (!me)
            return;
        CountEnteredPetLevel();
        if (Vortan::UI::IUIManager* ui = me->UI())
            ui->Back(true);
    });
    // Storing the sequence is what lets the test at the top of this method see a running exit, and
    // lets OnDisable stop it.
    fadeOutAnim = s;
}
