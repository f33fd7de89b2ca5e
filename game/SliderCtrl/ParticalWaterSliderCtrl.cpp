#include "game/SliderCtrl/ParticalWaterSliderCtrl.h"

#include "game/Data/SettingsData.h"
#include "game/GamePlay/BoardServices.h"
#include "game/Handler/SaveHandler.h"
#include "game/Service/IGameService.h"

void ParticalWaterSliderCtrl::Awake() {
    SliderCtrl::Awake();
    if (SettingsData* settings = Settings())
        SetSlider(settings->ParticalWater);
}

void ParticalWaterSliderCtrl::SwitchSlider() {
    const bool on = !IsOn();
    if (SettingsData* settings = Settings())
        settings->ParticalWater = on;
    // The board builds its liquid when a level starts: keep the level in play (a won or lost
    // one saves nothing) and start the normal level, which picks its snapshot up again.
    if (IGameService* gameService = FindMainService<IGameService>()) {
        gameService->SaveHandler().Save();
        gameService->StartLevel(GameMode::Normal);
    }
    SetSlider(on);
}
