#include "engine/input/StandaloneInputModule.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/EventSystem.h"
#include "engine/input/ExecuteEvents.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"

namespace eng {

namespace {

bool PastThreshold(Vector2 press, Vector2 now, float threshold, bool useThreshold) {
    if (!useThreshold)
        return true;
    return (press - now).SqrMagnitude() >= threshold * threshold;
}

} // namespace

void StandaloneInputModule::Process(EventSystem& es) {
    Vector2 position = Input::MousePosition2D();
    const bool moved = !m_HasPosition || position != m_Pointer.position;
    m_Pointer.delta = m_HasPosition ? position - m_Pointer.position : Vector2{};
    m_Pointer.position = position;
    m_HasPosition = true;
    m_Pointer.button = InputButton::Left;
    m_Pointer.pointerId = -1;

    // The cast walks the whole UI, so a frame with a pointer that neither moved, pressed, held,
    // released nor scrolled keeps the last one. A held pointer casts every frame: the UI under
    // it may move (a tube flying under the finger).
    const bool active = moved || Input::GetMouseButton(0) || Input::GetMouseButtonDown(0) ||
                        Input::GetMouseButtonUp(0) || Input::MouseScrollDelta().SqrMagnitude() > 0.0f;
    if (active) {
        es.RaycastAll(position, m_Hits);
        m_Pointer.pointerCurrentRaycast = m_Hits.empty() ? RaycastResult{} : m_Hits.front();
    }
    SceneObject* hit = m_Pointer.pointerCurrentRaycast.gameObject.Get();

    // A press and its release may land in one frame (a quick tap between two frames): press,
    // then the move's drag, then the release, so the tap still clicks.
    if (Input::GetMouseButtonDown(0))
        ProcessPress(es, hit);
    else if (!Input::GetMouseButton(0) && !Input::GetMouseButtonUp(0))
        HandlePointerExitAndEnter(hit); // hovering with no button

    if (Input::GetMouseButton(0) || Input::GetMouseButtonUp(0))
        ProcessDrag(es);

    if (Input::GetMouseButtonUp(0))
        ProcessRelease(es, hit);

    Vector2 scroll = Input::MouseScrollDelta();
    if (scroll.SqrMagnitude() > 0.0f && hit) {
        m_Pointer.scrollDelta = scroll;
        ExecuteEvents::ExecuteHierarchy<IScrollHandler>(hit, m_Pointer, &IScrollHandler::OnScroll);
    }
    m_Pointer.scrollDelta = {};

    if (SceneObject* selected = es.CurrentSelectedGameObject())
        for (IUpdateSelectedHandler* h : ExecuteEvents::Handlers<IUpdateSelectedHandler>(selected))
            h->OnUpdateSelected();
}

void StandaloneInputModule::ProcessPress(EventSystem& es, SceneObject* hit) {
    PointerEventData& p = m_Pointer;
    p.eligibleForClick = true;
    p.delta = {};
    p.dragging = false;
    p.useDragThreshold = true;
    p.pressPosition = p.position;
    p.pointerPressRaycast = p.pointerCurrentRaycast;

    // A touch screen has no hover: the pointer enters what it touches as it lands.
    HandlePointerExitAndEnter(hit);

    // Pressing anywhere but the selected widget (or its children's handler) drops the selection.
    SceneObject* selectHandler = ExecuteEvents::GetEventHandler<ISelectHandler>(hit);
    if (selectHandler != es.CurrentSelectedGameObject())
        es.SetSelectedGameObject(nullptr);

    SceneObject* newPressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(hit, p, &IPointerDownHandler::OnPointerDown);
    if (!newPressed)
        newPressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);

    float now = static_cast<float>(Time::UnscaledTime());
    if (newPressed && p.lastPress.Get() == newPressed && now - p.clickTime < multiClickTime)
        ++p.clickCount;
    else
        p.clickCount = 1;
    p.clickTime = now;

    p.pointerPress = newPressed;
    p.rawPointerPress = hit;
    p.lastPress = newPressed;

