#pragma once
// The sound switch of the settings screen: writes the sound setting; turning it on clicks
// (the click is silent when the sound has just gone off).
#include "game/SliderCtrl/SliderCtrl.h"

class IAudioService;

class SoundSliderCtrl : public SliderCtrl {
public:
    void SwitchSlider() override;

protected:
    void Awake() override;

private:
    IAudioService* audioService = nullptr;
};
