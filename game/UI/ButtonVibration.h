#pragma once
// Gives the button on its object a haptic tick (none while the vibration setting is off). A
// component of the screen templates; the object owns it.
#include "engine/scene/Component.h"

class ButtonVibration : public eng::Component {
public:
    int vibrationLength = 10; // milliseconds

    void BtnVibration();

protected:
    void Awake() override;
};
