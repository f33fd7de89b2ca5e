/*
 * Keeps the daily record's months and days in nested maps, reached by date keys. Lookups go
 * through GetMonthData, which creates what is absent, so even reading a date can add entries. The
 * transient pointers refer into those maps, so copying drops them and a step that replaces a table
 * must come before they are set. Saved fields pass through the JSON pair, and ClampToRanges then
 * bounds them.
 */
#include "game/Data/DailyChallengeData.h"

#include "engine/core/Clock.h"
#include "game/Data/FieldRange.h"
#include "game/Data/JsonField.h"

#include <algorithm>
#include <limits>

// The transient members are not listed and so take their header defaults. A new saved field has to
// be added here, in the assignment and in both JSON functions.
DailyChallengeData::DailyChallengeData(const DailyChallengeData& other)
    : Bronze(other.Bronze), Silver(other.Silver), Golden(other.Golden), PendingGift(other.PendingGift),
      monthsData(other.monthsData), daysData(other.daysData) {}

DailyChallengeData& DailyChallengeData::operator=(const DailyChallengeData& other) {
    // Assigning a record to itself must not clear its selection. Otherwise the pointers are nulled
    // because the maps they refer into are about to be replaced.
    if (this != &other) {
        DayOfYear = Year = Month = Day = 0;
        SelectedDayData = nullptr;
        ThisMonth = nullptr;
        TodayData = nullptr;
        Bronze = other.Bronze;
        Silver = other.Silver;
        Golden = other.Golden;
        PendingGift = other.PendingGift;
        monthsData = other.monthsData;
        daysData = other.daysData;
    }
    return *this;
}

std::string DailyChallengeData::MonthKey(const eng::DateTime& date) {
    return std::to_string(date.Year()) + std::to_string(date.Month());
}

std::string DailyChallengeData::DayKey(const eng::DateTime& date) {
    return date.ToString("MM/dd/yyyy");
}

DCMonthData& DailyChallengeData::GetMonthData(const eng::DateTime& date) {
    DCMonthData& month = monthsData[MonthKey(date)];
    // Set on each lookup because it is not saved; February 2024 gives 29.
    month.TotalDays = eng::DateTime::DaysInMonth(date.Year(), date.Month());
    return month;
}

DCDayData& DailyChallengeData::GetDCDayData(const eng::DateTime& date) {
    DCMonthData& month = GetMonthData(date);
    return month.daysData[DayKey(date)];
}

void DailyChallengeData::InitTodayData() {
    TodayData = &GetDCDayData(eng::Clock::Now());
}

eng::DateTime DailyChallengeData::FirstShownDay(const eng::DateTime& today) {
    return eng::DateTime(today.Year(), today.Month(), 1).AddMonths(-3);
}

void DailyChallengeData::UpdateUnlockStatus() {
    eng::DateTime date = eng::Clock::Now().Date();
    GetDCDayData(date).Unlocked = 1;
    // A day opened by an advertisement stays open until the next new day, in every month the
    // calendar can still show: in January that reaches back into October of the year before.
    eng::DateTime stop = std::min(eng::DateTime(date.Year(), 1, 1), FirstShownDay(date));
    // Steps back before closing, so today stays open and the stop day itself is closed. On 10
    // January 2024 the stop is 1 October 2023; on 10 June 2024 it is 1 January 2024.
    while (date > stop) {
        date = date.AddDays(-1);
        GetDCDayData(date).Unlocked = 0;
    }
}

void DailyChallengeData::CheckDaysData() {
    // Without this return, an empty flat table would wipe the current month's days below.
    if (daysData.empty())
        return;
    DCMonthData& month = GetMonthData(eng::Clock::Now());
    // Replaces the month's day table rather than merging, so day pointers taken from it earlier
    // would dangle; run this before InitTodayData.
    month.daysData = std::move(daysData);
    // A moved-from map has no guaranteed content, so it is emptied explicitly for the test above
    // and for the next save.
    daysData = {};
}

void DailyChallengeData::ClampToRanges() {
    constexpr int Many = std::numeric_limits<int>::max();
    ClampField("DailyChallengeData", "Bronze", Bronze, 0, Many);
    ClampField("DailyChallengeData", "Silver", Silver, 0, Many);
    ClampField("DailyChallengeData", "Golden", Golden, 0, Many);
    ClampField("DailyChallengeData", "PendingGift", PendingGift, 0, 3);
    auto clampDays = [](const std::string& where, std::map<std::string, DCDayData>& days) {
        for (auto& [key, day] : days) {
            const std::string record = where + ".daysData[" + key + "]";
            ClampField(record, "Passed", day.Passed, 0, 1);
            ClampField(record, "Unlocked", day.Unlocked, 0, 1);
            ClampField(record, "Crown", day.Crown, 0, 1);
        }
    };
    for (auto& [key, month] : monthsData) {
        const std::string record = "DailyChallengeData.monthsData[" + key + "]";
        ClampField(record, "Wins", month.Wins, 0, Many);
        ClampField(record, "Crowns", month.Crowns, 0, Many);
        ClampField(record, "Trophies", month.Trophies, 0, 3);
        clampDays(record, month.daysData);
    }
    // The flat table is bounded too, since it may still hold days that CheckDaysData has not moved
    // yet.
    clampDays("DailyChallengeData", daysData);
}

void DailyChallengeData::UnlockTheDate() {
    // Nothing is selected after loading, and then the call has no effect.
    if (SelectedDayData)
        SelectedDayData->Unlocked = 1;
}

std::string DailyChallengeData::SelectDateString() const {
    return std::to_string(Month) + "/" + std::to_string(Day);
}

void to_json(nlohmann::json& j, const DailyChallengeData& d) {
    j = nlohmann::json{{"Bronze", d.Bronze},
                       {"Silver", d.Silver},
                       {"Golden", d.Golden},
                       {"PendingGift", d.PendingGift},
                       {"monthsData", d.monthsData},
                       {"daysData", d.daysData}};
}

void from_json(const nlohmann::json& j, DailyChallengeData& d) {
    ReadJsonFields(j, d, [](auto& r, auto&& visit) {
        visit("Bronze", r.Bronze);
        visit("Silver", r.Silver);
        visit("Golden", r.Golden);
        visit("PendingGift", r.PendingGift);
        visit("monthsData", r.monthsData);
        visit("daysData", r.daysData);
    });
}
