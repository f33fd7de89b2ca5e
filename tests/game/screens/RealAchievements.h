#pragma once
// For a screen world that runs on the game's own achievement service and its shipped
// definitions in place of the recording one: pass RealAchievements as the world's extra
// registrations. The toast's template is registered first, so the service finds it when it
// starts.
#include <memory>

#include "game/Achievement/AchieveFinishHintPopup.h"
#include "game/Service/AchievementService.h"
#include "game/Service/MainServiceLocator.h"

inline void RealAchievements() {
    AchieveFinishHintPopup::RegisterTemplate();
    MainServiceLocator::Provide<IAchievementService>(15, "AchievementService",
                                                     [] { return std::make_shared<AchievementService>(); });
}
