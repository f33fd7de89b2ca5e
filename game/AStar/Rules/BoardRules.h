#pragma once
// What a level's board fixes for the whole game, as the solver needs it: each tube's capacity,
// whether it pours from its bottom, the colour of the cloth that covers it, how many units of
// each colour there are, and whether every unit below a tube's top stays hidden. Built once per
// level from its record and shared by every state of one search; the states only hold units.
#include <cstddef>
#include <vector>

#include "game/Data/LevelData.h"

namespace AStar::Rules {

class BoardRules {
public:
    // Tubes of four like a normal level; `cloths` (one colour per tube, 0 = none) may be empty.
    static BoardRules ForFourSlotLevel(int tubes, const std::vector<int>& cloths, bool forceMarkOn);
    // From a level record: a special or bonus level (SpecialLevelData, `tapLevel` when every tube
    // pours from its bottom), a new-kind level (Data::NewLevelData) or a plain one.
    static BoardRules ForLevel(const LevelData& level, bool tapLevel);

    int Tubes() const { return static_cast<int>(capacity.size()); }
    int Capacity(int t) const { return capacity[static_cast<size_t>(t)]; }
    int Offset(int t) const { return offset[static_cast<size_t>(t)]; }
    int Slots() const { return offset.empty() ? 0 : offset.back() + capacity.back(); }
    bool BottomPour(int t) const { return bottomPour[static_cast<size_t>(t)]; }
    int Cloth(int t) const { return cloth[static_cast<size_t>(t)]; }
    bool ForceMarkOn() const { return forceMarkOn; }
    int Total(int colour) const {
        return colour > 0 && static_cast<size_t>(colour) < totals.size() ? totals[static_cast<size_t>(colour)] : 0;
    }

    // Counts each colour of the ids given (a colour id may be written negative when hidden).
    void CountUnits(const std::vector<int>& units);

    std::vector<int> capacity;
    std::vector<int> offset;
    std::vector<bool> bottomPour;
    std::vector<int> cloth;
    std::vector<int> totals;
    bool forceMarkOn = false;
};

} // namespace AStar::Rules
