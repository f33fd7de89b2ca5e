/*
 * Builds the pet's views in code and registers a builder for each under its template path. PetView
 * assembles the hit area, pose, speech bubble and animator, then hands them to a DogControl
 * through its handles; AddClips fills the animator with the states that DogControl plays by name.
 * Names tie the parts together: tracks find the children "Dog" and "Zzz" by path, and state,
 * trigger and event names must match those in DogControl. The shadow has only a hit area and a
 * pose, and the empty view is a bare root.
 */
#include "game/Dog/DogViews.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/fx/AnimationClip.h"
#include "engine/fx/Animator.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Dog/DogControl.h"
#include "game/Dog/DogShadowControl.h"
#include "game/TextEffect/GradientText.h"
#include "game/UI/UIForms/TemplateKit.h"

using namespace TemplateKit;

namespace {

using Keys = std::vector<std::pair<float, float>>;

std::shared_ptr<eng::AnimationClip> Clip(std::string name, float length, bool loop,
                                         std::vector<eng::AnimationTrack> tracks) {
    auto clip = std::make_shared<eng::AnimationClip>();
    clip->Name = std::move(name);
    clip->Length = length;
    clip->Loop = loop;
    clip->Tracks = std::move(tracks);
    return clip;
}

// Tracks move the child "Dog" made by Pose unless another path is given, so renaming that child
// would leave the clips without a target.
eng::AnimationTrack Track(const char* property, Keys keys, const char* path = "Dog") {
    return eng::AnimationTrack::Linear(path, property, std::move(keys));
}

eng::SceneObject* Root(eng::Scene& scene, eng::SceneObject* parent, const char* name) {
    eng::SceneObject* root = Fill(scene, parent, name);
    return root;
}

// The pose, standing on the anchor's bottom edge so squashes and hops start from its feet.
eng::Image* Pose(eng::Scene& scene, eng::SceneObject* root, const char* sprite) {
    eng::Image* pose = Picture(scene, root, "Dog", DogViews::Atlas, sprite, {0.5f, 0}, {0, 0}, {210, 210});
    RectOf(pose->GetSceneObject())->SetPivot({0.5f, 0});
    pose->PreserveAspect = true;
    return pose;
}

// The whole anchor takes the taps, through an invisible picture under the pose.
eng::Button* HitArea(eng::SceneObject* root) {
    auto* hit = root->AddComponent<eng::Image>();
    // With alpha 0 nothing is drawn, while RaycastTarget still lets the picture catch taps.
    hit->SetColor({1, 1, 1, 0});
    hit->RaycastTarget = true;
    return MakeButton(root);
}

eng::SceneObject* PetView(eng::Scene& scene, eng::SceneObject* parent, const char* name, const char* sprite,
                          bool asleep) {
    eng::SceneObject* root = Root(scene, parent, name);
    eng::Button* button = HitArea(root);
    Pose(scene, root, sprite);
    if (asleep) {
        eng::Image* zzz = Picture(scene, root, "Zzz", DogViews::Atlas, "dog_zzz", {0.55f, 0.72f}, {0, 0}, {84, 84});
        // The z's start transparent; the Alpha track of the sleeping "Default" clip brings them
        // in.
        zzz->SetColor({1, 1, 1, 0});
    }
    // The bubble to the right of the pet, its tail pointing back at the pet's mouth; low
    // enough to leave the level's caption above it readable.
    eng::Image* bubble = Picture(scene, root, "Bubble", DogViews::Atlas, "dog_bubble", {1, 0.5f}, {-24, -8}, {530, 150});
    // With the pivot on its left edge the bubble begins 24 units inside the root's right edge and
    // extends to the right from there.
    RectOf(bubble->GetSceneObject())->SetPivot({0, 0.5f});
    bubble->Type = eng::ImageType::Sliced;
    // Hidden until DogControl::Update finds text in it.
    bubble->SetEnabled(false);
    // The text is 450 wide in a bubble of 530 and shifted 14 to the right, which leaves 54 units
    // free on the tail's side and 26 on the other.
    eng::Text* text = Label(scene, bubble->GetSceneObject(), "Text", "", {0.5f, 0.5f}, {14, 0}, {450, 120},
                            DogControl::bubbleFontSize);
    // ShowSpeakText looks for the gradient on the text's own object, so it has to sit here and not
    // on the bubble.
    text->GetSceneObject()->AddComponent<GradientText>();
    auto* animator = root->AddComponent<eng::Animator>();
    DogViews::AddClips(*animator, asleep);
    auto* control = root->AddComponent<DogControl>();
    control->btn = eng::Handle<eng::Button>(button);
    control->animator = eng::Handle<eng::Animator>(animator);
    control->dogText = eng::Handle<eng::Text>(text);
    control->bubble = eng::Handle<eng::Image>(bubble);
    return root;
}

eng::SceneObject* ShadowView(eng::Scene& scene, eng::SceneObject* parent) {
    eng::SceneObject* root = Root(scene, parent, "DogShadow");
    eng::Button* button = HitArea(root);
    Pose(scene, root, "dog_shadow");
    auto* shadow = root->AddComponent<DogShadowControl>();
    shadow->button = eng::Handle<eng::Button>(button);
    return root;
}

// A path already taken keeps its first builder, so registering again changes nothing.
void Register(const char* path, eng::TemplateBuilder builder) {
    if (!eng::TemplateRegistry::Instance().Has(path))
        eng::TemplateRegistry::Instance().Register(path, std::move(builder));
}

} // namespace

