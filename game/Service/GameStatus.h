#pragma once
// Where the level being played stands; the values are stored and reported, so they never change.
enum class GameStatus : int {
    Start = 0,
    Won = 1,
    Lost = 2,
};

// Why the last level was lost.
enum class LoseReason : int {
    time = 0,
    move = 1,
};

// How a special level was entered.
enum class SpecialLevelStatus : int {
    Normal = 0,
    Choose = 1,
};

// The occasion of a rating prompt.
enum class ShowReviewType : int {
    NormalLevelEnd = 0,
    DailyChallengeEnd = 1,
    DogLevelDoubleRewardEnd = 2,
    SpecialLevelGiftEnd = 3,
    BonusLevelEnd = 4,
    FirstGetSpBackground = 5,
};
