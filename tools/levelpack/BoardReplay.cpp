/*
 * Checks a level without the engine, on a plain model of its tubes. Play lays the tubes, carries
 * out the hint path move by move under the board's pouring rules and demands a win at the end.
 * Shape looks at the data alone: ids, tube sizes, positions, and whether each colour has a tube to
 * finish in. Both return an empty string for a good level and otherwise a sentence about the first
 * fault met. Neither changes the level, and each call to Play builds its own tubes.
 */
#include "tools/levelpack/BoardReplay.h"

#include <algorithm>
#include <map>

#include "game/Data/NewLevelData.h"
#include "game/Data/SpecialLevelData.h"

namespace {

// One tube as the board keeps it: units bottom first, each with its hidden flag.
struct Tube {
    int capacity = 4;
    // Units leave from the bottom of such a tube, but poured units still land on its top.
    bool bottomPour = false;
    // The colour whose completion frees this tube, or 0 when it is uncovered.
    int cloth = 0;
    bool completed = false;
    std::vector<int> units;
    // Runs in step with units, so whatever adds or removes a unit must do the same here.
    std::vector<bool> hidden;

    // Counts equal units from the top down and ignores the hidden flags: units 1, 2, 2 give 2. An
    // empty tube gives 0, as the loop ends before back() is reached.
    int TopRun() const {
        int n = 0;
        for (auto it = units.rbegin(); it != units.rend() && *it == units.back(); ++it)
            ++n;
        return n;
    }
    int BottomRun() const {
        int n = 0;
        while (n < static_cast<int>(units.size()) && units[static_cast<size_t>(n)] == units.front())
            ++n;
        return n;
    }
};

// Turns the level's flat id list into tubes. The order of the result matters, because hint entries
// are positions in it.
std::vector<Tube> Lay(const LevelData& level, bool tapLevel, bool* forceMarkOn) {
    std::vector<Tube> tubes;
    *forceMarkOn = false;
    // The ids of a tube are listed top slot first, so the slots are walked backwards to get the
    // units bottom first. With capacity 4, the ids 0, 0, 3, 5 become the units 5, 3. An id of 0 is
    // an empty slot, and slots past the end of the list count as empty too.
    auto fill = [&](Tube& tube, size_t first) {
        const auto* newLevel = dynamic_cast<const Data::NewLevelData*>(&level);
        for (int j = tube.capacity - 1; j >= 0; --j) {
            const size_t at = first + static_cast<size_t>(j);
            const int id = at < level.ids.size() ? level.ids[at] : 0;
            if (id == 0)
                continue;
            tube.units.push_back(id);
            tube.hidden.push_back(newLevel && at < newLevel->markIds.size() && newLevel->markIds[at] == 1);
        }
    };
    if (const auto* special = dynamic_cast<const SpecialLevelData*>(&level)) {
        size_t cursor = 0;
        for (size_t t = 0; t < special->pipesMaxVolume.size(); ++t) {
            Tube tube;
            tube.capacity = special->pipesMaxVolume[t];
            const PipeProperty kind = t < special->pipesProperty.size() ? special->pipesProperty[t] : PipeProperty::Default;
            tube.bottomPour = tapLevel || kind == PipeProperty::TapPipe || kind == PipeProperty::HideWithTapPipe;
            fill(tube, cursor);
            cursor += static_cast<size_t>(std::max(tube.capacity, 0));
            tubes.push_back(std::move(tube));
        }
        // Ids left over after the listed tubes start in the extra tube, which becomes the last
        // one: with three listed tubes, hints call it 4. With no ids left over there is no such
        // tube, and a hint naming it is refused.
        if (level.ids.size() > cursor) {
            Tube extra;
            extra.capacity = special->addPipeMaxVolume;
            extra.bottomPour = tapLevel;
            fill(extra, cursor);
            tubes.push_back(std::move(extra));
        }
        return tubes;
    }
    const auto* newLevel = dynamic_cast<const Data::NewLevelData*>(&level);
    // Other levels have tubes of four slots only. The cloth list has one entry per tube, hence the
    // division by 4.
    for (size_t first = 0; first + 4 <= level.ids.size(); first += 4) {
        Tube tube;
        fill(tube, first);
        if (newLevel && first / 4 < newLevel->clothIds.size())
            tube.cloth = std::max(newLevel->clothIds[first / 4], 0);
        tubes.push_back(std::move(tube));
    }
    *forceMarkOn = newLevel && newLevel->forceMarkOn;
    return tubes;
}

// Every tube after a pour: the top shows; with marks forced on all below it hide; a completed
// tube shows everything.
void UpdateMarks(std::vector<Tube>& tubes, bool forceMarkOn) {
    for (Tube& t : tubes) {
        // Flags and units have equal length, so k + 1 == units.size() is the top unit. Without
        // forced marks a deeper unit keeps its flag until it comes to the top.
        for (size_t k = 0; k < t.hidden.size(); ++k) {
            const bool top = k + 1 == t.units.size();
            if (t.completed || top)
                t.hidden[k] = false;
            else if (forceMarkOn)
                t.hidden[k] = true;
        }
    }
}

} // namespace

