/*
 * Copies the stored vibration flag to the switch at Awake, and on a click stores the opposite of
 * the shown state.
 */
#include "game/SliderCtrl/VibrationSliderCtrl.h"

#include "game/Data/SettingsData.h"

void VibrationSliderCtrl::Awake() {
    SliderCtrl::Awake();
    if (SettingsData* settings = Settings())
        SetSlider(settings->Vibration);
}

void VibrationSliderCtrl::SwitchSlider() {
    const bool on = !IsOn();
    if (SettingsData* settings = Settings())
        settings->Vibration = on;
    SetSlider(on);
}
