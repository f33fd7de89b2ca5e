#include "game/Data/UserData.h"

#include <algorithm>
#include <climits>
#include <string>

#include "engine/core/Log.h"
#include "game/Data/ChallengeLevelProgressData.h"

namespace {

template <class T>
void Clamp(const char* name, T& field, T low, T high) {
    T clamped = std::clamp(field, low, high);
    if (clamped == field)
        return;
    eng::Log::Warning("UserData." + std::string(name) + " of " + std::to_string(field) + " is outside " +
                      std::to_string(low) + " to " + std::to_string(high) + "; read as " + std::to_string(clamped));
    field = clamped;
}

} // namespace

void UserData::ClampToRanges() {
    // The level after the highest one must still be a number.
    constexpr int MaxLevel = INT_MAX - 1;
    for (auto [name, level] : {std::pair{"Level", &Level}, {"dogLevel", &dogLevel}, {"specialLevel", &specialLevel},
                               {"lastUnlockSpecialLevel", &lastUnlockSpecialLevel}})
        Clamp(name, *level, 1, MaxLevel);
    Clamp("challengeLevel", challengeLevel, 1, Data::ChallengeLevelProgressData::ChallengeLevelNum);
    for (auto [name, count] : {std::pair{"Coins", &Coins},
                               {"Undo", &Undo},
                               {"AddPipe", &AddPipe},
                               {"Tap", &Tap},
                               {"levelSkip", &levelSkip},
                               {"giftCollectCount", &giftCollectCount},
                               {"todayFinishLevel", &todayFinishLevel},
                               {"rewardLevelCount", &rewardLevelCount},
                               {"todayDCFinishCount", &todayDCFinishCount},
                               {"specialLevelCountDown", &specialLevelCountDown},
                               {"specialGiftActualProgress", &specialGiftActualProgress},
                               {"specialGiftRewardCount", &specialGiftRewardCount},
                               {"bonusLevelPassLevelCount", &bonusLevelPassLevelCount},
                               {"bonusLevelPipeFinishCount", &bonusLevelPipeFinishCount},
                               {"bonusLevelTotalCoinNum", &bonusLevelTotalCoinNum},
                               {"todayBonusLevelFinisCount", &todayBonusLevelFinisCount},
                               {"challengeGiftActualProgress", &challengeGiftActualProgress},
                               {"challengeGiftRewardCount", &challengeGiftRewardCount},
                               {"todayReviewShowCount", &todayReviewShowCount}})
        Clamp(name, *count, 0, INT_MAX);
    for (auto [name, fill] : {std::pair{"GiftPercent", &GiftPercent},
                              {"specialGiftPercentage", &specialGiftPercentage},
                              {"challengeGiftPercentage", &challengeGiftPercentage}})
        Clamp(name, *fill, 0.0f, 1.0f);
}
