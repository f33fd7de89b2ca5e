/*
 * Maps pointer positions along a bar to a number and shows that number through anchors. A press or
 * drag is converted to the bar's local space, then to a 0..1 fraction, then to a value; Set is the
 * one place that clamps, stores, redraws and notifies. The selectable base supplies the pressed
 * state and the interactable check that gates both press and drag.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/input/PointerEventData.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace eng {

// The ends may be given in reverse: min 10 and max 0 still clamp to 0..10. Rounding comes after
// the clamp and takes halves away from zero, so 2.5 becomes 3.
float Slider::ClampValue(float input) const {
    float v = Mathf::Clamp(input, std::min(m_MinValue, m_MaxValue), std::max(m_MinValue, m_MaxValue));
    if (m_WholeNumbers)
        v = std::round(v);
    return v;
}

float Slider::Value() const { return m_WholeNumbers ? std::round(m_Value) : m_Value; }

float Slider::NormalizedValue() const {
    // Equal ends would divide by zero below. Reversed ends work: min 10, max 0 and value 2 give -8
    // / -10 = 0.8.
    if (m_MinValue == m_MaxValue)
        return 0.0f;
    return Mathf::Clamp01((Value() - m_MinValue) / (m_MaxValue - m_MinValue));
}

void Slider::SetNormalizedValue(float v) { SetValue(m_MinValue + (m_MaxValue - m_MinValue) * Mathf::Clamp01(v)); }

void Slider::Set(float input, bool sendCallback) {
    float v = ClampValue(input);
    // Visuals are refreshed even without a change, since the range may have moved. Listeners run
    // last and find the new value stored and drawn.
    bool changed = m_Value != v;
    m_Value = v;
    UpdateVisuals();
    if (changed && sendCallback)
        onValueChanged.Invoke(v);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    Set(m_Value, false);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    int axis = Axis();
    float n = NormalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        Vector2 aMin = fill->AnchorMin(), aMax = fill->AnchorMax();
        // At n = 0.25 a reversed fill spans 0.75 to 1 and the handle sits at 0.75; the anchors of
        // the other axis stay as they are.
        if (ReverseValue()) {
            (axis == 0 ? aMin.x : aMin.y) = 1.0f - n;
            (axis == 0 ? aMax.x : aMax.y) = 1.0f;
        } else {
            (axis == 0 ? aMin.x : aMin.y) = 0.0f;
            (axis == 0 ? aMax.x : aMax.y) = n;
        }
        fill->SetAnchorMin(aMin);
        fill->SetAnchorMax(aMax);
    }
    if (RectTransform* handle = handleRect.Get()) {
        Vector2 aMin = handle->AnchorMin(), aMax = handle->AnchorMax();
        float at = ReverseValue() ? 1.0f - n : n;
        (axis == 0 ? aMin.x : aMin.y) = at;
        (axis == 0 ? aMax.x : aMax.y) = at;
        handle->SetAnchorMin(aMin);
        handle->SetAnchorMax(aMax);
    }
}

// Anchors are fractions of the parent rect, so measuring there makes the pointer's fraction match
// the drawn one.
RectTransform* Slider::ClickRect() const {
    if (RectTransform* h = handleRect.Get(); h && h->ParentRect())
        return h->ParentRect();
    if (RectTransform* f = fillRect.Get(); f && f->ParentRect())
        return f->ParentRect();
    return nullptr;
}

bool Slider::ScreenToLocal(RectTransform* rect, Vector2 screen, Vector2& local) const {
    Canvas* canvas = Canvas::Of(rect->GetSceneObject());
    if (!canvas)
        return false;
    Vector2 world = canvas->ScreenToWorld(screen);
    local = rect->WorldToLocalMatrix().TransformPoint(world);
    return true;
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    RectTransform* click = ClickRect();
    if (!click)
        return;
    Vector2 local;
    if (!ScreenToLocal(click, eventData.position, local))
        return;
    Rect r = click->GetRect();
    local -= m_Offset;
    int axis = Axis();
    float size = axis == 0 ? r.width : r.height;
    if (size <= 0.0f)
        return;
    // With r.x = -50, width 200 and local.x = 0, t is 50 / 200 = 0.25.
    float t = Mathf::Clamp01(((axis == 0 ? local.x - r.x : local.y - r.y)) / size);
    SetNormalizedValue(ReverseValue() ? 1.0f - t : t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    if (!IsActiveAndEnabled() || !IsInteractable() || eventData.button != InputButton::Left)
        return;
    Selectable::OnPointerDown(eventData);
    // Cleared first, or the offset of an earlier handle press would shift a jump to the bar.
    m_Offset = {};
    // A press on the handle keeps the handle under the finger; elsewhere the value jumps there.
    RectTransform* handle = handleRect.Get();
    Vector2 local;
    if (handle && ScreenToLocal(handle, eventData.position, local) && handle->GetRect().Contains(local)) {
        m_Offset = local - handle->GetRect().Center();
        return;
    }
    UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (!IsActiveAndEnabled() || !IsInteractable() || eventData.button != InputButton::Left)
        return;
    UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    // A slider follows the finger from the first pixel.
    eventData.useDragThreshold = false;
}

} // namespace eng
