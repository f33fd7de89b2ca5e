/*
 * Stores the cap flag on a click and signals listeners last, when the setting and the shown state
 * both hold the new value.
 */
#include "game/SliderCtrl/PipeCorkSliderCtrl.h"

#include "game/Data/SettingsData.h"
#include "game/GamePlay/BoardServices.h"
#include "game/Service/IAudioService.h"

void PipeCorkSliderCtrl::Awake() {
    SliderCtrl::Awake();
    audioService = FindMainService<IAudioService>();
}

void PipeCorkSliderCtrl::Start() {
    if (SettingsData* settings = Settings())
        SetSlider(settings->cork);
    // Fires even without a settings record; IsOn is then still its initial true.
    onSliderSwitch.Invoke();
}

void PipeCorkSliderCtrl::SwitchSlider() {
    const bool on = !IsOn();
    if (SettingsData* settings = Settings())
        settings->cork = on;
    if (audioService)
        audioService->PlaySE(AudioClipEnum::sfx_button_click_4);
    SetSlider(on);
    onSliderSwitch.Invoke();
}
