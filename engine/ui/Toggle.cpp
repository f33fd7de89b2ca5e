/*
 * Flips a switch and settles the new state with its group before listeners hear of it. Clicks and
 * both setters end in Set, which stores the state, lets an active group correct it, then updates
 * the check graphic and calls the listeners. Enabling and disabling keep the group's list in step.
 */
#include "engine/ui/Toggle.h"

#include "engine/input/PointerEventData.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace eng {

ToggleGroup* Toggle::Group() const { return m_Group.Get(); }

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = m_Group.Get())
        old->UnregisterToggle(this);
    // Stored even while this toggle is disabled; OnEnable registers with it later.
    m_Group = group;
    if (group && IsActiveAndEnabled())
        group->RegisterToggle(this);
    // Joining a group with an "on" toggle while on: the group keeps only one on.
    if (group && m_IsOn && IsActiveAndEnabled())
        group->NotifyToggleOn(this);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = m_Group.Get())
        g->RegisterToggle(this);
    PlayEffect();
}

void Toggle::OnDisable() {
    if (ToggleGroup* g = m_Group.Get())
        g->UnregisterToggle(this);
    Selectable::OnDisable();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = m_Group.Get())
        g->UnregisterToggle(this);
}

void Toggle::Set(bool value, bool sendCallback) {
    if (m_IsOn == value)
        return;
    // Stored before the group is asked: the toggles that NotifyToggleOn turns off must already
    // find this one on, or each would turn itself back on.
    m_IsOn = value;
    ToggleGroup* group = m_Group.Get();
    if (group && group->IsActiveAndEnabled() && IsActiveAndEnabled()) {
        // The last toggle on in a group that must keep one stays on.
        if (m_IsOn || (!group->AnyTogglesOn() && !group->allowSwitchOff)) {
            m_IsOn = true;
            group->NotifyToggleOn(this, sendCallback);
        }
    }
    PlayEffect();
    // After a refused switch-off m_IsOn is true while value is false, so listeners hear nothing.
    if (sendCallback && m_IsOn == value)
        onValueChanged.Invoke(m_IsOn);
}

void Toggle::PlayEffect() {
    if (Graphic* g = graphic.Get())
        g->SetAlpha(m_IsOn ? 1.0f : 0.0f);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left)
        return;
    if (!IsActiveAndEnabled() || !IsInteractable())
        return;
    SetIsOn(!m_IsOn);
}

} // namespace eng