// The 0 for other capacities means that no such tube exists; Shape turns it into a fault.
float BoardReplay::SpecialTubeHeight(int capacity) {
    switch (capacity) {
    case 2:
        return 220;
    case 3:
        return 309;
    case 4:
        return 394;
    case 6:
        return 563;
    case 8:
        return 726;
    case 12:
        return 1051;
    default:
        return 0;
    }
}

std::string BoardReplay::Play(const LevelData& level, bool tapLevel) {
    bool forceMarkOn = false;
    std::vector<Tube> tubes = Lay(level, tapLevel, &forceMarkOn);
    // Pours only move units, so these totals hold for the whole replay.
    std::map<int, int> totals;
    for (int id : level.ids)
        if (id != 0)
            ++totals[id];
    // A full tube of one colour is not enough; it must hold all units of that colour. In a level
    // with 8 units of a colour, a tube of 4 filled with it stays open. The empty check comes first
    // because back() needs a unit.
    auto complete = [&](const Tube& t) {
        return !t.units.empty() && static_cast<int>(t.units.size()) == t.capacity && t.TopRun() == t.capacity &&
               totals[t.units.back()] == t.capacity;
    };
    auto completeTube = [&](Tube& t) {
        t.completed = true;
        // The cloth of that colour dissolves and frees its tube.
        for (Tube& other : tubes)
            if (other.cloth == t.units.back())
                other.cloth = 0;
    };
    // Tubes that start complete are closed before the first move, which may already free covered
    // tubes. This runs before the marks are updated, so that they show all their units.
    for (Tube& t : tubes)
        if (complete(t))
            completeTube(t);
    UpdateMarks(tubes, forceMarkOn);
    // The loop below reads entries in pairs, so an even length has to be settled first.
    if (level.hintPath.size() % 2 != 0)
        return "the hint path has an odd number of entries";
    // A level with minSteps 12 needs exactly 24 entries; a negative minSteps counts as 0.
    if (level.hintPath.size() != static_cast<size_t>(2 * std::max(level.minSteps, 0)))
        return "the hint path is not 2 x minSteps long";
    for (size_t m = 0; m < level.hintPath.size(); m += 2) {
        const std::string at = "move " + std::to_string(m / 2 + 1) + " (" + std::to_string(level.hintPath[m]) + "->" +
                               std::to_string(level.hintPath[m + 1]) + "): ";
        // Hints count from 1. An entry of 0 becomes -1 and is refused before it can be used as an
        // index.
        const int from = level.hintPath[m] - 1;
        const int to = level.hintPath[m + 1] - 1;
        if (from < 0 || to < 0 || from >= static_cast<int>(tubes.size()) || to >= static_cast<int>(tubes.size()) || from == to)
            return at + "names no tube of the level";
        Tube& s = tubes[static_cast<size_t>(from)];
        Tube& t = tubes[static_cast<size_t>(to)];
        if (s.cloth != 0 || t.cloth != 0)
            return at + "touches a covered tube";
        if (s.completed || s.units.empty())
            return at + "lifts a tube that cannot be lifted";
        const int room = t.capacity - static_cast<int>(t.units.size());
        // The colour that leaves may come from the bottom, but it is always matched against the
        // target's top unit.
        const int colour = s.bottomPour ? s.units.front() : s.units.back();
        if (room <= 0 || (!t.units.empty() && t.units.back() != colour))
            return at + "is refused by the board";
        int n = s.bottomPour ? s.BottomRun() : s.TopRun();
        // Only the visible part of a top run moves: with three equal units on top and the third
        // hidden, two go. A bottom pour pays no heed to hidden flags.
        if (!s.bottomPour) {
            // Hidden units cut the run.
            int visible = 0;
            while (visible < n && !s.hidden[s.units.size() - 1 - static_cast<size_t>(visible)])
                ++visible;
            n = visible;
        }
        // What does not fit stays behind: a run of 3 into room for 2 moves 2 and leaves 1.
        const int count = std::min(n, room);
        if (count <= 0)
            return at + "moves nothing";
        for (int k = 0; k < count; ++k) {
            if (s.bottomPour) {
                t.units.push_back(s.units.front());
                s.units.erase(s.units.begin());
                s.hidden.erase(s.hidden.begin());
            } else {
                t.units.push_back(s.units.back());
                s.units.pop_back();
                s.hidden.pop_back();
            }
            t.hidden.push_back(false);
        }
        // Completion is settled before the marks, since a completed tube shows everything even
        // when marks are forced on.
        if (complete(t))
            completeTube(t);
        UpdateMarks(tubes, forceMarkOn);
    }
    for (const Tube& t : tubes)
        if (!t.units.empty() && !t.completed)
            return "the hint path does not end in a win";
    return "";
}

