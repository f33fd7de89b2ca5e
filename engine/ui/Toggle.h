#pragma once
// An on/off switch: a click flips isOn (unless its group forbids switching the last one off),
// shows or hides its check graphic, and tells onValueChanged. A component; its object owns it.
#include "engine/core/Handle.h"
#include "engine/input/EventHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Signal.h"

namespace eng {

class Graphic;
class ToggleGroup;

enum class ToggleTransition : int { None = 0, Fade = 1 };

class Toggle : public Selectable, public IPointerClickHandler {
public:
    // The check mark: alpha 1 while on, 0 while off.
    Handle<Graphic> graphic;
    ToggleTransition toggleTransition = ToggleTransition::Fade;
    Signal<bool> onValueChanged;

    bool IsOn() const { return m_IsOn; }
    // Sets the state and tells listeners when it changed (as a click would).
    void SetIsOn(bool value) { Set(value, true); }
    // Sets the state quietly (restoring a saved setting).
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }

    ToggleGroup* Group() const;
    // Joins `group` (leaving the old one); null leaves any group.
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool sendCallback);
    void PlayEffect();

    bool m_IsOn = false;
    Handle<ToggleGroup> m_Group;
};

} // namespace eng
