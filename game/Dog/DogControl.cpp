/*
 * Drives one pet view from three sides: the frame update, the button, and the event at the end of
 * the wake-up clip. Awake fetches the services, fills handles the template left unset and
 * registers the view with the pet service, which then calls the speech and animation methods.
 * Speech runs through the single sequence speakTextAnim: a new line, a tap or the view's
 * destruction kills the old one, and the kill callback empties both the text and the remembered
 * key. The bubble's picture is derived from the text in Update, so clearing the text is enough to
 * hide it.
 */
#include "game/Dog/DogControl.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/fx/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "game/Data/LanguageEnum.h"
#include "game/GamePlay/BoardServices.h"
#include "game/Service/IDataService.h"
#include "game/Service/DogService.h"
#include "game/Service/ILocalizationService.h"
#include "game/TextEffect/GradientText.h"

void DogControl::Awake() {
    dataService = FindMainService<IDataService>();
    localizationService = FindMainService<ILocalizationService>();
    dogService = FindMainService<IDogService>();
    // A handle set by the template wins; the lookup on the view's own object is only a fallback.
    if (!btn)
        btn = GetComponent<eng::Button>();
    if (eng::Button* b = btn.Get())
        b->onClick.AddListener([this] { OnDogBtnClick(); });
    if (!animator)
        animator = GetComponent<eng::Animator>();
    if (eng::Animator* a = animator.Get())
        a->SetEventHandler("AwakeEnd", [this] { AwakeEnd(); });
    if (dogService)
        dogService->RegisterDogController(this);
    dogMoveCounter = dogMoveInterval;
}

void DogControl::OnEnable() { PlayDefaultAnim(); }

void DogControl::Update() {
    if (eng::Image* picture = bubble.Get()) {
        const eng::Text* text = dogText.Get();
        picture->SetEnabled(text && !text->GetText().empty());
    }
    // The fidget: only the content pet, and only from its resting state.
    if (!dogService || dogService->dogState() != DogState::Normal)
        return;
    // Once below zero the counter stays there until a fidget starts, so a pet that was busy when
    // the 20 s ran out fidgets on the first frame it is back in "Default". Time in another pet
    // state is not counted, because the method has returned by then.
    if (dogMoveCounter >= 0) {
        dogMoveCounter -= eng::Time::DeltaTime();
        return;
    }
    eng::Animator* a = animator.Get();
    if (!a || a->CurrentStateName() != "Default")
        return;
    // The names must match the triggers move1 to move4 that DogViews::AddClips gives to the
    // transitions out of "Default".
    a->SetTrigger("move" + std::to_string(eng::Random::Default().Range(1, 5)));
    dogMoveCounter = dogMoveInterval;
}

void DogControl::OnDestroy() {
    // The sequence's kill callback captures this view, so it has to run while the view still
    // exists.
    KillBubble();
    // A view destroyed with its screen must not stay registered.
    if (auto* service = dynamic_cast<DogService*>(dogService))
        service->ForgetDogController(this);
}

// ---- The bubble ---------------------------------------------------------------------------------

std::pair<eng::Color, eng::Color> DogControl::BubbleColors(int backgroundId) {
    if (backgroundId == 9 || backgroundId == 11)
        return {{1, 0.2961274f, 0, 1}, {1, 0.2961274f, 0, 1}};
    return {{1, 0.8901961f, 0.6745098f, 1}, {1, 0.5372549f, 0, 1}};
}

// A line of 20 visible characters takes 20 * 0.06 = 1.2 s; an Arabic line takes 0.25 s whatever
// its length.
float DogControl::TypingTime(const std::string& text, bool arabic) {
    if (arabic)
        return arabicTypeTime;
    // Characters as the player sees them: code points, tags left out.
    return charTypeTime * static_cast<float>(eng::Text::VisibleLength(text));
}

