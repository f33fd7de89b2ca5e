/*
 * Holds the level's position as one flat vector of signed slots and works every answer out from it
 * together with the rules passed in. FromIds builds the start; after that a position changes
 * through Pour, which expects a count and colour match already settled by MovableRun and the
 * caller. Normalise closes both paths and keeps the rule the run counting leans on: the top unit
 * of a tube is positive. Completion and cloths are recomputed from the slots, not stored, so
 * comparing or hashing the slots is enough.
 */
#include "game/AStar/Rules/BoardState.h"

#include <cstdlib>

#include "engine/core/Assert.h"
#include "game/AStar/Main/SlotHash.h"

namespace AStar::Rules {

// The write index k advances just on filled entries, so gaps in the record close up. With capacity
// 4, the ids 3,0,2,1 become 1,2,3,0. Ids missing at the end of the record count as empty and
// missing marks as shown.
BoardState BoardState::FromIds(const BoardRules& rules, const std::vector<int>& ids, const std::vector<int>& markIds) {
    BoardState s;
    s.slots.assign(static_cast<size_t>(rules.Slots()), 0);
    for (int t = 0; t < rules.Tubes(); ++t) {
        const int first = rules.Offset(t);
        const int capacity = rules.Capacity(t);
        // The record lists a tube top first; the state keeps it bottom first.
        int k = 0;
        for (int j = capacity - 1; j >= 0; --j) {
            const size_t at = static_cast<size_t>(first + j);
            const int id = at < ids.size() ? ids[at] : 0;
            if (id == 0)
                continue;
            const bool hidden = at < markIds.size() && markIds[at] == 1;
            s.slots[static_cast<size_t>(first + k++)] = hidden ? -id : id;
        }
        s.Normalise(rules, t);
    }
    return s;
}

int BoardState::Filled(const BoardRules& rules, int t) const {
    const int first = rules.Offset(t);
    int n = 0;
    while (n < rules.Capacity(t) && slots[static_cast<size_t>(first + n)] != 0)
        ++n;
    return n;
}

// Being full of one colour is not enough: a colour with 8 units in the level never completes a
// tube of capacity 4. Signs are ignored, so hidden units count, and an empty slot fails the
// comparison because 0 is no colour.
bool BoardState::Complete(const BoardRules& rules, int t) const {
    const int capacity = rules.Capacity(t);
    if (capacity <= 0)
        return false;
    const int colour = std::abs(Unit(rules, t, 0));
    if (colour == 0 || rules.Total(colour) != capacity)
        return false;
    for (int k = 1; k < capacity; ++k)
        if (std::abs(Unit(rules, t, k)) != colour)
            return false;
    return true;
}

bool BoardState::Covered(const BoardRules& rules, int t) const {
    const int cloth = rules.Cloth(t);
    if (cloth == 0)
        return false;
    for (int u = 0; u < rules.Tubes(); ++u)
        if (std::abs(Unit(rules, u, 0)) == cloth && Complete(rules, u))
            return false;
    return true;
}

bool BoardState::Finished(const BoardRules& rules) const {
    for (int t = 0; t < rules.Tubes(); ++t)
        if (Filled(rules, t) != 0 && !Complete(rules, t))
            return false;
    return true;
}

// Returns 0 without writing `colour` when the tube is empty, complete or covered, so callers must
// test the count first. Refusing complete tubes also means that a cloth, once gone, stays gone.
int BoardState::MovableRun(const BoardRules& rules, int from, int* colour) const {
    const int filled = Filled(rules, from);
    if (filled == 0 || Complete(rules, from) || Covered(rules, from))
        return 0;
    const int first = rules.Offset(from);
    if (rules.BottomPour(from)) {
        const int c = std::abs(slots[static_cast<size_t>(first)]);
        // Hidden units are negative and so never equal c. Bottom first, 2,2,-2,3 gives a run of 2,
        // while -2,2,3 gives n = 0 and thus a pour of 1.
        int n = 0;
        while (n < filled && slots[static_cast<size_t>(first + n)] == c)
            ++n;
        *colour = c;
        // A hidden bottom unit still leaves: the tap shows it.
        return n == 0 ? 1 : n;
    }
    const int top = slots[static_cast<size_t>(first + filled - 1)];
    int n = 0;
    while (n < filled && slots[static_cast<size_t>(first + filled - 1 - n)] == top)
        ++n;
    *colour = std::abs(top);
    return n;
}

// The two tubes must differ, since both fill counts are read before anything moves. Colours are
// not checked here.
void BoardState::Pour(const BoardRules& rules, int from, int to, int count) {
    const int fromFirst = rules.Offset(from);
    const int fromFilled = Filled(rules, from);
    const int toFirst = rules.Offset(to);
    const int toFilled = Filled(rules, to);
    ENG_ASSERT(count <= fromFilled && toFilled + count <= rules.Capacity(to), "Pour() moves more units than fit");
    if (rules.BottomPour(from)) {
        // The bottom run leaves through the tap and lands on top of the target; the rest sinks.
        for (int k = 0; k < count; ++k)
            slots[static_cast<size_t>(toFirst + toFilled + k)] = std::abs(slots[static_cast<size_t>(fromFirst + k)]);
        // Copying upwards is safe for overlapping slots because each read lies ahead of the
        // writes. Pouring 2 from 3,3,1,2 shifts 1,2 down, and the next loop clears the leftovers
        // to give 1,2,0,0.
        for (int k = 0; k + count < fromFilled; ++k)
            slots[static_cast<size_t>(fromFirst + k)] = slots[static_cast<size_t>(fromFirst + k + count)];
        for (int k = fromFilled - count; k < fromFilled; ++k)
            slots[static_cast<size_t>(fromFirst + k)] = 0;
    } else {
        for (int k = 0; k < count; ++k) {
            int& unit = slots[static_cast<size_t>(fromFirst + fromFilled - 1 - k)];
            slots[static_cast<size_t>(toFirst + toFilled + k)] = std::abs(unit);
            unit = 0;
        }
    }
    Normalise(rules, from);
    Normalise(rules, to);
}

void BoardState::Normalise(const BoardRules& rules, int t) {
    const int filled = Filled(rules, t);
    if (filled == 0)
        return;
    const int first = rules.Offset(t);
    const bool complete = Complete(rules, t);
    for (int k = 0; k < filled; ++k) {
        int& unit = slots[static_cast<size_t>(first + k)];
        const bool top = k == filled - 1;
        // Without forced marks a buried unit keeps its sign, so a hidden one stays hidden until it
        // reaches the top or its tube completes. With them, 1,2,2 becomes -1,-2,2, which cuts the
        // next top pour to one unit.
        if (complete || top)
            unit = std::abs(unit);
        else if (rules.ForceMarkOn())
            unit = -std::abs(unit);
    }
}

std::string BoardState::ToString(const BoardRules& rules) const {
    std::string text;
    for (int t = 0; t < rules.Tubes(); ++t) {
        for (int k = 0; k < rules.Capacity(t); ++k) {
            if (k > 0)
                text += ',';
            text += std::to_string(Unit(rules, t, k));
        }
        text += ';';
    }
    return text;
}

size_t BoardState::Hash() const { return Main::SlotHash(slots); }

} // namespace AStar::Rules
