#pragma once
// An achievement service for the screen tests: every progress report kept in order, nothing
// ever finished. Registered on the achievements row; the locator owns it.
#include <utility>
#include <vector>

#include "game/Service/AbstractService.h"
#include "game/Service/IAchievementService.h"

class RecordingAchievementService : public Vortan::VFramework::AbstractService, public IAchievementService {
public:
    std::vector<std::pair<AchieveRequestType, int>> Reports;

    eng::Task<void> InitAsync(Vortan::VFramework::IProgress*) override { co_return; }
    void UpdateAchieveProgress(AchieveRequestType type, int changeAmount) override { Reports.emplace_back(type, changeAmount); }
    void SetAchieveProgress(AchieveRequestType, int) override {}
    int ReadyToCollectedNum() override { return 0; }
    void RefreshAllLevelAchieve() override {}
    void RefreshAllDailyAchieve() override {}
};
