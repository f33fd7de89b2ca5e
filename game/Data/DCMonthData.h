#pragma once
// One month of the daily challenge: its wins, crowns, best trophy and day records by day key.
// TotalDays is not saved; every lookup of the month sets it again.
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "game/Data/JsonField.h"

#include "game/Data/DCDayData.h"

class DCMonthData {
public:
    int Wins = 0;
    int Crowns = 0;
    int Trophies = 0;
    int TotalDays = 0;
    std::map<std::string, DCDayData> daysData;
};

inline void to_json(nlohmann::json& j, const DCMonthData& d) {
    j = nlohmann::json{{"Wins", d.Wins}, {"Crowns", d.Crowns}, {"Trophies", d.Trophies}, {"daysData", d.daysData}};
}
inline void from_json(const nlohmann::json& j, DCMonthData& d) {
    ReadJsonFields(j, d, [](auto& r, auto&& visit) {
        visit("Wins", r.Wins);
        visit("Crowns", r.Crowns);
        visit("Trophies", r.Trophies);
        visit("daysData", r.daysData);
    });
}
