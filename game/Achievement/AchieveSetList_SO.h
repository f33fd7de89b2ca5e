#pragma once
// The achievement definitions ("ScriptableObject/AchieveSetListData"): sets of achievements in
// display order, each achievement with its condition, reward and (in the service's working
// copy) its live progress. The loaded asset is never changed; the service works on a copy.
// Icons are sprite names in the achievement atlas; names and conditions are text keys.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/Achievement/AchieveEnums.h"
#include "game/Data/JsonField.h"
#include "game/Service/AchieveRequestType.h"

class AchieveReward {
public:
    AchieveRewardType rewardType = AchieveRewardType::Coins;
    int rewardAmount = 0;
};

class AchieveRequest {
public:
    std::string requestDescription;
    AchieveRequestType requestType = AchieveRequestType::HighestLevel;
    // The target, at least 1.
    int requestAmount = 1;
    // The progress, never below 0.
    int finishAmount = 0;
};

class AchievementData {
public:
    int achieveID = 0;
    AchieveRefreshType achieveRefreshType = AchieveRefreshType::Onetime;
    AchieveRarity achieveRarity = AchieveRarity::Bronze;
    std::string achieveIcon;
    std::string achieveName;
    AchieveReward achieveReward;
    AchieveRequest achieveRequest;
    bool isFinished = false;
    // Local date of the last finish, "yyyy-MM-dd"; empty until the first.
    std::string finishDate;
    // Rewards paid so far; what the trophy cups add up.
    int finishCount = 0;
    bool isCollected = false;
    bool isDoneToday = false;

    bool WaitsToBeCollected() const { return isFinished && !isCollected; }
};

class AchieveSet {
public:
    int setID = 0;
    std::string setIcon;
    std::string setTitle;
    std::vector<AchievementData> achieveDataList;
};

class AchieveSetList_SO {
public:
    std::vector<AchieveSet> achieveSetList;
};

VW_JSON_RECORD(AchieveReward, rewardType, rewardAmount)
VW_JSON_RECORD(AchieveRequest, requestDescription, requestType, requestAmount, finishAmount)
VW_JSON_RECORD(AchievementData, achieveID, achieveRefreshType, achieveRarity, achieveIcon, achieveName,
               achieveReward, achieveRequest, isFinished, finishDate, finishCount, isCollected, isDoneToday)
VW_JSON_RECORD(AchieveSet, setID, setIcon, setTitle, achieveDataList)
VW_JSON_RECORD(AchieveSetList_SO, achieveSetList)
