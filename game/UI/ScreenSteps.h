#pragma once
// The screens' small steps, shared by their forms: a uniform scale set now or tweened, and a
// canvas group shown or hidden with its touches. Free functions; null parts are passed over,
// except by a tween, which needs its part.
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace eng {
class CanvasGroup;
class Component;
class Transform;
} // namespace eng

namespace ScreenSteps {

void ScaleOf(eng::Transform* t, float s);
void ScaleOf(eng::Component* c, float s);
eng::Tween ScaleTo(eng::Transform* t, float to, float seconds, eng::Ease ease);
eng::Tween ScaleTo(eng::Component* c, float to, float seconds, eng::Ease ease);
// Shown: opaque, touchable and catching touches; hidden: none of the three.
void ShowGroup(eng::CanvasGroup* g, bool on);

} // namespace ScreenSteps
