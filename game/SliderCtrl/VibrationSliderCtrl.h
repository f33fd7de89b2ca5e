#pragma once
// The vibration switch of the settings screen: writes the vibration setting.
#include "game/SliderCtrl/SliderCtrl.h"

class VibrationSliderCtrl : public SliderCtrl {
public:
    void SwitchSlider() override;

protected:
    void Awake() override;
};
