#pragma once
// A collect of a finished achievement: counts the finish and rolls a repeatable one over (its
// surplus carries into the next finish, and it stays collectable while the rest still reaches
// the target); any other kind is marked collected. Returns the coins to pay (0 for a reward of
// another kind). The caller flies the coins, reports them and saves.
#include "game/Achievement/AchieveSetList_SO.h"

struct AchieveCollect {
    static int Collect(AchievementData& a) {
        int coins = 0;
        if (a.achieveReward.rewardType == AchieveRewardType::Coins) {
            a.finishCount += 1;
            coins = a.achieveReward.rewardAmount;
        }
        SetCollectState(a);
        return coins;
    }
    static void SetCollectState(AchievementData& a) {
        if (a.achieveRefreshType == AchieveRefreshType::Repeatable) {
            a.achieveRequest.finishAmount -= a.achieveRequest.requestAmount;
            if (a.achieveRequest.finishAmount < 0)
                a.achieveRequest.finishAmount = 0;
            a.isFinished = a.achieveRequest.finishAmount >= a.achieveRequest.requestAmount;
            a.isCollected = false;
        } else {
            a.isCollected = true;
        }
    }
};
