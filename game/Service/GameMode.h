#pragma once
// The modes a level is played in; the values are stored and reported, so they never change.
enum class GameMode : int {
    Normal = 0,
    DailyChallenge = 1,
    DogLevel = 2,
    SpecialLevel = 3,
    BonusLevel = 4,
    TestLevel = 5,
    NewLevel = 6,
    ChallengeLevel = 7,
};
