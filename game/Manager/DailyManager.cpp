/*
 * Compares today's date with the stored refresh record and, when the day has changed, runs one
 * reset over achievements, dog state and the user's counters. Start looks the services up before
 * its own check, and without a data service the check does nothing. The new date is stored ahead
 * of the reset, so repeated checks on one day stop early.
 */
#include "game/Manager/DailyManager.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/task/Scheduler.h"
#include "game/GamePlay/BoardServices.h"
#include "game/Service/IAchievementService.h"
#include "game/Service/IDataService.h"
#include "game/Service/IDogService.h"

eng::Task<void> DailyManager::InitAsync(Vortan::VFramework::IProgress*) { co_await eng::Scheduler::NextFrame(); }

void DailyManager::Start() {
    dataService = FindMainService<IDataService>();
    achievementService = FindMainService<IAchievementService>();
    dogService = FindMainService<IDogService>();
    CheckRefresh();
}

void DailyManager::CheckRefresh() {
    if (!dataService)
        return;
    ::DailyRefreshData& record = dataService->DailyRefreshData();
    const eng::DateTime now = eng::Clock::Now();
    const int t = now.DayOfYear();
    const int last = record.lastRefreshDayOfYear;
    // The same day of year is the same day only in the same year; a record from before the
    // year was kept compares the day alone, and learns its year now.
    if (t == last && (record.lastRefreshYear == 0 || record.lastRefreshYear == now.Year())) {
        record.lastRefreshYear = now.Year();
        return;
    }
    // Across a new year the length of the past year is added: from day 364 of 2023 to day 2 of
    // 2024 gives 2 + 365 - 364 = 3.
    int days = 0;
    if (t == last)
        days = 366;
    else if (t > last)
        days = t - last;
    else
        days = t + ((now.Year() - 1) % 4 == 0 ? 366 : 365) - last;
    // A gap of a single day waits for RefreshHour, a longer one does not; with the hour at 0
    // nothing waits.
    if (days < 2 && now.Hour() < RefreshHour)
        return;
    record.lastRefreshDayOfYear = t;
    record.lastRefreshYear = now.Year();
    DayChange();
}

void DailyManager::DayChange() {
    eng::Log::Info("New day: the day's counters start again");
    if (achievementService)
        achievementService->RefreshAllDailyAchieve();
    if (dogService) {
        dogService->RefreshDailyDogState();
        dogService->ResetDogLevelProgress();
    }
    ::UserData& user = dataService->UserData();
    user.todayFinishLevel = 0;
    user.todayDCFinishCount = 0;
    user.todayReviewShowCount = 0;
    user.todayBonusLevelFinisCount = 0;
    dataService->DailyChallengeData().UpdateUnlockStatus();
    user.levelSkip = 5;
}
