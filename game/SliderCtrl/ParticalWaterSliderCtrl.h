#pragma once
// The liquid-particle switch (on no screen yet): writes the setting, saves the level being
// played and starts the normal level again so the board is rebuilt with the new liquid.
#include "game/SliderCtrl/SliderCtrl.h"

class ParticalWaterSliderCtrl : public SliderCtrl {
public:
    void SwitchSlider() override;

protected:
    void Awake() override;
};
