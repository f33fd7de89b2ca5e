#pragma once
// A level with hidden units and covered tubes: one run per slot (empty slots as runs of
// count 0) and one mark per slot, so runs and marks line up slot by slot.
#include <vector>

#include "game/Data/LevelData.h"

namespace Data {

class NewLevelData : public LevelData {
public:
    std::vector<int> markIds;
    std::vector<int> clothIds;
    bool forceMarkOn = false;
    int timeLimit = 0;

    LevelData& Init() override;
    // The checks of a plain level, and the cover colours too.
    std::string Unplayable(int maxTubes, int colours) const override;
    void ReadJson(const nlohmann::json& j) override;
    void WriteJson(nlohmann::json& j) const override;
};

} // namespace Data
