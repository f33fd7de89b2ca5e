#pragma once
// The achievement service: the progress reports every gameplay component makes, the working
// copy of the definitions the achievement screen shows, and the trophy cups. No operation fails
// towards the caller. Registered fifteenth at start-up; the locator owns it.
#include <array>

#include "game/Service/AchieveRequestType.h"
#include "game/Service/ICanInitAsync.h"
#include "game/Service/IService.h"

class AchieveSetList_SO;

class IAchievementService : public virtual Vortan::VFramework::IService,
                            public virtual Vortan::VFramework::ICanInitAsync {
public:
    // The working copy: definitions with their live progress. The achievement screen's rows
    // read it and a collect changes it in place (then calls UpdateAllAchieveSaveData).
    virtual AchieveSetList_SO& AchieveSetListSO() = 0;
    // Adds `changeAmount` (may be negative; never below 0) to every unfinished or repeatable
    // achievement of the type, then stores the progress.
    virtual void UpdateAchieveProgress(AchieveRequestType type, int changeAmount) = 0;
    virtual void SetAchieveProgress(AchieveRequestType type, int amount) = 0;
    // The finish counts summed per rarity: gold, silver, bronze.
    virtual void GetCupNumber(std::array<int, 3>& cupNums) = 0;
    // Copies every achievement's progress into the save record.
    virtual void UpdateAllAchieveSaveData() = 0;
    // Finished achievements not yet collected, over every set.
    virtual int ReadyToCollectedNum() = 0;
    virtual void RefreshAllLevelAchieve() = 0;
    virtual void RefreshAllDailyAchieve() = 0;
};
