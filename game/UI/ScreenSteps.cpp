/*
 * Sets or tweens the scale and visibility of screen parts; the component overloads hand on to the
 * transform ones.
 */
#include "game/UI/ScreenSteps.h"

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"

namespace ScreenSteps {

void ScaleOf(eng::Transform* t, float s) {
    if (t)
        t->SetLocalScale({s, s, s});
}

void ScaleOf(eng::Component* c, float s) {
    if (c)
        ScaleOf(c->GetTransform(), s);
}

eng::Tween ScaleTo(eng::Transform* t, float to, float seconds, eng::Ease ease) {
    return eng::TransformTweens::Scale(t, to, seconds).SetEase(ease);
}

eng::Tween ScaleTo(eng::Component* c, float to, float seconds, eng::Ease ease) {
    // The component is dereferenced at once, so callers test for null first.
    return ScaleTo(c->GetTransform(), to, seconds, ease);
}

void ShowGroup(eng::CanvasGroup* g, bool on) {
    if (!g)
        return;
    // Alpha alone would leave an invisible group still catching touches, so all three change
    // together.
    g->Alpha = on ? 1.0f : 0.0f;
    g->Interactable = on;
    g->BlocksRaycasts = on;
}

} // namespace ScreenSteps
