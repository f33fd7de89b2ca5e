/*
 * Pulls the numbers of a loaded player record back into range. Fields are grouped by their limits,
 * and each group is a list of name and pointer pairs run through one helper, so a correction lands
 * in the record itself and is reported under the field's name. A field in no group keeps the value
 * it was read with.
 */
#include "game/Data/UserData.h"

#include <algorithm>
#include <climits>
#include <string>

#include "game/Data/FieldRange.h"
#include "game/Data/ChallengeLevelProgressData.h"

namespace {

// T is deduced from the field and both bounds together, so all three must have the same type: an
// int bound on a float field would not compile.
template <class T>
void Clamp(const char* name, T& field, T low, T high) {
    ClampField("UserData", name, field, low, high);
}

} // namespace

void UserData::ClampToRanges() {
    // The level after the highest one must still be a number.
    constexpr int MaxLevel = INT_MAX - 1;
    // The first entry is spelled std::pair so that the list's element type can be deduced; the
    // braced entries after it convert to that type. A saved level of 0 becomes 1, and INT_MAX
    // becomes INT_MAX - 1, so adding one cannot overflow.
    for (auto [name, level] : {std::pair{"Level", &Level}, {"dogLevel", &dogLevel}, {"specialLevel", &specialLevel},
                               {"lastUnlockSpecialLevel", &lastUnlockSpecialLevel}})
        Clamp(name, *level, 1, MaxLevel);
    // This level has a real upper end, the number of challenge levels.
    Clamp("challengeLevel", challengeLevel, 1, Data::ChallengeLevelProgressData::ChallengeLevelNum);
    // Only the lower bound can change anything here, as no int exceeds INT_MAX: -3 coins become 0.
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
