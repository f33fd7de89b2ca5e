#pragma once
// One day of the daily challenge: won, open without an advertisement, crowned (each 0 or 1).
#include <nlohmann/json.hpp>

#include "game/Data/JsonField.h"

class DCDayData {
public:
    int Passed = 0;
    int Unlocked = 0;
    int Crown = 0;
};

VW_JSON_RECORD(DCDayData, Passed, Unlocked, Crown)
