#pragma once
// Gives the button on its object a haptic tick (none while the vibration setting is off). A
// component of the screen templates; the object owns it.
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/ui/Signal.h"

namespace eng {
class Button;
}

class ButtonVibration : public eng::Component {
public:
    int vibrationLength = 10; // milliseconds

    void BtnVibration();

protected:
    void Awake() override;
    // Takes the click listener off the button, which may outlive this component.
    void OnDestroy() override;

private:
    eng::Handle<eng::Button> m_Button;
    eng::SignalConnectionId m_Listener = 0;
};
