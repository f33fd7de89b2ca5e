/*
 * Animates a pop-up's own alpha, body scale and backdrop together, and routes both the back button
 * and the back key to OnBackClick. Each sequence ends when its three animations have ended.
 */
#include "packages/com.vortan.ui/Runtime/Panels/PopUIPanel.h"

#include "engine/task/Scheduler.h"
#include "packages/com.vortan.ui/Runtime/Extensions/TaskAnimationExtension.h"
#include "packages/com.vortan.ui/Runtime/IUIManager.h"

namespace Vortan::UI::Panels {

using Ease::AnimEase;
using Extensions::TaskExtension::TaskAnimationExtension;

void PopUIPanel::Awake() {
    // Must come first: it fills CanvasGroup, which is used below.
    AbstractUIPanel::Awake();
    if (eng::Button* button = btnBack.Get())
        button->onClick.AddListener([self = eng::Handle<PopUIPanel>(this)] {
            // The listener holds a handle, so a click after the pop-up is gone does nothing.
            // OnBackClick is virtual, so a derived override runs.
            if (PopUIPanel* pop = self.Get())
                pop->OnBackClick();
        });
    if (eng::CanvasGroup* backdrop = cgBlocker.Get()) {
        backdrop->Alpha = 0;
        backdrop->BlocksRaycasts = true;
    }
    if (eng::CanvasGroup* own = CanvasGroup.Get())
        own->Alpha = 0;
}

void PopUIPanel::OnESCClick() {
    eng::Button* button = btnBack.Get();
    // Checks the parents too, so a button inside a hidden container does not count.
    if (button && button->GetSceneObject()->ActiveInHierarchy())
        OnBackClick();
}

void PopUIPanel::OnBackClick() {
    if (IUIManager* ui = UI())
        ui->Back(false);
}

eng::Task<void> PopUIPanel::OnAnimationIn(eng::CancellationToken token) {
    // Scale reads its start here, so the body grows from 0.1 to 1.
    if (eng::Transform* body = panel.Get())
        body->SetLocalScale({0.1f, 0.1f, 0.1f});
    if (eng::CanvasGroup* backdrop = cgBlocker.Get())
        backdrop->Alpha = 0;
    if (eng::CanvasGroup* own = CanvasGroup.Get())
        own->Alpha = 0;
    // A missing part ends its own animation at once and the others still run. OutBack passes 1
    // before settling: a progress of 1.1 gives a scale of 0.1 + 0.9 * 1.1 = 1.09.
    co_await eng::Scheduler::WhenAll(TaskAnimationExtension::Fade(CanvasGroup, 1, Duration, AnimEase::Linear, token),
                                     TaskAnimationExtension::Scale(panel, {1, 1, 1}, Duration, AnimEase::OutBack, token),
                                     TaskAnimationExtension::Fade(cgBlocker, 1, Duration, AnimEase::Linear, token));
}

eng::Task<void> PopUIPanel::OnAnimationOut(eng::CancellationToken token) {
    co_await eng::Scheduler::WhenAll(
        TaskAnimationExtension::Fade(CanvasGroup, 0, Duration, AnimEase::InBack, token),
        TaskAnimationExtension::Scale(panel, {0.1f, 0.1f, 0.1f}, Duration, AnimEase::InBack, token),
        TaskAnimationExtension::Fade(cgBlocker, 0, Duration, AnimEase::Linear, token));
}

} // namespace Vortan::UI::Panels