// Fills the animator's state list; `asleep` must agree with whether the view has a "Zzz" child,
// since it decides if tracks for that child are added.
void DogViews::AddClips(eng::Animator& animator, bool asleep) {
    auto state = [&animator](std::shared_ptr<eng::AnimationClip> clip, std::string next = "") {
        // Values in braces are evaluated from left to right, so the name is copied before the clip
        // pointer is moved away. `next` names the state that follows the clip; left empty, none
        // does.
        animator.States.push_back({clip->Name, std::move(clip), 1.0f, std::move(next)});
    };
    // Resting: a slow breath; asleep, slower, with the z's drifting up and fading.
    if (asleep) {
        // The z's climb 26 units in 3 s, fully visible from 0.8 to 2.2 s and gone by 3 s, so their
        // jump back to the start of the loop is not seen.
        state(Clip("Default", 3.0f, true,
                   {Track("LocalScale.y", {{0, 1}, {1.5f, 1.04f}, {3, 1}}), Track("LocalScale.x", {{0, 1}, {1.5f, 1.01f}, {3, 1}}),
                    Track("AnchoredPosition.y", {{0, 0}, {3, 26}}, "Zzz"), Track("Alpha", {{0, 0}, {0.8f, 1}, {2.2f, 1}, {3, 0}}, "Zzz")}));
    } else {
        // The tilt and height tracks stay at 0 to put the pose straight again when a hop or wiggle
        // was cut off halfway, for instance by "Interact" starting during "Move1".
        state(Clip("Default", 2.0f, true,
                   {Track("LocalScale.y", {{0, 1}, {1, 1.03f}, {2, 1}}), Track("LocalScale.x", {{0, 1}, {1, 0.99f}, {2, 1}}),
                    Track("LocalEulerAngles.z", {{0, 0}, {2, 0}}), Track("AnchoredPosition.y", {{0, 0}, {2, 0}})}));
    }
    // The scale overshoots to 1.08 at 0.3 s before settling at 1, which gives the entrance a small
    // bounce.
    state(Clip("FadeIn", 0.5f, false,
               {Track("LocalScale.x", {{0, 0.6f}, {0.3f, 1.08f}, {0.5f, 1}}), Track("LocalScale.y", {{0, 0.6f}, {0.3f, 1.08f}, {0.5f, 1}}),
                Track("Alpha", {{0, 0}, {0.25f, 1}, {0.5f, 1}})}),
          "Default");
    // No state follows, so the pose does not drop back into "Default". That clip has no Alpha
    // track for the pose; among these clips "FadeIn" is the one that raises it again.
    state(Clip("FadeOut", 0.5f, false,
               {Track("LocalScale.x", {{0, 1}, {0.5f, 0.7f}}), Track("LocalScale.y", {{0, 1}, {0.5f, 0.7f}}),
                Track("Alpha", {{0, 1}, {0.5f, 0}})}));
    // Height and width move in opposite directions, 0.85 high against 1.1 wide at 0.1 s, so the
    // pose looks squeezed and not merely resized.
    state(Clip("Click", 0.4f, false,
               {Track("LocalScale.y", {{0, 1}, {0.1f, 0.85f}, {0.25f, 1.1f}, {0.4f, 1}}),
                Track("LocalScale.x", {{0, 1}, {0.1f, 1.1f}, {0.25f, 0.95f}, {0.4f, 1}})}),
          "Default");
    // Waking: the z's go, the pet stretches up; the clip's last moment tells the view.
    auto wake = Clip("WakeUp", 0.8f, false,
                     {Track("LocalScale.y", {{0, 1}, {0.25f, 0.85f}, {0.55f, 1.15f}, {0.8f, 1}}),
                      Track("LocalScale.x", {{0, 1}, {0.25f, 1.1f}, {0.55f, 0.95f}, {0.8f, 1}})});
    // Only the sleeping view has a "Zzz" child for this track to act on.
    if (asleep)
        wake->Tracks.push_back(Track("Alpha", {{0, 1}, {0.3f, 0}}, "Zzz"));
    // The time equals the clip's length, so the two must be changed together. DogControl listens
    // for this exact name, and HasWakeEvent searches the clip for it before playing.
    wake->AddEvent(0.8f, "AwakeEnd");
    // No following state is given: the event's handler has the pet service update the state, which
    // replaces this view.
    state(wake);
    // The tilt swings 6 degrees each way and ends at 0, so the return to "Default" shows no jump.
    state(Clip("Interact", 0.6f, false,
               {Track("LocalEulerAngles.z", {{0, 0}, {0.15f, 6}, {0.35f, -6}, {0.6f, 0}}),
                Track("LocalScale.y", {{0, 1}, {0.15f, 1.04f}, {0.6f, 1}})}),
          "Default");
    // The fidgets: a double hop, a wiggle, a stretch and a look to the side.
    state(Clip("Move1", 1.0f, false,
               {Track("AnchoredPosition.y", {{0, 0}, {0.2f, 36}, {0.4f, 0}, {0.6f, 24}, {0.8f, 0}, {1, 0}}),
                Track("LocalScale.y", {{0, 1}, {0.4f, 1}, {0.45f, 0.9f}, {0.55f, 1}, {0.8f, 1}, {0.85f, 0.9f}, {1, 1}})}),
          "Default");
    state(Clip("Move2", 1.0f, false, {Track("LocalEulerAngles.z", {{0, 0}, {0.2f, 9}, {0.45f, -9}, {0.7f, 6}, {1, 0}})}), "Default");
    state(Clip("Move3", 0.8f, false,
               {Track("LocalScale.y", {{0, 1}, {0.3f, 1.14f}, {0.55f, 0.92f}, {0.8f, 1}}),
                Track("LocalScale.x", {{0, 1}, {0.3f, 0.92f}, {0.55f, 1.06f}, {0.8f, 1}})}),
          "Default");
    // A scale of -1 mirrors the pose. The linear keys pass through zero width at 0.1 s and again
    // at 1.0 s, which reads as the pet turning round and back.
    state(Clip("Move4", 1.2f, false, {Track("LocalScale.x", {{0, 1}, {0.2f, -1}, {0.9f, -1}, {1.1f, 1}, {1.2f, 1}})}), "Default");
    // Each fidget can start only from "Default"; its state is capitalised and its trigger is not,
    // as in "Move1" and "move1".
    for (int i = 1; i <= 4; ++i)
        animator.Transitions.push_back({"Default", "Move" + std::to_string(i), "move" + std::to_string(i)});
    animator.DefaultState = "Default";
}

