/*
 * Shows and hides a panel in two halves: OnShow and OnHide start the animation, and the matching
 * end method completes the change. Controls become interactable only in OnAnimationInEnd, and the
 * object is deactivated only in OnAnimationOutEnd.
 */
#include "packages/com.vortan.ui/Runtime/SubUI/AbstractSubPanel.h"

#include "engine/scene/SceneObject.h"
#include "packages/com.vortan.ui/Runtime/UIManager.h"

namespace Vortan::UI::SubUI {

IUIManager* AbstractSubPanel::UI() { return UIManager::I(); }

void AbstractSubPanel::Awake() { CanvasGroup = GetComponent<eng::CanvasGroup>(); }

bool AbstractSubPanel::CanInteract() const {
    eng::CanvasGroup* group = CanvasGroup.Get();
    // IsShow is a flag here, not the object's active state, so it is already false while the exit
    // plays.
    return IsShow && group && group->Interactable;
}

void AbstractSubPanel::SetGroup(bool blocksRaycasts, bool interactable) {
    if (eng::CanvasGroup* group = CanvasGroup.Get()) {
        group->BlocksRaycasts = blocksRaycasts;
        group->Interactable = interactable;
    }
}

void AbstractSubPanel::OnShow() {
    IsShow = true;
    GetSceneObject()->SetActive(true);
    SetGroup(true, false);
    OnAnimationIn();
}

void AbstractSubPanel::OnHide(std::function<void()> callback) {
    IsShow = false;
    SetGroup(true, false);
    // The callback travels with the animation and has to reach OnAnimationOutEnd to be run.
    OnAnimationOut(std::move(callback));
}

void AbstractSubPanel::OnAnimationInEnd() { SetGroup(true, true); }

void AbstractSubPanel::OnAnimationOutEnd(std::function<void()> callback) {
    // Taken before the callback, since members may not be touched afterwards without checking.
    eng::Handle<AbstractSubPanel> self = this;
    if (callback)
        callback();
    // The callback may have destroyed the panel; its object is then already inactive.
    if (AbstractSubPanel* panel = self.Get(); panel && !panel->GetSceneObject()->IsDestroyed())
        panel->GetSceneObject()->SetActive(false);
}

std::string AbstractSubPanel::GetSceneObjectName() const {
    return GetSceneObject() ? GetSceneObject()->Name() : std::string("(none)");
}

} // namespace Vortan::UI::SubUI
