/*
 * Turns drags, wheel input and elapsed time into anchored positions for the content. The handlers
 * and LateUpdate copy the public settings into m_Motion, measure view and content in the view's
 * local space, let ScrollRectMotion work out the position and write it back. While a drag lasts,
 * OnDrag places the content and LateUpdate just tracks its speed; otherwise LateUpdate glides it
 * or springs it back. Each LateUpdate with content ends by comparing position and bounds with the
 * previous ones and signalling a change.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cfloat>

#include "engine/core/Time.h"
#include "engine/input/PointerEventData.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace eng {

// Null when no viewport is set and this object has a plain transform; callers must check.
RectTransform* ScrollRect::ViewRect() const {
    if (RectTransform* v = viewport.Get())
        return v;
    return dynamic_cast<RectTransform*>(GetTransform());
}

Rect ScrollRect::ViewBounds() const {
    RectTransform* v = ViewRect();
    return v ? v->GetRect() : Rect{};
}

// Brings the content's world corners into the view's space and takes the box around them, so a
// scaled or turned content is still measured in the view's units. Gives an empty rect when content
// or view is missing.
Rect ScrollRect::ContentBounds() const {
    RectTransform* c = content.Get();
    RectTransform* v = ViewRect();
    if (!c || !v)
        return {};
    Matrix2D toView = v->WorldToLocalMatrix();
    auto corners = c->GetWorldCorners();
    float x0 = FLT_MAX, y0 = FLT_MAX, x1 = -FLT_MAX, y1 = -FLT_MAX;
    for (const Vector3& w : corners) {
        Vector2 p = toView.TransformPoint(Vector2{w.x, w.y});
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    // Content smaller than the view is widened to it, so that it does not count as out of bounds.
    return ScrollRectMotion::AdjustBounds(ViewBounds(), Rect::MinMax(x0, y0, x1, y1), c->Pivot());
}

// The public fields can change at any time while m_Motion works on copies, so this must run before
// its drag, offset and step calculations. Velocity is not copied, since m_Motion holds the only
// one.
void ScrollRect::SyncMotion() {
    m_Motion.movementType = movementType;
    m_Motion.horizontal = horizontal;
    m_Motion.vertical = vertical;
    m_Motion.elasticity = elasticity;
    m_Motion.inertia = inertia;
    m_Motion.decelerationRate = decelerationRate;
}

bool ScrollRect::ScreenToViewLocal(Vector2 screen, Vector2& local) const {
    RectTransform* v = ViewRect();
    if (!v)
        return false;
    Canvas* canvas = Canvas::Of(v->GetSceneObject());
    if (!canvas)
        return false;
    local = v->WorldToLocalMatrix().TransformPoint(canvas->ScreenToWorld(screen));
    return true;
}

// An axis that is switched off keeps its current value, and an unchanged position is not written,
// which matters because LateUpdate calls this nearly every frame.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content.Get();
    if (!c)
        return;
    Vector2 now = c->AnchoredPosition();
    if (!horizontal)
        position.x = now.x;
    if (!vertical)
        position.y = now.y;
    if (!(position == now))
        c->SetAnchoredPosition(position);
}

void ScrollRect::OnEnable() {
    // The next NotifyIfMoved then only records a starting point: it sends no signal, and no drag
    // speed is taken from a position before the disable.
    m_HasPrev = false;
    m_Dragging = false;
}

void ScrollRect::OnDisable() {
    m_Dragging = false;
    // Otherwise the old glide would resume when the view is enabled again.
    m_Motion.velocity = {};
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left)
        return;
    // A finger that lands on a gliding list stops it.
    m_Motion.velocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left || !IsActiveAndEnabled() || !content.Get())
        return;
    // Without a view rect or a canvas the pointer cannot be converted, and no drag begins.
    if (!ScreenToViewLocal(eventData.position, m_PointerStartLocal))
        return;
    m_ContentStartPosition = content->AnchoredPosition();
    m_Dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!m_Dragging || eventData.button != InputButton::Left || !IsActiveAndEnabled())
        return;
    RectTransform* c = content.Get();
    Vector2 local;
    if (!c || !ScreenToViewLocal(eventData.position, local))
        return;
    SyncMotion();
    // Measured from the start of the drag, not from the last event, so rubber-band resistance does
    // not build up an error. A pointer that went from y 50 to 80 with the content starting at 200
    // asks for 230.
    Vector2 wanted = m_ContentStartPosition + (local - m_PointerStartLocal);
    SetContentAnchoredPosition(m_Motion.DragPosition(ViewBounds(), ContentBounds(), c->AnchoredPosition(), wanted));
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left)
        return;
    // The velocity tracked during the drag stays, and the next LateUpdate glides on with it.
    m_Dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    RectTransform* c = content.Get();
    if (!c || !IsActiveAndEnabled())
        return;
    SyncMotion();
    Vector2 delta = eventData.scrollDelta;
    // Wheel "up" (positive y) shows what is above: the content moves down.
    delta.y *= -1.0f;
    // A list that scrolls on one axis follows whichever wheel axis moved further: a sideways delta
    // of 3 against a vertical 1 becomes a vertical 3.
    if (vertical && !horizontal) {
        if (std::fabs(delta.x) > std::fabs(delta.y))
            delta.y = delta.x;
        delta.x = 0.0f;
    }
    if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x))
            delta.x = delta.y;
        delta.y = 0.0f;
    }
    Vector2 position = c->AnchoredPosition() + delta * scrollSensitivity;
    // Clamped content is pushed back at once. Elastic content may pass the end here, and Step
    // springs it back.
    if (movementType == MovementType::Clamped)
        position += m_Motion.CalculateOffset(ViewBounds(), ContentBounds(), position - c->AnchoredPosition());
    SetContentAnchoredPosition(position);
    // Stays set until the next LateUpdate, where it makes the spring softer.
    m_Scrolling = true;
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (!c)
        return;
    // Sizes changed this frame must be laid out before we measure the bounds.
    if (LayoutRebuilder::PendingCount() > 0)
        LayoutRebuilder::RebuildDirty();
    SyncMotion();
    float dt = Time::UnscaledDeltaTime();
    Vector2 current = c->AnchoredPosition();
    if (!m_Dragging && dt > 0.0f) {
        // Skipped during a drag, or the spring would pull against the pointer.
        Vector2 next = m_Motion.Step(ViewBounds(), ContentBounds(), current, dt, m_Scrolling);
        SetContentAnchoredPosition(next);
    }
    // Must come before NotifyIfMoved, which overwrites m_PrevPosition; until then it still holds
    // the position from the last update.
    if (m_Dragging && inertia && m_HasPrev)
        m_Motion.TrackDragVelocity(m_PrevPosition, c->AnchoredPosition(), dt);
    m_Scrolling = false;
    NotifyIfMoved();
}

void ScrollRect::NotifyIfMoved() {
    RectTransform* c = content.Get();
    if (!c)
        return;
    Rect view = ViewBounds(), bounds = ContentBounds();
    Vector2 pos = c->AnchoredPosition();
    // The bounds are compared too, because a resized view or content changes the normalized
    // position even when the anchored position stays the same.
    bool moved = !m_HasPrev || !(pos == m_PrevPosition) || !(view == m_PrevViewBounds) || !(bounds == m_PrevContentBounds);
    // Stored before the signal goes out, so a move made by a listener is noticed in the next
    // update.
    m_PrevPosition = pos;
    m_PrevViewBounds = view;
    m_PrevContentBounds = bounds;
    bool first = !m_HasPrev;
    m_HasPrev = true;
    if (moved && !first)
        onValueChanged.Invoke(NormalizedPosition());
}

Vector2 ScrollRect::NormalizedPosition() { return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()}; }

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    SetNormalizedAxis(value.x, 0);
    SetNormalizedAxis(value.y, 1);
}

float ScrollRect::HorizontalNormalizedPosition() {
    return ScrollRectMotion::NormalizedPosition(ViewBounds(), ContentBounds(), 0);
}
void ScrollRect::SetHorizontalNormalizedPosition(float value) { SetNormalizedAxis(value, 0); }
float ScrollRect::VerticalNormalizedPosition() {
    return ScrollRectMotion::NormalizedPosition(ViewBounds(), ContentBounds(), 1);
}
void ScrollRect::SetVerticalNormalizedPosition(float value) { SetNormalizedAxis(value, 1); }

// Moves the content by the distance between its present place and the wanted one, then clears the
// velocity on that axis so that no glide carries it off. Listeners hear of the move in the next
// LateUpdate, not from here.
void ScrollRect::SetNormalizedAxis(float value, int axis) {
    RectTransform* c = content.Get();
    if (!c)
        return;
    // Pending layout would leave the old sizes in the bounds, and the shift would be worked out
    // from them.
    if (LayoutRebuilder::PendingCount() > 0)
        LayoutRebuilder::RebuildDirty();
    float shift = ScrollRectMotion::NormalizedShift(ViewBounds(), ContentBounds(), axis, value);
    Vector2 pos = c->AnchoredPosition();
    (axis == 0 ? pos.x : pos.y) += shift;
    // Setting a position from code works on either axis, even one the player cannot drag.
    if (std::fabs(shift) > 0.001f)
        c->SetAnchoredPosition(pos);
    (axis == 0 ? m_Motion.velocity.x : m_Motion.velocity.y) = 0.0f;
}

} // namespace eng
