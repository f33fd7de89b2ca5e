#pragma once
// One day of the daily challenge: won, open without an advertisement, crowned (each 0 or 1).
#include <nlohmann/json.hpp>

class DCDayData {
public:
    int Passed = 0;
    int Unlocked = 0;
    int Crown = 0;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DCDayData, Passed, Unlocked, Crown)
