#pragma once
// The player record: coins, prop stocks, levels per mode, daily counters, gift progress, unlock
// and guide flags. One instance, owned by the data service and changed in place by everyone.
#include <nlohmann/json.hpp>

#include "game/Data/JsonField.h"

class UserData {
public:
    int Coins = 0;
    int Undo = 5;
    int AddPipe = 2;
    int Tap = 1;
    int levelSkip = 5;
    int Level = 1;
    float GiftPercent = 0;
    int GiftKeepCount = 0;
    int giftCollectCount = 0;
    int todayFinishLevel = 0;
    int rewardLevelCount = 3;
    bool DCUnlocked = false;
    int todayDCFinishCount = 0;
    bool dogUnlocked = false;
    int dogLevel = 1;
    bool dogFinished = false;
    bool dogGuide = false;
    bool dogGuideDaily = false;
    bool dogIsSleep = false;
    int specialLevel = 1;
    int lastUnlockSpecialLevel = 1;
    int specialLevelCountDown = 0;
    float specialGiftPercentage = 0;
    int specialGiftActualProgress = 0;
    int specialEndAdRewardGuaranteed = 0;
    int specialGiftRewardCount = 0;
    bool specialLevelMenuGuide = false;
    int bonusLevelNum = 20;
    int bonusLevelTime = 60;
    bool bonusLevelContinued = false;
    int bonusLevelCountDown = 5;
    int bonusLevelPassLevelCount = 0;
    int bonusLevelPipeFinishCount = 0;
    int bonusLevelTotalCoinNum = 0;
    int todayBonusLevelFinisCount = 0;
    bool showSpBackgroundGuide = false;
    bool showSpPipeSkinGuide = false;
    int challengeLevel = 1;
    float challengeGiftPercentage = 0;
    int challengeGiftActualProgress = 0;
    int challengeGiftRewardCount = 0;
    bool Reviewed = false;
    int todayReviewShowCount = 0;
    bool isFirstAttribution = false;
    bool lastOfferWallAttribution = false;
    bool NewPlayer = true;

    // Brings every field with a range back into it after a read (levels from 1, low enough that
    // the next level exists; counts from 0; gift bars from 0 to 1), logging each change, so a
    // damaged save cannot leave an empty board or a count below zero for good.
    void ClampToRanges();
};

VW_JSON_RECORD(UserData, Coins, Undo, AddPipe, Tap, levelSkip, Level, GiftPercent,
    GiftKeepCount, giftCollectCount, todayFinishLevel, rewardLevelCount, DCUnlocked, todayDCFinishCount,
    dogUnlocked, dogLevel, dogFinished, dogGuide, dogGuideDaily, dogIsSleep, specialLevel, lastUnlockSpecialLevel,
    specialLevelCountDown, specialGiftPercentage, specialGiftActualProgress, specialEndAdRewardGuaranteed,
    specialGiftRewardCount, specialLevelMenuGuide, bonusLevelNum, bonusLevelTime, bonusLevelContinued,
    bonusLevelCountDown, bonusLevelPassLevelCount, bonusLevelPipeFinishCount, bonusLevelTotalCoinNum,
    todayBonusLevelFinisCount, showSpBackgroundGuide, showSpPipeSkinGuide, challengeLevel,
    challengeGiftPercentage, challengeGiftActualProgress, challengeGiftRewardCount, Reviewed,
    todayReviewShowCount, isFirstAttribution, lastOfferWallAttribution, NewPlayer)
