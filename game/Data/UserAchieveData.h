#pragma once
// The saved progress of one achievement, found by its set and achievement ids.
#include <string>

#include <nlohmann/json.hpp>

#include "game/Data/JsonField.h"

class UserAchieveData {
public:
    UserAchieveData() = default;
    UserAchieveData(int setId, int achieveId) : setID(setId), achieveID(achieveId) {}

    int setID = 0;
    int achieveID = 0;
    int finishAmount = 0;
    bool isFinished = false;
    bool isCollected = false;
    std::string finishDate;
    int finishCount = 0;
    bool isDoneToday = false;
};

VW_JSON_RECORD(UserAchieveData, setID, achieveID, finishAmount, isFinished,
                                                isCollected, finishDate, finishCount, isDoneToday)
