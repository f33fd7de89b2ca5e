#pragma once
// Progress of the special levels: entry i is special level i + 1. Owned by the data service;
// the special-level map recomputes the unlocks each time it builds its content.
#include <vector>

#include <nlohmann/json.hpp>

#include "game/Data/JsonField.h"

class SpecialLevelProgressData {
public:
    static inline int SpecialLevelNum = 1400;

    struct SpecialLevelProgress {
        bool isUnlocked = false;
        bool isFinished = false;
    };

    SpecialLevelProgressData() : specialLevelProgresses(SpecialLevelNum) {}

    // One special level opens per five normal levels; finished flags are kept, also of levels
    // this closes again.
    void UpdateSpecialLevelProgresses(int currentLevel);
    // Fills a list read from an older or damaged save up to SpecialLevelNum entries, so no
    // index runs past its end.
    void PadToFixedLength();

    std::vector<SpecialLevelProgress> specialLevelProgresses;
};

VW_JSON_RECORD(SpecialLevelProgressData::SpecialLevelProgress, isUnlocked, isFinished)

inline void to_json(nlohmann::json& j, const SpecialLevelProgressData& d) {
    j = nlohmann::json{{"specialLevelProgresses", d.specialLevelProgresses}};
}
inline void from_json(const nlohmann::json& j, SpecialLevelProgressData& d) {
    ReadJsonFields(j, d, [](auto& r, auto&& visit) { visit("specialLevelProgresses", r.specialLevelProgresses); });
    d.PadToFixedLength();
}
