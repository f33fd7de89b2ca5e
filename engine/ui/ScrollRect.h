#pragma once
// A scroll view: content larger than its viewport, moved by drags (with a rubber band past the
// ends), gliding on with inertia after release and springing back into bounds, updated in
// LateUpdate. onValueChanged hears the normalized position whenever the content moved.
// A component on the view's object; the object owns it.
#include "engine/core/Handle.h"
#include "engine/core/Rect.h"
#include "engine/input/EventHandlers.h"
#include "engine/scene/Component.h"
#include "engine/ui/ScrollRectMotion.h"
#include "engine/ui/Signal.h"

namespace eng {

class RectTransform;

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    Handle<RectTransform> content;
    // The visible area; null means the scroll view's own rect.
    Handle<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1.0f;
    Signal<Vector2> onValueChanged;

    Vector2 Velocity() const { return m_Motion.velocity; }
    void SetVelocity(Vector2 v) { m_Motion.velocity = v; }
    void StopMovement() { m_Motion.velocity = {}; }
    bool IsDragging() const { return m_Dragging; }

    // 0 = left or bottom end, 1 = right or top end.
    Vector2 NormalizedPosition();
    void SetNormalizedPosition(Vector2 value);
    float HorizontalNormalizedPosition();
    void SetHorizontalNormalizedPosition(float value);
    float VerticalNormalizedPosition();
    void SetVerticalNormalizedPosition(float value);

    // The content's and the view's rects in the viewport's space (content widened to the view).
    Rect ViewBounds() const;
    Rect ContentBounds() const;
    RectTransform* ViewRect() const;

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void SyncMotion();
    bool ScreenToViewLocal(Vector2 screen, Vector2& local) const;
    void SetContentAnchoredPosition(Vector2 position);
    void SetNormalizedAxis(float value, int axis);
    void NotifyIfMoved();

    ScrollRectMotion m_Motion;
    bool m_Dragging = false;
    bool m_Scrolling = false;
    Vector2 m_PointerStartLocal;
    Vector2 m_ContentStartPosition;
    Vector2 m_PrevPosition;
    Rect m_PrevViewBounds, m_PrevContentBounds;
    bool m_HasPrev = false;
};

} // namespace eng
