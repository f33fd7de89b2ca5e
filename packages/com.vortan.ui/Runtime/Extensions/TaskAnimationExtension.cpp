/*
 * Runs timed changes of alpha and scale as coroutines. Fade and Scale read the current value once,
 * then give the shared loop two lambdas: one writes an intermediate value, the other writes the
 * exact target. The lambdas hold the handle and look the object up again at each write, since it
 * may go away during any wait.
 */
#include "packages/com.vortan.ui/Runtime/Extensions/TaskAnimationExtension.h"

#include "engine/core/Time.h"
#include "engine/task/Scheduler.h"
#include "packages/com.vortan.ui/Runtime/Ease/EaseHelper.h"

namespace Vortan::UI::Extensions::TaskExtension {

namespace {

// The one loop of both animations: `write(progress)` places the value, `finish()` snaps it to the
// target; either returns false once the target is gone, which ends the animation quietly.
template <class Write, class Finish>
eng::Task<void> Animate(float duration, Ease::AnimEase ease, eng::CancellationToken token, Write write, Finish finish) {
    Ease::EasingFunction easing = Ease::EaseHelper::GetEasingFunction(ease);
    float t = 0.0f;
    while (t < duration && !token.IsCancellationRequested()) {
        // Time is added before the write, so progress is already above 0 on a normal frame. With a
        // duration of 0.2 and frames of 0.15, linear writes give 0.75, then 1, because Apply
        // clamps 0.30 / 0.2.
        t += eng::Time::DeltaTime();
        if (!write(Ease::EaseHelper::Apply(t, duration, easing)))
            co_return;
        co_await eng::Scheduler::NextFrame();
    }
    // Also reached without any wait when the duration is 0 or less or the token has already fired.
    finish();
}

} // namespace

eng::Task<void> TaskAnimationExtension::Fade(eng::Handle<eng::CanvasGroup> target, float targetAlpha, float duration,
                                             Ease::AnimEase ease, eng::CancellationToken token) {
    eng::CanvasGroup* group = target.Get();
    if (!group)
        co_return;
    const float start = group->Alpha;
    co_await Animate(
        duration, ease, token,
        [=](float k) {
            eng::CanvasGroup* g = target.Get();
            if (g)
                g->Alpha = start + (targetAlpha - start) * k;
            return g != nullptr;
        },
        [=] {
            if (eng::CanvasGroup* g = target.Get())
                g->Alpha = targetAlpha;
        });
}

eng::Task<void> TaskAnimationExtension::Scale(eng::Handle<eng::Transform> target, eng::Vector3 endValue, float duration,
                                              Ease::AnimEase ease, eng::CancellationToken token) {
    eng::Transform* transform = target.Get();
    if (!transform)
        co_return;
    // Copied before the loop, because reading the scale again at each step would compound the
    // easing.
    const eng::Vector3 start = transform->LocalScale();
    co_await Animate(
        duration, ease, token,
        [=](float k) {
            eng::Transform* tr = target.Get();
            if (tr)
                tr->SetLocalScale({start.x + (endValue.x - start.x) * k, start.y + (endValue.y - start.y) * k,
                                   start.z + (endValue.z - start.z) * k});
            return tr != nullptr;
        },
        [=] {
            if (eng::Transform* tr = target.Get())
                tr->SetLocalScale(endValue);
        });
}

} // namespace Vortan::UI::Extensions::TaskExtension
