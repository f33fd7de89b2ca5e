/*
 * Shows the stored sound flag at Awake and flips it on a click. The click sound is requested after
 * the flag is written, so the new setting is already in force.
 */
#include "game/SliderCtrl/SoundSliderCtrl.h"

#include "game/Data/SettingsData.h"
#include "game/GamePlay/BoardServices.h"
#include "game/Service/IAudioService.h"

void SoundSliderCtrl::Awake() {
    SliderCtrl::Awake();
    audioService = FindMainService<IAudioService>();
    if (SettingsData* settings = Settings())
        SetSlider(settings->Sound);
}

void SoundSliderCtrl::SwitchSlider() {
    const bool on = !IsOn();
    if (SettingsData* settings = Settings())
        settings->Sound = on;
    if (audioService)
        audioService->PlaySE(AudioClipEnum::sfx_button_click_4);
    SetSlider(on);
}
