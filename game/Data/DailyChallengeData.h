#pragma once
// The daily challenge's progress: trophies and the month records by month key, plus the
// calendar's transient selection. Owned by the data service; the calendar, its screens and the
// level flow change it in place. Records found by a lookup are references into the maps, which
// never remove an entry, so they stay valid while the record lives.
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/DateTime.h"
#include "game/Data/DCDayData.h"
#include "game/Data/DCMonthData.h"

class DailyChallengeData {
public:
    // Transient: not saved, zero or null after loading until the calendar sets them.
    int DayOfYear = 0;
    int Year = 0;
    int Month = 0;
    int Day = 0;
    DCDayData* SelectedDayData = nullptr;
    DCMonthData* ThisMonth = nullptr;
    DCDayData* TodayData = nullptr;

    // Saved.
    int Bronze = 0;
    int Silver = 0;
    int Golden = 0;
    // The trophy gift won but not yet opened on the calendar: 0 none, 1 bronze, 2 silver, 3 gold
    // (the month's trophy numbering). Set at the win, cleared when the calendar pays it, so a
    // process ended before the calendar shows again keeps the gift. Absent in older saves: none.
    int PendingGift = 0;
    std::map<std::string, DCMonthData> monthsData;
    std::map<std::string, DCDayData> daysData;

    DailyChallengeData() = default;
    // Copies carry the saved fields only; pointers into another record's maps would dangle.
    DailyChallengeData(const DailyChallengeData& other);
    DailyChallengeData& operator=(const DailyChallengeData& other);

    // "20243" for March 2024: year and month without padding or separator.
    static std::string MonthKey(const eng::DateTime& date);
    // "03/07/2024": one fixed pattern whatever the device's regional settings.
    static std::string DayKey(const eng::DateTime& date);

    DCMonthData& GetMonthData(const eng::DateTime& date);
    DCDayData& GetDCDayData(const eng::DateTime& date);
    void InitTodayData();
    // Opens today and closes every earlier day the calendar can show: back to 1 January or to
    // day 1 of the month three months back, whichever is earlier.
    void UpdateUnlockStatus();
    // The earliest day the calendar reaches from `today`: day 1 of the month three months back.
    static eng::DateTime FirstShownDay(const eng::DateTime& today);
    // Moves an older flat day table into the current month; run once right after loading.
    void CheckDaysData();
    // After a read: trophy counts from 0, a month's wins and crowns from 0 and its trophy 0 to
    // 3, each day's flags 0 or 1 (logged when changed).
    void ClampToRanges();
    void UnlockTheDate();
    // "{Month}/{Day}" without leading zeros.
    std::string SelectDateString() const;
};

void to_json(nlohmann::json& j, const DailyChallengeData& d);
void from_json(const nlohmann::json& j, DailyChallengeData& d);
