/*
 * Drives a screen through showing and hiding. Both sequences take the input lock, run a manager
 * hook, set the group, await the screen's own animation and run an end hook. Hooks and animations
 * can destroy the screen, so each sequence checks its handle again after them before touching any
 * member.
 */
#include "packages/com.vortan.ui/Runtime/Panels/AbstractUIPanel.h"

#include <exception>

#include "engine/scene/SceneObject.h"
#include "packages/com.vortan.ui/Runtime/UIManager.h"

namespace Vortan::UI::Panels {

namespace {

// The screen is alive and not on its way out.
AbstractUIPanel* Live(const eng::Handle<AbstractUIPanel>& handle) {
    AbstractUIPanel* panel = handle.Get();
    if (!panel || panel->IsDestroyed() || panel->GetSceneObject()->IsDestroyed())
        return nullptr;
    return panel;
}

// Takes a pointer to the hook accessor, so one function serves all four hooks; without a manager
// or a callback it does nothing.
void RunHook(PanelCallback& (IUIManager::*hook)(), AbstractUIPanel* panel) {
    if (IUIManager* ui = UIManager::Instance())
        if (PanelCallback& callback = (ui->*hook)())
            callback(panel);
}

} // namespace

IUIManager* AbstractUIPanel::UI() { return UIManager::I(); }

void AbstractUIPanel::Awake() {
    // Without a canvas both canvas handles stay empty, and the sorting setters then change no
    // canvas.
    if (auto* canvas = GetComponent<eng::Canvas>()) {
        canvas->OverrideSorting = true;
        canvas->SortingLayerName = "UI";
        Canvas = canvas;
        CanvasRect = canvas->GetRectTransform();
    }
    CanvasGroup = GetComponent<eng::CanvasGroup>();
}

bool AbstractUIPanel::IsShow() const { return GetSceneObject()->ActiveSelf(); }

bool AbstractUIPanel::CanInteract() const {
    eng::CanvasGroup* group = CanvasGroup.Get();
    return IsShow() && group && group->Interactable;
}

void AbstractUIPanel::SetOrderInLayer(int order) {
    // Stored even without a canvas, so the stacking order remains readable.
    SortOrder = order;
    if (eng::Canvas* canvas = Canvas.Get()) {
        canvas->OverrideSorting = true;
        canvas->SortingOrder = order;
    }
}

void AbstractUIPanel::SetSortingLayer(const std::string& layer) {
    if (eng::Canvas* canvas = Canvas.Get()) {
        canvas->OverrideSorting = true;
        canvas->SortingLayerName = layer;
    }
}

void AbstractUIPanel::SetGroup(bool blocksRaycasts, bool interactable) {
    if (eng::CanvasGroup* group = CanvasGroup.Get()) {
        group->BlocksRaycasts = blocksRaycasts;
        group->Interactable = interactable;
    }
}

eng::Task<void> AbstractUIPanel::OnShowAsync() {
    eng::Handle<AbstractUIPanel> self = this;
    // A local of the coroutine, so it lives across the wait and is released on each return or
    // exception.
    InputLockScope lock;
    RunHook(&IUIManager::OnShow, this);
    if (!Live(self))
        co_return;
    GetSceneObject()->SetActive(true);
    // The group catches touches but its controls do not respond, so nothing behind the screen is
    // hit during the entry.
    SetGroup(true, false);
    co_await OnAnimationIn(GetSceneObject()->GetDestroyToken());
    // `this` may be gone by now: only the handle is trusted after the wait.
    AbstractUIPanel* panel = Live(self);
    if (!panel)
        co_return;
    panel->SetGroup(true, true);
    RunHook(&IUIManager::OnShowEnd, panel);
}

eng::Task<void> AbstractUIPanel::OnHideAsync() {
    eng::Handle<AbstractUIPanel> self = this;
    InputLockScope lock;
    RunHook(&IUIManager::OnHide, this);
    if (!Live(self))
        co_return;
    SetGroup(true, false);
    std::exception_ptr failure;
    try {
        co_await OnAnimationOut(GetSceneObject()->GetDestroyToken());
    } catch (...) {
        // Kept rather than rethrown at once, so the screen is deactivated first; OnHideEnd is then
        // skipped.
        failure = std::current_exception();
    }
    AbstractUIPanel* panel = Live(self);
    if (panel)
        panel->GetSceneObject()->SetActive(false);
    if (failure)
        std::rethrow_exception(failure);
    if (panel)
        RunHook(&IUIManager::OnHideEnd, panel);
}

} // namespace Vortan::UI::Panels
