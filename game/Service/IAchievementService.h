#pragma once
// The achievement service: the progress reports every gameplay component makes. No operation
// fails towards the caller. Registered fifteenth at start-up; the locator owns it.
#include "game/Service/AchieveRequestType.h"
#include "game/Service/ICanInitAsync.h"
#include "game/Service/IService.h"

class IAchievementService : public virtual Vortan::VFramework::IService,
                            public virtual Vortan::VFramework::ICanInitAsync {
public:
    // Adds `changeAmount` (may be negative; never below 0) to every unfinished or repeatable
    // achievement of the type, then stores the progress.
    virtual void UpdateAchieveProgress(AchieveRequestType type, int changeAmount) = 0;
    virtual void SetAchieveProgress(AchieveRequestType type, int amount) = 0;
    // Finished achievements not yet collected, over every set.
    virtual int ReadyToCollectedNum() = 0;
    virtual void RefreshAllLevelAchieve() = 0;
    virtual void RefreshAllDailyAchieve() = 0;
};
