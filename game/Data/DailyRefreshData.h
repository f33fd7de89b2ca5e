#pragma once
// The day-change record: the day of year of the last new-day reset and when the shop's free
// coins were last taken. Owned by the data service.
#include <nlohmann/json.hpp>

#include "game/Data/JsonField.h"

#include "engine/core/DateTime.h"
#include "game/Data/DateTimeJson.h"

class DailyRefreshData {
public:
    int lastRefreshDayOfYear = 0;
    // The year of that day; 0 in a record written before the year was kept.
    int lastRefreshYear = 0;
    eng::DateTime lastGetCoinDate;
};

VW_JSON_RECORD(DailyRefreshData, lastRefreshDayOfYear, lastRefreshYear, lastGetCoinDate)
