/*
 * Numbers the placements and turns a number back into its name through an array indexed by the
 * enumerator's value, so the enum and the array must keep the same order without gaps.
 */
#pragma once
// The rewarded advertisement placements; the analytics name a placement by its enumerator.
enum class RewardADType : int {
    // Negative and so no index into the names; the lookup answers it with entry 0, a number no
    // enumerator uses.
    None = -1,
    GetAddPipeItem = 1,
    GetTapItem = 2,
    GetUndoItem = 3,
    GetShowAnswerItem = 4,
    NormalLevelEndGetMoreCoin = 5,
    NormalLevelEndGetGift = 6,
    SkipLevel = 7,
    DailyChallengeCalendarUnlock = 8,
    DailyChallengeRevive = 9,
    DogLevelEndGetDoubleReward = 10,
    PlaySpecialLevelAgain = 11,
    SpecialLevelEndGetItem = 12,
    SpecialLevelEndGetGift = 13,
    BonusLevelContinue = 14,
    ShopGetCoin = 15,
    PlayChallengeLevelAgain = 16,
    PaletteColorUnlock = 17,
    // A placement added after this one also needs its name at the end of the array and a higher
    // upper bound in the lookup.
    ChallengeLevelContinue = 18,
};

// The enumerator's name ("SkipLevel"), as the log names a placement; "None" for values outside.
inline const char* RewardADTypeName(RewardADType type) {
    // Nineteen entries, 0 to 18. Being static, the array and its literals outlive the call, so the
    // returned pointer stays valid and must not be freed.
    static const char* const names[] = {"None",
                                        "GetAddPipeItem",
                                        "GetTapItem",
                                        "GetUndoItem",
                                        "GetShowAnswerItem",
                                        "NormalLevelEndGetMoreCoin",
                                        "NormalLevelEndGetGift",
                                        "SkipLevel",
                                        "DailyChallengeCalendarUnlock",
                                        "DailyChallengeRevive",
                                        "DogLevelEndGetDoubleReward",
                                        "PlaySpecialLevelAgain",
                                        "SpecialLevelEndGetItem",
                                        "SpecialLevelEndGetGift",
                                        "BonusLevelContinue",
                                        "ShopGetCoin",
                                        "PlayChallengeLevelAgain",
                                        "PaletteColorUnlock",
                                        "ChallengeLevelContinue"};
    int value = static_cast<int>(type);
    // The range is tested before indexing: SkipLevel, 7, reads names[7], while -1, 0 or a cast 19
    // falls back to "None".
    return value >= 1 && value <= 18 ? names[value] : names[0];
}
