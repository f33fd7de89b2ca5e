#pragma once
// The completion-effect switch of the settings screen: writes the setting and has the board
// show or drop the looping effect over its completed tubes at once.
#include "game/SliderCtrl/SliderCtrl.h"

class CompleteEffectSliderCtrl : public SliderCtrl {
public:
    void SwitchSlider() override;

protected:
    void Awake() override;
};