    SceneObject* drag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
    p.pointerDrag = drag;
    if (drag)
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(drag, p, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void StandaloneInputModule::ProcessDrag(EventSystem& es) {
    PointerEventData& p = m_Pointer;
    SceneObject* drag = p.pointerDrag.Get();
    if (!drag || !drag->ActiveInHierarchy())
        return;
    if (!p.IsPointerMoving())
        return;
    if (!p.dragging &&
        PastThreshold(p.pressPosition, p.position, static_cast<float>(es.pixelDragThreshold), p.useDragThreshold)) {
        ExecuteEvents::Execute<IBeginDragHandler>(drag, p, &IBeginDragHandler::OnBeginDrag);
        p.dragging = true;
    }
    if (!p.dragging)
        return;
    // Once a drag has begun the press can no longer click; its object hears the release now.
    if (SceneObject* press = p.pointerPress.Get(); press && press != drag) {
        ExecuteEvents::Execute<IPointerUpHandler>(press, p, &IPointerUpHandler::OnPointerUp);
        p.pointerPress.Reset();
        p.rawPointerPress.Reset();
    }
    p.eligibleForClick = false;
    if ((drag = p.pointerDrag.Get()) && drag->ActiveInHierarchy())
        ExecuteEvents::Execute<IDragHandler>(drag, p, &IDragHandler::OnDrag);
}

void StandaloneInputModule::ProcessRelease(EventSystem& es, SceneObject* hit) {
    PointerEventData& p = m_Pointer;
    (void)es;
    if (SceneObject* press = p.pointerPress.Get(); press && press->ActiveInHierarchy())
        ExecuteEvents::Execute<IPointerUpHandler>(press, p, &IPointerUpHandler::OnPointerUp);

    SceneObject* upHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    SceneObject* press = p.pointerPress.Get();
    if (press && press == upHandler && p.eligibleForClick && press->ActiveInHierarchy())
        ExecuteEvents::Execute<IPointerClickHandler>(press, p, &IPointerClickHandler::OnPointerClick);

    if (SceneObject* drag = p.pointerDrag.Get(); drag && p.dragging && drag->ActiveInHierarchy())
        ExecuteEvents::Execute<IEndDragHandler>(drag, p, &IEndDragHandler::OnEndDrag);

    p.eligibleForClick = false;
    p.pointerPress.Reset();
    p.rawPointerPress.Reset();
    p.dragging = false;
    p.pointerDrag.Reset();

    // A finger that lifts leaves whatever it was over.
    ClearHover();
}

void StandaloneInputModule::ClearHover() {
    std::vector<Handle<SceneObject>> hovered;
    hovered.swap(m_Hovered);
    for (auto it = hovered.rbegin(); it != hovered.rend(); ++it)
        if (SceneObject* o = it->Get(); o)
            ExecuteEvents::Execute<IPointerExitHandler>(o, m_Pointer, &IPointerExitHandler::OnPointerExit);
    m_Pointer.pointerEnter.Reset();
}

void StandaloneInputModule::HandlePointerExitAndEnter(SceneObject* newEnter) {
    PointerEventData& p = m_Pointer;
    if (!newEnter) {
        ClearHover();
        return;
    }
    // Hover lists hold the chain from the entered object up to the root, innermost first.
    std::vector<SceneObject*> chain;
    for (SceneObject* o = newEnter; o; o = o->Parent())
        chain.push_back(o);
    if (p.pointerEnter.Get() == newEnter && !m_Hovered.empty())
        return;

    // Leave what is no longer under the pointer, innermost first.
    std::vector<Handle<SceneObject>> keep;
    for (const auto& h : m_Hovered) {
        SceneObject* o = h.Get();
        if (!o)
            continue;
        if (std::find(chain.begin(), chain.end(), o) == chain.end())
            ExecuteEvents::Execute<IPointerExitHandler>(o, p, &IPointerExitHandler::OnPointerExit);
        else
            keep.push_back(h);
    }
    p.pointerEnter = newEnter;
    // Enter the new ones, outermost last like the exits.
    std::vector<Handle<SceneObject>> now;
    for (SceneObject* o : chain) {
        bool was = std::any_of(keep.begin(), keep.end(), [&](const Handle<SceneObject>& k) { return k.Get() == o; });
        now.emplace_back(o);
        if (!was)
            ExecuteEvents::Execute<IPointerEnterHandler>(o, p, &IPointerEnterHandler::OnPointerEnter);
    }
    m_Hovered = now;
}

void StandaloneInputModule::OnDisable() {
    // A module switched off mid-press ends the drag and leaves the hovered objects.
    if (SceneObject* drag = m_Pointer.pointerDrag.Get(); drag && m_Pointer.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(drag, m_Pointer, &IEndDragHandler::OnEndDrag);
    m_Pointer.pointerDrag.Reset();
    m_Pointer.pointerPress.Reset();
    m_Pointer.dragging = false;
    m_Pointer.eligibleForClick = false;
    ClearHover();
}

} // namespace eng
