#pragma once
// A value between min and max set by dragging along a bar: the fill stretches to the value and
// the handle sits at it; onValueChanged hears every change. A component; its object owns it.
#include "engine/core/Handle.h"
#include "engine/core/Vector2.h"
#include "engine/input/EventHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Signal.h"

namespace eng {

class RectTransform;

enum class SliderDirection : int { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    Handle<RectTransform> fillRect;
    Handle<RectTransform> handleRect;
    Signal<float> onValueChanged;

    SliderDirection Direction() const { return m_Direction; }
    void SetDirection(SliderDirection d) { m_Direction = d; UpdateVisuals(); }
    float MinValue() const { return m_MinValue; }
    void SetMinValue(float v) { m_MinValue = v; Set(m_Value, true); }
    float MaxValue() const { return m_MaxValue; }
    void SetMaxValue(float v) { m_MaxValue = v; Set(m_Value, true); }
    bool WholeNumbers() const { return m_WholeNumbers; }
    void SetWholeNumbers(bool v) { m_WholeNumbers = v; Set(m_Value, true); }

    float Value() const;
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float NormalizedValue() const;
    void SetNormalizedValue(float v);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

    // Re-places the fill and the handle (after their rects were swapped or resized).
    void UpdateVisuals();

protected:
    void OnEnable() override;

private:
    void Set(float input, bool sendCallback);
    float ClampValue(float input) const;
    int Axis() const { return (m_Direction == SliderDirection::LeftToRight || m_Direction == SliderDirection::RightToLeft) ? 0 : 1; }
    bool ReverseValue() const { return m_Direction == SliderDirection::RightToLeft || m_Direction == SliderDirection::TopToBottom; }
    // The rect the pointer is measured in: the handle's or else the fill's parent.
    RectTransform* ClickRect() const;
    void UpdateDrag(const PointerEventData& eventData);
    bool ScreenToLocal(RectTransform* rect, Vector2 screen, Vector2& local) const;

    SliderDirection m_Direction = SliderDirection::LeftToRight;
    float m_MinValue = 0.0f;
    float m_MaxValue = 1.0f;
    bool m_WholeNumbers = false;
    float m_Value = 0.0f;
    Vector2 m_Offset; // where on the handle the press landed, so grabbing it does not jump
};

} // namespace eng
