#pragma once
// Turns its object endlessly, one turn in 18 s. A component of the screen templates; the object
// owns it, the turn belongs to the tweens and dies with the object.
#include "engine/scene/Component.h"

class RotateHalo : public eng::Component {
protected:
    void Awake() override;
};
