/*
 * Builds the shared pieces of the pet screens while a template is being put together: the day's
 * bar, particle effects, the speech bubble, the pet and its animation. Builders parent what they
 * make under the object given and hand back the parts a form later drives, so a bar starts empty
 * and a bubble starts invisible until the form moves them on. Fit works apart from these,
 * shrinking a laid-out block to suit its parent.
 */
#include "game/UI/UIForms/DogScreensKit.h"

#include <algorithm>
#include <memory>

#include "engine/fx/AnimationClip.h"
#include "engine/fx/Animator.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/Manager/PipeManager.h"
#include "game/UI/UIForms/TemplateKit.h"

using namespace TemplateKit;

namespace DogScreensKit {

// The scale is capped at 1, so a large parent never enlarges the block. A 1000 x 1640 design in a
// 900 x 1804 parent gives min(1, 0.9, 1.1) = 0.9. A parent without a size yet leaves the last
// scale standing.
void FitInside::Fit() {
    eng::Transform* parent = GetTransform()->Parent();
    auto* rect = parent ? dynamic_cast<eng::RectTransform*>(parent) : nullptr;
    if (!rect || Design.x <= 0 || Design.y <= 0)
        return;
    const eng::Rect r = rect->GetRect();
    if (r.width <= 0 || r.height <= 0)
        return;
    const float s = std::min({1.0f, r.width / Design.x, r.height / Design.y});
    // An unchanged scale isn't written again; comparing x is enough because x and y are set
    // together.
    if (GetTransform()->LocalScale().x != s)
        GetTransform()->SetLocalScale({s, s, 1});
}

// The result is measured from the bar's centre, hence the half width taken off; the 10 is the
// frame's inset. Position 2 sits 10 + 135 = 145 from the left edge, the same centre as the first
// dotted line. Positions outside 1 to 3 use the nearest end.
eng::Vector2 BarMark(int position) {
    // Over the middle of each level's stretch: a third, a third, then the rest.
    const float ends[3] = {45, 135, 210};
    const int i = position < 1 ? 0 : position > 3 ? 2 : position - 1;
    return {10 + ends[i] - (BarLength + 20) / 2, 46};
}

// Creation order is drawing order: the dotted lines come before the fill, so the growing fill
// covers them. Either dotted pointer may be null to leave that line out.
Bar DayBar(eng::Scene& scene, eng::SceneObject* parent, eng::Vector2 position, bool marks, eng::Image** dotted1,
           eng::Image** dotted2) {
    eng::SceneObject* root = Box(scene, parent, "slider", {0.5f, 0.5f}, position, {BarLength + 20, 56});
    eng::Image* frame = Picture(scene, root, "Frame", Sheet, "bar_frame", {0.5f, 0.5f}, {0, 0}, {BarLength + 20, 56});
    frame->Type = eng::ImageType::Sliced;
    // The levels still to come, over their own stretch of the bar (a third, then the rest).
    if (dotted1)
        *dotted1 = Picture(scene, root, "dottedLine1", Sheet, "dotted_1", {0, 0.5f}, {10 + 90 + 45, 0}, {90, 28});
    if (dotted2)
        *dotted2 = Picture(scene, root, "dottedLine2", Sheet, "dotted_2", {0, 0.5f}, {10 + 180 + 30, 0}, {60, 28});
    for (int i = 1; marks && i <= 3; ++i)
        Picture(scene, root, "mark" + std::to_string(i), Sheet, "bone_empty", {0.5f, 0.5f}, BarMark(i), {64, 32});
    eng::Image* bar = Picture(scene, root, "sliderFill2", Sheet, "bar_fill", {0, 0.5f}, {10, 0}, {0, 36});
    bar->Type = eng::ImageType::Sliced;
    eng::RectTransform* barRect = RectOf(bar->GetSceneObject());
    // With its pivot on the left, the bar keeps its left end at 10 and grows rightwards from width
    // 0 as the width is raised.
    barRect->SetPivot({0, 0.5f});
    barRect->SetAnchoredPosition({10, 0});
    // The gloss keeps its full width and is uncovered by its fill amount, so it has to be driven
    // along with the bar's width. It stops 4 short of the bar at both ends.
    eng::Image* gloss = Picture(scene, root, "sliderFill1", Sheet, "bar_gloss", {0, 0.5f}, {10 + 4, 7}, {BarLength - 8, 8});
    RectOf(gloss->GetSceneObject())->SetPivot({0, 0.5f});
    RectOf(gloss->GetSceneObject())->SetAnchoredPosition({14, 7});
    gloss->Type = eng::ImageType::Filled;
    gloss->Method = eng::FillMethod::Horizontal;
    gloss->FillOrigin = 0;
    gloss->SetFillAmount(0);
    return {root, gloss, barRect};
}

// Null when the effect can't be instantiated or has no particle system, so callers must be ready
// for that.
eng::ParticleSystem* Sparkles(eng::Scene& scene, eng::SceneObject* parent, const std::string& effect,
                              const std::string& sprite, eng::Vector2 position) {
    eng::SceneObject* holder = Box(scene, parent, effect, {0.5f, 0.5f}, position, {10, 10});
    eng::SceneObject* fx = scene.Instantiate("Prefab/Particles/" + effect, holder);
    if (!fx)
        return nullptr;
    // Drawn in the screen's own canvas, above what came before it.
    if (auto* canvas = fx->GetComponent<eng::Canvas>())
        canvas->OverrideSorting = false;
    auto* ps = fx->GetComponent<eng::ParticleSystem>();
    if (!ps)
        return nullptr;
    // Local space makes particles already in the air travel with their parent when it slides or
    // scales.
    ps->SimulationSpace = eng::ParticleSimulationSpace::Local;
    // The UV range limits each particle to this sprite's part of its texture. An unresolved sprite
    // leaves the effect's own texture in place.
    if (eng::Sprite* s = PipeManager::ResolveSprite({Sheet, sprite})) {
        ps->Texture = s->Texture;
        ps->UvMin = s->UVBottomLeft();
        ps->UvMax = s->UVTopRight();
    }
    return ps;
}

// One turn takes 18 seconds, 20 degrees a second. FastBeyond360 is needed because the shortest way
// to -360 is no turn at all, and linear easing hides the seam between loops. It runs until the
// caller kills it.
eng::Tween Spin(eng::Transform* t) {
    return eng::TransformTweens::LocalRotateZ(t, -360.0f, 18.0f, eng::RotateMode::FastBeyond360)
        .SetEase(eng::Ease::Linear)
        .SetLoops(-1);
}

// `group` must not be null. It receives the group that fades panel, tail and text together.
eng::Text* WordBubble(eng::Scene& scene, eng::SceneObject* parent, const std::string& name,
                      const std::string& textName, eng::Vector2 at, eng::Vector2 size, eng::CanvasGroup** group) {
    eng::Image* back = Panel(scene, parent, name, {0.5f, 0.5f}, at, size);
    eng::SceneObject* o = back->GetSceneObject();
    *group = Group(o, 0);
    // Over the panel's top rim by its width, so the rim opens where the tail leaves it.
    Picture(scene, o, "Tail", Sheet, "bubble_tail", {0.5f, 1}, {0, 18}, {72, 48});
    eng::Text* text = Label(scene, o, textName, "", {0.5f, 0.5f}, {0, 0}, {size.x - 80, size.y - 50}, 50, Ink);
    text->SupportRichText = true;
    return text;
}

eng::Image* Pet(eng::Scene& scene, eng::SceneObject* parent, const std::string& name, const std::string& pose,
                eng::Vector2 position, float size) {
    return Picture(scene, parent, name, PetSheet, pose, {0.5f, 0.5f}, position, {size, size});
}

// FadeIn starts from the values Default holds and ends on those Idle begins with, so neither
// change of state jumps; keep these keys equal when editing.
eng::Animator* PetAnimator(eng::SceneObject* pet) {
    using eng::AnimationTrack;
    auto* animator = pet->AddComponent<eng::Animator>();
    auto hidden = std::make_shared<eng::AnimationClip>();
    hidden->Name = "Default";
    hidden->Length = 0.05f;
    hidden->Tracks = {AnimationTrack::Linear("", "Alpha", {{0, 0}, {0.05f, 0}}),
                      AnimationTrack::Linear("", "LocalScale.x", {{0, 0.3f}, {0.05f, 0.3f}}),
                      AnimationTrack::Linear("", "LocalScale.y", {{0, 0.3f}, {0.05f, 0.3f}})};
    auto in = std::make_shared<eng::AnimationClip>();
    in->Name = "FadeIn";
    in->Length = 0.6f;
    in->Tracks = {AnimationTrack::Linear("", "Alpha", {{0, 0}, {0.25f, 1}, {0.6f, 1}}),
                  AnimationTrack::Linear("", "LocalScale.x", {{0, 0.3f}, {0.3f, 1.12f}, {0.45f, 0.96f}, {0.6f, 1}}),
                  AnimationTrack::Linear("", "LocalScale.y", {{0, 0.3f}, {0.3f, 1.12f}, {0.45f, 0.96f}, {0.6f, 1}})};
    auto idle = std::make_shared<eng::AnimationClip>();
    idle->Name = "Idle";
    idle->Length = 2.4f;
    idle->Loop = true;
    // Width and height move in opposite directions, 1.03 against 0.97 halfway, which reads as
    // breathing. The first and last keys match so the loop has no visible seam.
    idle->Tracks = {AnimationTrack::Linear("", "Alpha", {{0, 1}, {2.4f, 1}}),
                    AnimationTrack::Linear("", "LocalScale.x", {{0, 1}, {1.2f, 1.03f}, {2.4f, 1}}),
                    AnimationTrack::Linear("", "LocalScale.y", {{0, 1}, {1.2f, 0.97f}, {2.4f, 1}})};
    animator->States = {{"Default", hidden, 1.0f, ""}, {"FadeIn", in, 1.0f, "Idle"}, {"Idle", idle, 1.0f, ""}};
    animator->DefaultState = "Default";
    return animator;
}

} // namespace DogScreensKit
