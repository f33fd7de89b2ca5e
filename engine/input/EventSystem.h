#pragma once
// The scene's event system: the one place that ray casts the pointer through every canvas and
// keeps the selected widget. A component on its own object ("EventSystem"); the object's scene
// owns and destroys it. Pointer events are produced by the StandaloneInputModule on the same
// object; the frame driver calls ProcessFrame once per frame in its input phase.
#include <vector>

#include "engine/core/Handle.h"
#include "engine/input/RaycastResult.h"
#include "engine/scene/Component.h"

namespace eng {

class PointerEventData;
class SceneObject;

class EventSystem : public Component {
public:
    // Pixels the pointer must travel from its press before a drag begins.
    int pixelDragThreshold = 10;

    // The enabled event system most recently enabled, or null.
    static EventSystem* Current();

    // Frame driver: runs the current event system's input module for this frame. Call after
    // Input::BeginFrame.
    static void ProcessFrame();

    // Every UI graphic under `position`, top-most first (through E1's canvas query).
    void RaycastAll(Vector2 position, std::vector<RaycastResult>& results) const;
    void RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) const;

    SceneObject* CurrentSelectedGameObject() const;
    // Deselects the old object (IDeselectHandler) and selects the new one (ISelectHandler).
    void SetSelectedGameObject(SceneObject* selected);

    // True when the primary pointer is over a UI object that catches ray casts.
    bool IsPointerOverGameObject() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Handle<SceneObject> m_Selected;
    bool m_SelectionGuard = false;
};

} // namespace eng
