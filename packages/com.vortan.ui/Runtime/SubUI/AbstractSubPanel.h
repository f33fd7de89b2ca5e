#pragma once
// The base of a sub-panel: a lighter screen inside a screen, shown and hidden by its SubUICtrl
// with its own entry and exit animations, outside the screen manager's stack and lock. A
// component on the sub-panel template's root; the controller's object owns the copy.
#include <functional>
#include <stdexcept>
#include <string>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/ui/CanvasGroup.h"

namespace Vortan::UI {
class IUIManager;
}

namespace Vortan::UI::SubUI {

class SubUICtrl;

// A sub-panel asked for as a class it is not.
class InvalidCastError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class AbstractSubPanel : public eng::Component {
public:
    // Set by OnShow, cleared by OnHide: the panel's own flag, not its object's active state.
    bool IsShow = false;
    eng::Handle<eng::CanvasGroup> CanvasGroup;
    // The controller that showed it; cleared when that controller destroys it.
    eng::Handle<::Vortan::UI::SubUI::SubUICtrl> SubUICtrl;

    static IUIManager* UI();
    bool CanInteract() const;

    // Activates it and plays its entry; its controls wait for OnAnimationInEnd.
    void OnShow();
    // Plays its exit; `callback` runs when the exit reports its end.
    void OnHide(std::function<void()> callback);

    // Calls `callback` with this panel as a T; a panel that is not a T is an InvalidCastError.
    template <class T>
    void UpdateData(const std::function<void(T*)>& callback) {
        if (!callback)
            return;
        T* typed = dynamic_cast<T*>(this);
        if (!typed)
            throw InvalidCastError("sub-panel " + GetSceneObjectName() + " is not the class asked for");
        callback(typed);
    }

protected:
    void Awake() override;
    // Must end by calling OnAnimationInEnd.
    virtual void OnAnimationIn() = 0;
    // Must end by calling OnAnimationOutEnd(callback).
    virtual void OnAnimationOut(std::function<void()> callback) = 0;
    virtual void OnAnimationInEnd();
    // Runs the callback, then deactivates the panel.
    virtual void OnAnimationOutEnd(std::function<void()> callback);

private:
    std::string GetSceneObjectName() const;
    void SetGroup(bool blocksRaycasts, bool interactable);
};

} // namespace Vortan::UI::SubUI
