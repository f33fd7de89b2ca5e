/*
 * Enforces one toggle on across a list of handles kept in registration order. Toggle::Set calls
 * NotifyToggleOn, which turns the others off through their own Set, so the two classes call into
 * each other. The chain ends there because a toggle going off still finds the new one on.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace eng {

// Builds a new list, so a listener that registers or unregisters toggles does not disturb a loop
// over it.
std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> out;
    for (const auto& h : m_Toggles)
        if (Toggle* t = h.Get())
            out.push_back(t);
    return out;
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    for (const auto& h : m_Toggles)
        if (h.Get() == toggle)
            return;
    m_Toggles.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    // Handles that have gone null are swept out as well.
    std::erase_if(m_Toggles, [toggle](const Handle<Toggle>& h) { return !h.Get() || h.Get() == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    for (Toggle* t : Toggles()) {
        if (t == toggle)
            continue;
        if (sendCallback)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    auto all = Toggles();
    return std::any_of(all.begin(), all.end(), [](Toggle* t) { return t->IsOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : Toggles())
        if (t->IsOn())
            out.push_back(t);
    return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    auto on = ActiveToggles();
    return on.empty() ? nullptr : on.front();
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    bool old = allowSwitchOff;
    // Otherwise Set would find no toggle on and turn the last one straight back on.
    allowSwitchOff = true;
    for (Toggle* t : Toggles()) {
        if (sendCallback)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
    allowSwitchOff = old;
}

void ToggleGroup::EnsureValidState() {
    auto all = Toggles();
    if (!allowSwitchOff && !AnyTogglesOn() && !all.empty())
        all.front()->SetIsOn(true);
    auto on = ActiveToggles();
    if (on.size() > 1) {
        // The earliest registered wins: with A, B, C registered and B, C on, B stays on.
        Toggle* first = on.front();
        for (Toggle* t : on)
            if (t != first)
                t->SetIsOn(false);
    }
}

} // namespace eng
