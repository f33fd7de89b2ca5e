#pragma once
// Progress of the challenge levels: entry i is challenge level i + 1. Owned by the data service.
#include <vector>

#include <nlohmann/json.hpp>

#include "game/Data/JsonField.h"

#include "game/Data/SpecialLevelProgressData.h"

namespace Data {

class ChallengeLevelProgressData {
public:
    static inline int ChallengeLevelNum = 16;

    struct ChallengeLevelProgress {
        bool isUnlocked = false;
        bool isFinished = false;
    };

    ChallengeLevelProgressData() : challengeLevelProgressList(ChallengeLevelNum) {}

    // Level 1 is always open; level m opens once special levels 2m + 33 and 2m + 34 are finished.
    void UpdateChallengeLevelProgressList(const SpecialLevelProgressData& data);
    // Fills a short list read from a save up to ChallengeLevelNum entries.
    void PadToFixedLength();

    std::vector<ChallengeLevelProgress> challengeLevelProgressList;
};

VW_JSON_RECORD(ChallengeLevelProgressData::ChallengeLevelProgress, isUnlocked,
                                                isFinished)

inline void to_json(nlohmann::json& j, const ChallengeLevelProgressData& d) {
    j = nlohmann::json{{"challengeLevelProgressList", d.challengeLevelProgressList}};
}
inline void from_json(const nlohmann::json& j, ChallengeLevelProgressData& d) {
    ReadJsonFields(j, d, [](auto& r, auto&& visit) { visit("challengeLevelProgressList", r.challengeLevelProgressList); });
    d.PadToFixedLength();
}

} // namespace Data
