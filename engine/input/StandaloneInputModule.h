#pragma once
// Turns the frame's pointer state (Input) into pointer events: enter and exit as the pointer
// moves, down and up, click (released on the object that took the press, without a drag),
// potential drag, begin drag past the event system's threshold, drag with its delta, end drag,
// and scroll. A component beside the EventSystem, owned and destroyed with that object.
#include <vector>

#include "engine/input/PointerEventData.h"
#include "engine/scene/Component.h"

namespace eng {

class EventSystem;

class StandaloneInputModule : public Component {
public:
    // Two presses on the same object within this many seconds count up clickCount.
    float multiClickTime = 0.3f;

    // One frame of pointer processing; EventSystem::ProcessFrame calls it.
    void Process(EventSystem& eventSystem);

    // The primary pointer's data as the module keeps it (tests and drag code read it).
    const PointerEventData& PointerData() const { return m_Pointer; }

protected:
    void OnDisable() override;

private:
    void ProcessPress(EventSystem& es, SceneObject* hit);
    void ProcessRelease(EventSystem& es, SceneObject* hit);
    void ProcessDrag(EventSystem& es);
    void HandlePointerExitAndEnter(SceneObject* newEnter);
    void ClearHover();

    PointerEventData m_Pointer;
    std::vector<Handle<SceneObject>> m_Hovered;
    bool m_HasPosition = false;
    std::vector<RaycastResult> m_Hits;  // kept so a frame's cast allocates nothing
};

} // namespace eng