// Must run before DogResource::Load, whose Check refuses the asset if a view path has no
// registered template.
void DogViews::RegisterTemplates() {
    Register(Normal, [](eng::Scene& s, eng::SceneObject* p) { return PetView(s, p, "DogNormal", "dog_normal", false); });
    Register(Happy, [](eng::Scene& s, eng::SceneObject* p) { return PetView(s, p, "DogHappy", "dog_happy", false); });
    Register(Sad1, [](eng::Scene& s, eng::SceneObject* p) { return PetView(s, p, "DogSad1", "dog_sad1", false); });
    Register(Sad2, [](eng::Scene& s, eng::SceneObject* p) { return PetView(s, p, "DogSad2", "dog_sad2", false); });
    // The one view built asleep: it gets the z's, the slower breath and the extra track in
    // "WakeUp".
    Register(Sleep, [](eng::Scene& s, eng::SceneObject* p) { return PetView(s, p, "DogSleep", "dog_sleep", true); });
    Register(Shadow, [](eng::Scene& s, eng::SceneObject* p) { return ShadowView(s, p); });
    // With neither button nor DogControl, this view takes no taps and does not register with the
    // pet service.
    Register(None, [](eng::Scene& s, eng::SceneObject* p) { return Root(s, p, "DogNone"); });
}
