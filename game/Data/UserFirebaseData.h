#pragma once
// Analytics milestones already reported, so each is reported once per player. Owned by the
// data service.
#include <nlohmann/json.hpp>

#include "game/Data/JsonField.h"

class UserFirebaseData {
public:
    bool gameNormalFinish100 = false;
    bool gameNormalFinish200 = false;
    bool gameNormalFinish300 = false;
    bool gameNormalFinish500 = false;
    bool gameNormalFinish1000 = false;
    bool gameNormalFinish1500 = false;
    bool gameNormalFinish2000 = false;
};

VW_JSON_RECORD(UserFirebaseData, gameNormalFinish100, gameNormalFinish200,
                                                gameNormalFinish300, gameNormalFinish500, gameNormalFinish1000,
                                                gameNormalFinish1500, gameNormalFinish2000)
