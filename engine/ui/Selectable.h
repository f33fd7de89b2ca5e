#pragma once
// The base of the interactive widgets (button, toggle, slider, drop-down, input field): an
// interactable flag, the state the pointer puts it in, and the colour tint of its target graphic
// for each state. A component; its object owns and destroys it.
#include "engine/core/Color.h"
#include "engine/core/Handle.h"
#include "engine/input/EventHandlers.h"
#include "engine/scene/Component.h"

namespace eng {

class Graphic;

enum class SelectableTransition : int { None = 0, ColorTint = 1 };
enum class SelectionState : int { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };

struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.9608f, 0.9608f, 0.9608f, 1};
    Color pressedColor{0.7843f, 0.7843f, 0.7843f, 1};
    Color selectedColor{0.9608f, 0.9608f, 0.9608f, 1};
    Color disabledColor{0.7843f, 0.7843f, 0.7843f, 0.502f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;
};

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    SelectableTransition transition = SelectableTransition::ColorTint;
    ColorBlock colors;
    // The graphic tinted by state; when null at Awake, the Graphic on the same object.
    Handle<Graphic> targetGraphic;

    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool value);
    // Interactable itself and allowed by every canvas group above it.
    bool IsInteractable() const;

    SelectionState CurrentSelectionState() const;
    bool IsPressed() const { return m_IsPointerDown && m_IsPointerInside; }

    // The tint the target graphic shows now (ColorTint only; fades over colors.fadeDuration).
    Color CurrentTint() const { return m_Tint; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    // Re-applies the transition for the present state (instant skips the fade).
    void EvaluateAndTransitionToSelectionState(bool instant = false);

private:
    void ApplyTint();

    bool m_Interactable = true;
    bool m_IsPointerInside = false;
    bool m_IsPointerDown = false;
    bool m_HasSelection = false;
    bool m_LastInteractable = true;
    Color m_Tint{1, 1, 1, 1};
    Color m_TintFrom{1, 1, 1, 1};
    Color m_TintTo{1, 1, 1, 1};
    float m_FadeElapsed = 0.0f;
    float m_FadeDuration = 0.0f;
    Color m_Base{1, 1, 1, 1};
    Color m_Applied{1, 1, 1, 1};
    bool m_HasBase = false;
};

} // namespace eng
