#pragma once
// Frame-driven awaitable animations of the screen bases: a canvas group's alpha and a transform's
// local scale. Each step adds the frame time, eases, writes, and waits one frame; the first step
// runs in the frame the animation starts, and the value always ends exactly at its target. The
// targets are held by handle, so a screen destroyed mid-animation is never touched.
#include "engine/core/Handle.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Transform.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "engine/ui/CanvasGroup.h"
#include "packages/com.vortan.ui/Runtime/Ease/AnimEase.h"

namespace Vortan::UI::Extensions::TaskExtension {

class TaskAnimationExtension {
public:
    // Ends when the alpha is `targetAlpha`. A fired token ends the loop at its next check, and
    // the alpha jumps to the target when the group still exists.
    static eng::Task<void> Fade(eng::Handle<eng::CanvasGroup> target, float targetAlpha, float duration,
                                Ease::AnimEase ease = Ease::AnimEase::Linear, eng::CancellationToken token = {});
    // The same for the three components of the local scale.
    static eng::Task<void> Scale(eng::Handle<eng::Transform> target, eng::Vector3 endValue, float duration,
                                 Ease::AnimEase ease = Ease::AnimEase::Linear, eng::CancellationToken token = {});
};

} // namespace Vortan::UI::Extensions::TaskExtension
