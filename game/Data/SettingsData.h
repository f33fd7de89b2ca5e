#pragma once
// The player's settings; one instance owned by the data service.
#include <nlohmann/json.hpp>

#include "game/Data/JsonField.h"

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

VW_JSON_RECORD(SettingsData, Sound, Vibration, CurrentLanguage, ParticalWater, cork,
                                                pipeCompleteEffect)
