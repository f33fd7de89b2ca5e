#pragma once
// The tube-cap switch of the shop's tube-skin page: writes the cap setting, clicks, and tells
// the skin list through onSliderSwitch. It reads the setting when it starts (its first frame), so
// the list it sits in has been built; onSliderSwitch fires then too.
#include "game/SliderCtrl/SliderCtrl.h"
#include "engine/ui/Signal.h"

class IAudioService;

class PipeCorkSliderCtrl : public SliderCtrl {
public:
    void SwitchSlider() override;
    // Fired after the switch has taken the setting at its start, and after every click.
    eng::Signal<> onSliderSwitch;

protected:
    void Awake() override;
    void Start() override;

private:
    IAudioService* audioService = nullptr;
};
