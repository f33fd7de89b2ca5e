#pragma once
// Achievement progress as saved, plus the pet's two time accumulators. Owned by the data
// service; the achievement service mirrors its progress into it.
#include <vector>

#include <nlohmann/json.hpp>

#include "game/Data/UserAchieveData.h"

class UserAchieveSaveData {
public:
    std::vector<UserAchieveData> userAchieveDatas;
    float dogSleepTime = 0;
    float dogNormalTime = 0;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(UserAchieveSaveData, userAchieveDatas, dogSleepTime, dogNormalTime)
