/*
 * Turns pointer, selection and interactable changes into one state and tints a graphic to match.
 * The event handlers set flags and then re-evaluate; the evaluation picks a target tint and either
 * snaps to it or starts a fade, which Update advances frame by frame. The tint reaches the graphic
 * through ApplyTint, which multiplies it with the graphic's own colour. Update also polls the
 * interactable result and re-evaluates when it flips.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/EventSystem.h"
#include "engine/input/PointerEventData.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace eng {

namespace {

Color Multiply(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a * k}; }
Color Lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

} // namespace

void Selectable::Awake() {
    if (!targetGraphic.Get())
        targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    // Synced here so the first Update does not see a change and start a second transition.
    m_LastInteractable = IsInteractable();
    EvaluateAndTransitionToSelectionState(true);
}

void Selectable::OnDisable() {
    // Cleared so that no press, hover or selection carries over into the next enable.
    m_IsPointerInside = m_IsPointerDown = m_HasSelection = false;
    // Back to the plain colour so a re-enabled widget does not keep a stale pressed tint.
    m_Tint = Color{1, 1, 1, 1};
    if (transition == SelectableTransition::ColorTint)
        ApplyTint();
    m_FadeDuration = 0.0f;
}

void Selectable::SetInteractable(bool value) {
    if (m_Interactable == value)
        return;
    // Stored before the deselect below, so a state evaluated during that call already comes out as
    // Disabled.
    m_Interactable = value;
    if (!value) {
        if (EventSystem* es = EventSystem::Current(); es && es->CurrentSelectedGameObject() == GetSceneObject())
            es->SetSelectedGameObject(nullptr);
    }
    EvaluateAndTransitionToSelectionState();
}

bool Selectable::IsInteractable() const {
    return m_Interactable && CanvasGroup::InteractableAt(GetSceneObject());
}

// The order of the tests is the priority. A pressed widget that is also selected shows Pressed;
// dragging off it with the button held ends IsPressed, so it then shows Selected.
SelectionState Selectable::CurrentSelectionState() const {
    if (!IsInteractable())
        return SelectionState::Disabled;
    if (IsPressed())
        return SelectionState::Pressed;
    if (m_HasSelection)
        return SelectionState::Selected;
    if (m_IsPointerInside)
        return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::EvaluateAndTransitionToSelectionState(bool instant) {
    if (transition != SelectableTransition::ColorTint)
        return;
    Color target;
    switch (CurrentSelectionState()) {
    case SelectionState::Normal: target = colors.normalColor; break;
    case SelectionState::Highlighted: target = colors.highlightedColor; break;
    case SelectionState::Pressed: target = colors.pressedColor; break;
    case SelectionState::Selected: target = colors.selectedColor; break;
    case SelectionState::Disabled: target = colors.disabledColor; break;
    }
    target = Multiply(target, colors.colorMultiplier);
    if (instant || colors.fadeDuration <= 0.0f) {
        m_Tint = m_TintFrom = m_TintTo = target;
        m_FadeDuration = 0.0f;
    } else {
        // Starts from the tint on screen, so a state change in mid-fade does not jump.
        m_TintFrom = m_Tint;
        m_TintTo = target;
        m_FadeElapsed = 0.0f;
        m_FadeDuration = colors.fadeDuration;
    }
    ApplyTint();
}

void Selectable::ApplyTint() {
    Graphic* g = targetGraphic.Get();
    if (!g)
        return;
    // The graphic shows its own colour times the tint. A colour set from outside since our last
    // write (a fade, a theme) becomes the new base, so tinting never undoes it.
    Color now = g->GetColor();
    // Example: base 1 and tint 0.5 write 0.5; if other code then sets 0.8, that differs from
    // m_Applied, so the base becomes 0.8 and 0.4 is written. The comparison is exact, so it relies
    // on GetColor returning just what SetColor was given.
    if (!m_HasBase || !(now == m_Applied))
        m_Base = now;
    m_HasBase = true;
    m_Applied = {m_Base.r * m_Tint.r, m_Base.g * m_Tint.g, m_Base.b * m_Tint.b, m_Base.a * m_Tint.a};
    g->SetColor(m_Applied);
}

void Selectable::Update() {
    // Canvas groups change without telling us; catch it here.
    bool interactable = IsInteractable();
    if (interactable != m_LastInteractable) {
        m_LastInteractable = interactable;
        EvaluateAndTransitionToSelectionState();
    }
    if (m_FadeDuration > 0.0f) {
        // The tint fades in real time so a paused game still shows presses.
        m_FadeElapsed += Time::UnscaledDeltaTime();
        // With a 0.1 s fade and 0.04 s elapsed, t is 0.4, so white fading to 0.7843 shows about
        // 0.914. The cap keeps a long frame from overshooting.
        float t = std::min(1.0f, m_FadeElapsed / m_FadeDuration);
        m_Tint = Lerp(m_TintFrom, m_TintTo, t);
        if (t >= 1.0f)
            m_FadeDuration = 0.0f;
        ApplyTint();
    }
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left)
        return;
    if (IsInteractable())
        if (EventSystem* es = EventSystem::Current())
            es->SetSelectedGameObject(GetSceneObject());
    // Set even when not interactable: Disabled outranks it, and the press shows if the widget
    // becomes interactable while held.
    m_IsPointerDown = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left)
        return;
    m_IsPointerDown = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    m_IsPointerInside = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    m_IsPointerInside = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnSelect() {
    m_HasSelection = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnDeselect() {
    m_HasSelection = false;
    EvaluateAndTransitionToSelectionState();
}

} // namespace eng
