#pragma once
// The month trophies' gifts and what they pay.
enum class DailyChallengeGiftType : int { Bronze = 0, Silver = 1, Gold = 2 };

enum class DCEndScreenRewardEnum : int {
    NoRewards = 0,
    NewSkin = 1,
    NewBackground = 2,
    AddPipesX2 = 3,
    CoinsX500 = 4,
    CoinsX1000 = 5,
    TapX5 = 6,
    AddPipeX8 = 7,
};

const char* RewardName(DCEndScreenRewardEnum reward);
