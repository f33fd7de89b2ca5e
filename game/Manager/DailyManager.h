#pragma once
// The day-change service (IDailyService): when the device's date has moved to another day it
// resets the day's counters and allowances. Tested at its start step and at every normal or
// test level start, never in between. The locator owns it.
#include "game/Service/AbstractService.h"
#include "game/Service/IDailyService.h"

class IDataService;
class IAchievementService;
class IDogService;

class DailyManager : public Vortan::VFramework::AbstractService, public IDailyService {
public:
    // The hour at which a new day begins.
    static constexpr int RefreshHour = 0;

    eng::Task<void> InitAsync(Vortan::VFramework::IProgress* progress) override;
    void Start() override;
    void CheckRefresh() override;

private:
    void DayChange();

    IDataService* dataService = nullptr;
    IAchievementService* achievementService = nullptr;
    IDogService* dogService = nullptr;
};
