#pragma once
// The player's settings; one instance owned by the data service.
#include <nlohmann/json.hpp>

#include "game/Data/LanguageEnum.h"

class SettingsData {
public:
    bool Sound = true;
    bool Vibration = true;
    LanguageEnum CurrentLanguage = LanguageEnum::Unset;
    bool ParticalWater = false;
    bool cork = true;
    bool pipeCompleteEffect = true;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SettingsData, Sound, Vibration, CurrentLanguage, ParticalWater, cork,
                                                pipeCompleteEffect)
