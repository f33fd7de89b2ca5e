#pragma once
// The rewarded advertisement placements; the analytics name a placement by its enumerator.
enum class RewardADType : int {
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
    ChallengeLevelContinue = 18,
};
