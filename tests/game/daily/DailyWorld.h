#pragma once
// The daily challenge's screens started headless on a phone shape at a fixed date: the game's
// own start-up with the screens' small game service, the recording ad and analytics stand-ins
// and a recording achievement service, then the game screen. The clock is a manual one, so a
// test moves the date (midnight included) as it likes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/ManualClock.h"
#include "game/Data/DailyChallengeData.h"
#include "game/DailyChallenge/CalendarCtrl.h"
#include "game/DailyChallenge/CalendarDay.h"
#include "game/DailyChallenge/CalendarRewardCtrl.h"
#include "game/DailyChallenge/ProgressBarCtrl.h"
#include "game/Service/IAchievementService.h"
#include "game/UI/UIForms/DailyChallengeCalendarUIForm.h"
#include "tests/game/screens/ScreenWorld.h"

struct DailyWorld {
    eng::ManualClock Clock;
    std::unique_ptr<ScreenWorld> World;
    // The screen world's recording achievement service.
    std::shared_ptr<RecordingAchievementService> Achievements;

    explicit DailyWorld(eng::DateTime today, eng::Vector2 screen = {1080, 1920}, float safeTop = 0, float safeBottom = 0) {
        Clock.Set(today);
        eng::Clock::Set(&Clock);
        World = std::make_unique<ScreenWorld>(screen, 12, [](UserData& u) { u.DCUnlocked = true; }, safeTop, safeBottom);
        Achievements = World->Achievements;
    }
    ~DailyWorld() {
        World.reset();
        eng::Clock::Set(nullptr);
    }

    DailyChallengeData& Daily() { return World->Data->DailyChallengeData(); }
    DailyChallengeCalendarUIForm* Calendar() { return World->UI()->GetUI<DailyChallengeCalendarUIForm>(); }
    CalendarCtrl* Grid() { return Calendar()->calendarCtrl.Get(); }
    // Opens the calendar from the game screen's daily button, as the player does.
    DailyChallengeCalendarUIForm* OpenCalendar() {
        World->Touch(World->Form->DailyChallenge.Get(), 0.5f);
        return Calendar();
    }
    CalendarDay* Cell(int dayOfMonth) {
        for (const auto& h : Grid()->calendarDays)
            if (h && h->Visible() && h->Day == dayOfMonth)
                return h.Get();
        return nullptr;
    }
    // Wins `n` days of the month of `date` (from day 1), as saved progress.
    void SavedWins(eng::DateTime date, int n) {
        DCMonthData& month = Daily().GetMonthData(date);
        for (int d = 1; d <= n; ++d) {
            Daily().GetDCDayData(eng::DateTime(date.Year(), date.Month(), d)).Passed = 1;
            Daily().GetDCDayData(eng::DateTime(date.Year(), date.Month(), d)).Crown = 1;
        }
        month.Wins = n;
        month.Crowns = n;
    }
};
