#pragma once
// An on/off switch bound to one field of the player's settings: a green fill that is opaque
// when on, and a knob at x = +25 (on) or -25 (off). A click on the button of its object calls
// SwitchSlider, which each kind of switch overrides to write its setting. A component of the
// screen templates; the object owns it, the running sequence belongs to the tweens.
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"
#include "game/Service/ICanGetLocator.h"

namespace eng {
class Button;
class Image;
class Transform;
} // namespace eng

class IDataService;
class SettingsData;

class SliderCtrl : public eng::Component, public Vortan::VFramework::ICanGetLocator {
public:
    static constexpr float KnobX = 25.0f;
    static constexpr float SwitchSeconds = 0.1f;

    // Template fields.
    eng::Image* Green = nullptr;
    eng::Transform* Switch = nullptr;

    // The shown state; true until set.
    bool IsOn() const { return isOn; }

    // Shows `on`: stops the running move, then fades the fill and slides the knob there.
    void SetSlider(bool on);
    // A click: the base flips the shown state; each kind writes its setting first.
    virtual void SwitchSlider();

    eng::Sequence RunningSequence() const { return sq; }

    Vortan::VFramework::IServiceLocator& GetLocator() override;

protected:
    void Awake() override;
    void OnDestroy() override;

    // The settings record of the data service; null before the data service exists.
    SettingsData* Settings() const;

    IDataService* dataService = nullptr;

private:
    bool isOn = true;
    eng::Sequence sq;
    eng::Button* button = nullptr;
};
