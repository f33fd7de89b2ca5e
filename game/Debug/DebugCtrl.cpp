/*
 * Keeps one debug window reachable through a static handle and draws it in an immediate-mode pass
 * that is registered while the component is enabled. Toggle and OnDestroy report visibility
 * changes through onShowChange.
 */
#include "game/Debug/DebugCtrl.h"

#include <algorithm>

#include "engine/ui/ImmediateGui.h"
#include "game/Debug/GUIExtensions.h"

namespace {

eng::Handle<DebugCtrl>& Instance() {
    static eng::Handle<DebugCtrl> window;
    return window;
}

} // namespace

DebugCtrl* DebugCtrl::instance() { return Instance().Get(); }

void DebugCtrl::SetInstance(DebugCtrl* window) { Instance() = eng::Handle<DebugCtrl>(window); }

void DebugCtrl::Hide() {
    if (DebugCtrl* window = instance()) {
        window->GetSceneObject()->GetScene().Destroy(window->GetSceneObject());
        // Cleared here too, so instance() returns null at once, whenever OnDestroy runs.
        Instance() = {};
    }
}

void DebugCtrl::Toggle() {
    isShow = !isShow;
    if (onShowChange)
        onShowChange(isShow);
}

void DebugCtrl::OnGUI(eng::ImmediateGui& gui) {
    const float top = std::clamp(AreaTop(gui), 0.0f, gui.ScreenHeight());
    gui.BeginArea(0, top, gui.ScreenWidth() / 2, gui.ScreenHeight() - top);
    // Handled before the isShow test, so a click takes effect within the same pass.
    if (GUIExtensions::Button(gui, "Debug", 120, 80))
        Toggle();
    if (isShow)
        OnShow(gui);
    gui.EndArea();
}

void DebugCtrl::OnEnable() {
    // The pass holds a handle, not a raw pointer, and draws nothing once the window is gone.
    eng::Handle<DebugCtrl> self(this);
    m_Pass = eng::ImmediateGui::AddPass([self](eng::ImmediateGui& gui) {
        if (DebugCtrl* window = self.Get())
            window->OnGUI(gui);
    });
}

void DebugCtrl::OnDisable() {
    eng::ImmediateGui::RemovePass(m_Pass);
    m_Pass = 0;
}

void DebugCtrl::OnDestroy() {
    if (isShow && onShowChange)
        onShowChange(false);
    // A newer window that has already registered itself stays registered.
    if (Instance().Get() == this)
        Instance() = {};
}
