#pragma once
// The base of every screen: it takes the canvas and canvas group of its root object, runs the
// show and hide sequences the screen manager awaits under the input lock, and leaves the back
// key and the entry and exit animations to the screen. A component on the screen template's
// root; the scene owns it, the screen manager lists it by handle.
#include <string>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Vortan::UI {
class IUIManager;
}

namespace Vortan::UI::Panels {

class AbstractUIPanel : public eng::Component {
public:
    // The order last given by SetOrderInLayer; the next screen stacks 5 above it.
    int SortOrder = 0;
    eng::Handle<eng::Canvas> Canvas;
    eng::Handle<eng::CanvasGroup> CanvasGroup;
    eng::Handle<eng::RectTransform> CanvasRect;

    // The screen manager (null, logged, before start-up).
    static IUIManager* UI();

    virtual bool DontDestroyOnClear() const { return false; }
    // Runs after onInit, before the screen is activated.
    virtual void BeforeShow() {}
    virtual void OnESCClick() = 0;
    // The token fires when the screen's object is destroyed.
    virtual eng::Task<void> OnAnimationIn(eng::CancellationToken token) = 0;
    virtual eng::Task<void> OnAnimationOut(eng::CancellationToken token) = 0;

    // The object's own active flag.
    bool IsShow() const;
    // Shown, and its group is interactable.
    bool CanInteract() const;
    void SetOrderInLayer(int order);
    void SetSortingLayer(const std::string& layer);

    // Activates the screen and plays its entry; touches reach its controls only after it. The
    // lock taken here is given back however the sequence ends, and a screen destroyed on the way
    // is not touched again.
    eng::Task<void> OnShowAsync();
    // Plays the exit and deactivates the screen, also when the exit fails.
    eng::Task<void> OnHideAsync();

protected:
    void Awake() override;
    void SetGroup(bool blocksRaycasts, bool interactable);
};

} // namespace Vortan::UI::Panels
