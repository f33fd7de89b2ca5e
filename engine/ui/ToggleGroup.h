#pragma once
// Keeps at most one of its toggles on (tabs, pager dots). With allowSwitchOff false a click on
// the toggle that is on leaves it on, so one is always on. A component; its object owns it.
// Toggles register themselves while they are enabled.
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace eng {

class Toggle;

class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    // Turns every other toggle of the group off (telling their listeners when sendCallback).
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    // Turns all off (even when switching off is not allowed), telling their listeners.
    void SetAllTogglesOff(bool sendCallback = true);
    // With allowSwitchOff false: turns the first toggle on when none is; with several on, keeps
    // only the first.
    void EnsureValidState();

protected:
    void Start() override { EnsureValidState(); }
    void OnEnable() override { EnsureValidState(); }

private:
    std::vector<Toggle*> Toggles() const;
    std::vector<Handle<Toggle>> m_Toggles;
};

} // namespace eng