bool DogControl::ShowSpeakText(const std::string& key) {
    eng::Text* text = dogText.Get();
    if (!text || !text->IsEnabled() || !text->GetSceneObject()->ActiveInHierarchy())
        return false;
    // The colours are looked up on each call, which is how UpdateSpeakText picks up a newly chosen
    // background. Without a data service the id is 0, which gives the light pair.
    if (auto* gradient = text->GetSceneObject()->GetComponent<GradientText>()) {
        const int background = dataService ? dataService->ShopData().CurrentBackgroundID() : 0;
        std::tie(gradient->topColor, gradient->bottomColor) = BubbleColors(background);
    }
    std::string line = localizationService ? localizationService->GetText(key) : key;
    // The size at which the whole line fits the bubble, kept while it types in.
    text->FontSize = bubbleFontSize;
    // The order matters: the full line must be in place with BestFit on before DrawnFontSize is
    // read. BestFit then goes off, or the size would be fitted anew to each partial text while
    // typing. The base size is restored first because the previous line may have left a smaller
    // one.
    text->BestFit = true;
    text->SetText(line);
    text->FontSize = text->DrawnFontSize();
    text->BestFit = false;
    text->SetText("");
    const bool arabic = dataService && dataService->SettingsData().CurrentLanguage == LanguageEnum::Arabic;
    const float typing = TypingTime(line, arabic);
    // The old line's callback clears dogLastTextKey, so this must come before the new key is
    // stored at the end. The typing time is already taken, as the line is moved into the tween
    // below.
    KillBubble();
    // The callback holds a handle, not the raw pointer, because the text may be destroyed before
    // the sequence is killed.
    eng::Handle<eng::Text> target(text);
    speakTextAnim = eng::Sequence::Create()
                        .Append(eng::UITweens::TypeText(text, std::move(line), typing, true))
                        .AppendInterval(textDisplayTime)
                        .SetTarget(eng::Handle<eng::Object>(GetSceneObject()))
                        .OnKill([this, target] {
                            if (eng::Text* t = target.Get())
                                t->SetText("");
                            dogLastTextKey.clear();
                        });
    // A line never cuts the wake-up short: its end is what wakes the pet.
    if (eng::Animator* a = animator.Get(); !a || !a->IsInState("WakeUp"))
        Play("Interact");
    dogLastTextKey = key;
    return true;
}

void DogControl::UpdateSpeakText() {
    // The copy is needed: ShowSpeakText takes a reference, and its KillBubble clears
    // dogLastTextKey before the key is stored again.
    if (!dogLastTextKey.empty())
        ShowSpeakText(std::string(dogLastTextKey));
}

void DogControl::KillBubble() {
    if (speakTextAnim.IsAlive())
        speakTextAnim.Kill();
    speakTextAnim = {};
}

// ---- Animations and taps ------------------------------------------------------------------------

void DogControl::Play(const char* state) {
    if (eng::Animator* a = animator.Get())
        a->Play(state);
}

void DogControl::PlayDefaultAnim() { Play("Base Layer.Default"); }
void DogControl::PlayFadeInAnim() { Play("Base Layer.FadeIn"); }
void DogControl::PlayFadeOutAnim() { Play("Base Layer.FadeOut"); }
void DogControl::PlayClickAnim() { Play("Base Layer.Click"); }
void DogControl::PlayAwakeAnim() {
    if (!HasWakeEvent()) {
        AwakeEnd();
        return;
    }
    Play("Base Layer.WakeUp");
}

// An inactive animator counts as having no event, since its clip would not play to the end and
// AwakeEnd would not be called.
bool DogControl::HasWakeEvent() const {
    const eng::Animator* a = animator.Get();
    if (!a || !a->IsActiveAndEnabled())
        return false;
    for (const eng::AnimatorState& state : a->States)
        if (state.Name == "WakeUp" && state.Clip)
            for (const eng::AnimationEvent& e : state.Clip->Events())
                if (e.Name == "AwakeEnd")
                    return true;
    return false;
}

void DogControl::AwakeEnd() {
    if (!dogService)
        return;
    // The state update comes first because it destroys the anchor's children, this view included;
    // a line begun before it would be lost with the bubble.
    dogService->UpdateDogState();
    dogService->SpeakStart2();
}

void DogControl::OnDogBtnClick() {
    // The line on show is cut at once, whether or not the service answers the tap with a new one.
    KillBubble();
    if (dogService)
        dogService->InteractWithDog();
}
