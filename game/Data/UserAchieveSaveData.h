#pragma once
// Achievement progress as saved, plus the pet's two time accumulators. Owned by the data
// service; the achievement service mirrors its progress into it.
#include <vector>

#include <nlohmann/json.hpp>

#include "game/Data/JsonField.h"

#include "game/Data/UserAchieveData.h"

class UserAchieveSaveData {
public:
    std::vector<UserAchieveData> userAchieveDatas;
    float dogSleepTime = 0;
    float dogNormalTime = 0;
};

VW_JSON_RECORD(UserAchieveSaveData, userAchieveDatas, dogSleepTime, dogNormalTime)
