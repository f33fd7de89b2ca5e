/*
 * Turns a level record into the fixed tables the solver reads. Tubes are appended one by one and
 * lie end to end in a single run of slots, each found by its offset. The record's kind decides
 * capacities, pouring side and cloths; the colour totals are counted last, from the record's ids.
 */
#include "game/AStar/Rules/BoardRules.h"

#include <algorithm>
#include <cstdlib>

#include "game/Data/NewLevelData.h"
#include "game/Data/SpecialLevelData.h"

namespace AStar::Rules {

namespace {

// Keeps the per-tube lists the same length. The offset is pushed before the capacity because it
// needs the previous tube's: capacities 4, 6, 4 give offsets 0, 4, 10.
void AddTube(BoardRules& rules, int capacity, bool bottomPour, int cloth) {
    rules.offset.push_back(rules.capacity.empty() ? 0 : rules.offset.back() + rules.capacity.back());
    rules.capacity.push_back(capacity);
    rules.bottomPour.push_back(bottomPour);
    rules.cloth.push_back(cloth);
}

} // namespace

BoardRules BoardRules::ForFourSlotLevel(int tubes, const std::vector<int>& cloths, bool forceMarkOn) {
    BoardRules rules;
    // A tube past the end of `cloths`, or one with a negative entry, gets 0, which means no cloth.
    for (int t = 0; t < tubes; ++t)
        AddTube(rules, 4, false, t < static_cast<int>(cloths.size()) ? std::max(cloths[static_cast<size_t>(t)], 0) : 0);
    rules.forceMarkOn = forceMarkOn;
    return rules;
}

BoardRules BoardRules::ForLevel(const LevelData& level, bool tapLevel) {
    BoardRules rules;
    if (const auto* special = dynamic_cast<const SpecialLevelData*>(&level)) {
        // Slots taken by the listed tubes. With capacities 4 and 6 it reaches 10, so an eleventh
        // id means there is an extra tube.
        size_t used = 0;
        for (size_t t = 0; t < special->pipesMaxVolume.size(); ++t) {
            const PipeProperty kind =
                t < special->pipesProperty.size() ? special->pipesProperty[t] : PipeProperty::Default;
            const bool tapKind = kind == PipeProperty::TapPipe || kind == PipeProperty::HideWithTapPipe;
            AddTube(rules, special->pipesMaxVolume[t], tapKind || tapLevel, 0);
            used += static_cast<size_t>(std::max(special->pipesMaxVolume[t], 0));
        }
        // The pre-filled extra tube is an ordinary tube of its own capacity.
        if (special->ids.size() > used)
            AddTube(rules, special->addPipeMaxVolume, tapLevel, 0);
    } else if (const auto* newLevel = dynamic_cast<const Data::NewLevelData*>(&level)) {
        rules = ForFourSlotLevel(static_cast<int>(level.ids.size() / 4), newLevel->clothIds, newLevel->forceMarkOn);
    } else {
        rules = ForFourSlotLevel(static_cast<int>(level.ids.size() / 4), {}, false);
    }
    // Comes after the branches because two of them replace `rules` whole, which would discard
    // totals counted earlier.
    rules.CountUnits(level.ids);
    return rules;
}

void BoardRules::CountUnits(const std::vector<int>& units) {
    totals.clear();
    for (int id : units) {
        // A hidden unit counts towards its colour, so -3 and 3 both raise totals[3]; 0 is an empty
        // slot and is skipped.
        const size_t colour = static_cast<size_t>(std::abs(id));
        if (colour == 0)
            continue;
        if (totals.size() <= colour)
            totals.resize(colour + 1, 0);
        ++totals[colour];
    }
}

} // namespace AStar::Rules
