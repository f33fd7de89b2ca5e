#pragma once
// One challenge level: its scenes in playing order and the time for the whole level. Read by
// the data service and kept as the challenge level read last.
#include <vector>

#include <nlohmann/json.hpp>

#include "game/Data/NewLevelData.h"

namespace Data {

class ChallengeLevelData {
public:
    std::vector<NewLevelData> levelDataList;
    int levelCount = 0;
    int timeLimit = 0;

    // Throws nlohmann::json::exception on a value of the wrong kind.
    void ReadJson(const nlohmann::json& j);
    void WriteJson(nlohmann::json& j) const;
};

} // namespace Data