// The checks build on each other: the sizes are proven first, so that the later loops can index
// the ids and tube arrays by position.
std::string BoardReplay::Shape(const LevelData& level) {
    std::map<int, int> totals;
    for (int id : level.ids) {
        if (id < 0 || id > PaletteSize)
            return "colour id " + std::to_string(id) + " is outside the palette";
        if (id != 0)
            ++totals[id];
    }
    if (totals.empty())
        return "the level has no units";
    std::vector<int> capacities;
    const auto* special = dynamic_cast<const SpecialLevelData*>(&level);
    if (special) {
        const size_t n = special->pipesMaxVolume.size();
        if (n == 0 || special->pipesProperty.size() != n || special->pipesOriginPosX.size() != n ||
            special->pipesOriginPosY.size() != n)
            return "the tube arrays do not agree";
        size_t slots = 0;
        for (int c : special->pipesMaxVolume)
            slots += static_cast<size_t>(std::max(c, 0));
        const bool extra = level.ids.size() > slots;
        // The ids fill either the listed tubes alone or those plus the whole extra tube. Tubes of
        // 4, 4 and 6 with an extra tube of 4 allow 14 or 18 ids and nothing between.
        if (level.ids.size() != slots && level.ids.size() != slots + static_cast<size_t>(std::max(special->addPipeMaxVolume, 0)))
            return "the ids do not fill the tubes";
        struct Box {
            float left, right, bottom, top;
        };
        std::vector<Box> boxes;
        auto place = [&](int capacity, float x, float y, const std::string& name) -> std::string {
            const float h = SpecialTubeHeight(capacity);
            if (h == 0)
                return name + " has capacity " + std::to_string(capacity) + ", which has no tube of its own";
            // The position is the middle of the tube's top edge, with y growing upwards. A tube of
            // capacity 4 at y 100 reaches down to -294.
            Box b{x - TubeWidth / 2, x + TubeWidth / 2, y - h, y};
            if (b.left < -BoardHalfWidth || b.right > BoardHalfWidth || b.top > BoardTop || b.bottom < BoardBottom)
                return name + " lies outside the board";
            // Two tubes clash only when they are closer than TubeGap on both axes; a distance of
            // exactly TubeGap passes. Each tube is compared with those placed before it, so every
            // pair is tested once.
            for (const Box& o : boxes)
                if (b.left < o.right + TubeGap && o.left < b.right + TubeGap && b.bottom < o.top + TubeGap &&
                    o.bottom < b.top + TubeGap)
                    return name + " overlaps another tube";
            boxes.push_back(b);
            return "";
        };
        for (size_t t = 0; t < n; ++t) {
            std::string fault = place(special->pipesMaxVolume[t], special->pipesOriginPosX[t], special->pipesOriginPosY[t],
                                      "tube " + std::to_string(t + 1));
            if (!fault.empty())
                return fault;
            capacities.push_back(special->pipesMaxVolume[t]);
        }
        // The extra tube's place is kept free whether it starts filled or comes with the prop.
        std::string fault = place(special->addPipeMaxVolume, special->addPipePosX, special->addPipePosY, "the extra tube");
        if (!fault.empty())
            return fault;
        // An extra tube that starts empty is not counted, so no colour may depend on it to be
        // completed.
        if (extra)
            capacities.push_back(special->addPipeMaxVolume);
    } else {
        if (level.ids.empty() || level.ids.size() % 4 != 0)
            return "ids do not fill whole tubes";
        capacities.assign(level.ids.size() / 4, 4);
        if (const auto* newLevel = dynamic_cast<const Data::NewLevelData*>(&level)) {
            // Empty mark and cloth lists are fine and mean none; a list that is given must have
            // one entry per slot or per tube.
            if (!newLevel->markIds.empty() && newLevel->markIds.size() != level.ids.size())
                return "markIds do not match the slots";
            if (!newLevel->clothIds.empty() && newLevel->clothIds.size() != capacities.size())
                return "clothIds do not match the tubes";
            // A cloth leaves only when its colour is completed, so one of an absent colour would
            // cover its tube for ever.
            for (int c : newLevel->clothIds)
                if (c != 0 && totals.find(c) == totals.end())
                    return "a cloth of colour " + std::to_string(c) + ", which the level does not have";
        }
    }
    // Within a tube the empty slots sit on top.
    size_t first = 0;
    for (size_t t = 0; t < capacities.size(); ++t) {
        const size_t cap = static_cast<size_t>(capacities[t]);
        // A rising k goes down the tube, so an empty slot right after a unit lies beneath it: 0,
        // 5, 0, 5 is a fault and 0, 0, 5, 5 is not.
        for (size_t k = 1; k < cap; ++k)
            if (level.ids[first + k] == 0 && level.ids[first + k - 1] != 0)
                return "tube " + std::to_string(t + 1) + " has a gap below a unit";
        first += cap;
    }
    // Each colour completes only in a tube it fills exactly, one tube per colour.
    std::vector<int> free = capacities;
    std::vector<int> need;
    for (auto [colour, count] : totals)
        need.push_back(count);
    // Sizes must match exactly, so the order cannot change the outcome, only which misfit is
    // reported: the largest one.
    std::sort(need.rbegin(), need.rend());
    for (int count : need) {
        auto it = std::find(free.begin(), free.end(), count);
        if (it == free.end())
            return "a colour of " + std::to_string(count) + " units has no tube of that capacity to fill";
        // A matched tube is used up. Two colours of 4 units with tubes of 4 and 6 fail at the
        // second colour.
        free.erase(it);
    }
    return "";
}
