/*
 * Names the events that achievements count: a report carries one of these values, and
 * AchievementService moves just the achievements whose requestType equals it.
 */
#pragma once
// The kinds of progress an achievement can count.
enum class AchieveRequestType : int {
    // Each number is written out, so adding or reordering names leaves the other values unchanged
    // wherever one is kept as a number.
    HighestLevel = 0, FinishLevel = 1, UnlockPipeSkin = 2, UnlockBackground = 3, AdReward_MoreCoins = 4,
    AdReward_Shop = 5, AdReward_Tools = 6, UseTools = 7, UseTools_Undo = 8, UseTools_AddPipe = 9,
    UseTools_Hint = 10, UseTools_Tap = 11, UseRestart = 12, FinishLevel_WithoutTools = 13, CoinsAcquire = 14,
    CoinsConsume = 15, FinishDailyChallenge = 16, enterDogLevel = 17, feedDog = 18, awakeDog = 19,
    interactDog = 20, dogSleepSpeak = 21, useTools_DogLevel = 22, DogSleepTime = 23, DogNormalTime = 24,
    getBronzeTrophy = 25, getSilverTrophy = 26, getGoldTrophy = 27, EnterSpecialLevel = 28,
    UnlockSpecialGift = 29, FinishSpecialLevel = 30, ReceiveSpecialOrDogADReward = 31,
    Collect200CoinsInSingleBonusLevel = 32, Collect400CoinsInSingleBonusLevel = 33, CollectCoinsInBonusLevel = 34,
};
