/*
 * Fades the whole screen through its canvas group, with the shared Fade coroutine doing the
 * timing.
 */
#include "packages/com.vortan.ui/Runtime/Panels/FadeUIPanel.h"

#include "packages/com.vortan.ui/Runtime/Extensions/TaskAnimationExtension.h"

namespace Vortan::UI::Panels {

using Extensions::TaskExtension::TaskAnimationExtension;

eng::Task<void> FadeUIPanel::OnAnimationIn(eng::CancellationToken token) {
    eng::Handle<eng::CanvasGroup> group = CanvasGroup;
    // Fade starts from the current alpha, so without this reset a group already at 1 would show no
    // fade.
    if (eng::CanvasGroup* g = group.Get())
        g->Alpha = 0;
    co_await TaskAnimationExtension::Fade(group, 1, FadeTime, Ease::AnimEase::Linear, token);
}

eng::Task<void> FadeUIPanel::OnAnimationOut(eng::CancellationToken token) {
    co_await TaskAnimationExtension::Fade(CanvasGroup, 0, FadeTime, Ease::AnimEase::Linear, token);
}

} // namespace Vortan::UI::Panels
