#pragma once
// An achievement service for the screen tests: every progress report kept in order, nothing
// ever finished, no definitions. Registered on the achievements row; the locator owns it.
#include <array>
#include <utility>
#include <vector>

#include "game/Achievement/AchieveSetList_SO.h"
#include "game/Service/AbstractService.h"
#include "game/Service/IAchievementService.h"

class RecordingAchievementService : public Vortan::VFramework::AbstractService, public IAchievementService {
public:
    std::vector<std::pair<AchieveRequestType, int>> Reports;

    eng::Task<void> InitAsync(Vortan::VFramework::IProgress*) override { co_return; }
    AchieveSetList_SO& AchieveSetListSO() override { return m_Sets; }
    void UpdateAchieveProgress(AchieveRequestType type, int changeAmount) override { Reports.emplace_back(type, changeAmount); }
    void SetAchieveProgress(AchieveRequestType, int) override {}
    void GetCupNumber(std::array<int, 3>& cupNums) override { cupNums = {0, 0, 0}; }
    void UpdateAllAchieveSaveData() override {}
    int ReadyToCollectedNum() override { return 0; }
    void RefreshAllLevelAchieve() override {}
    void RefreshAllDailyAchieve() override {}

    // The sum of the reports of one kind.
    int Count(AchieveRequestType type) const {
        int n = 0;
        for (const auto& [t, amount] : Reports)
            if (t == type)
                n += amount;
        return n;
    }

private:
    AchieveSetList_SO m_Sets;
};
