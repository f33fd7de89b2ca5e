/*
 * Mirrors one settings flag: Awake shows the stored value, and a click stores the opposite of the
 * shown state before the board refreshes its looping particles.
 */
#include "game/SliderCtrl/CompleteEffectSliderCtrl.h"

#include "game/Data/SettingsData.h"
#include "game/Manager/PipeManager.h"

void CompleteEffectSliderCtrl::Awake() {
    SliderCtrl::Awake();
    if (SettingsData* settings = Settings())
        SetSlider(settings->pipeCompleteEffect);
}

void CompleteEffectSliderCtrl::SwitchSlider() {
    const bool on = !IsOn();
    if (SettingsData* settings = Settings())
        settings->pipeCompleteEffect = on;
    SetSlider(on);
    if (PipeManager* board = PipeManager::I())
        board->UpdateAllPipeLoopParticle();
}
