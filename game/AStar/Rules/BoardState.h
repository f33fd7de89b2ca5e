#pragma once
// One position of a level under the board's rules: every tube's units bottom first in the slots
// its capacity gives it (the rules say where each tube starts), 0 = empty; a hidden unit is its
// colour negated. Filled slots come first in every tube. A plain value, copied by the search;
// equal slots make equal states. A tube is complete when it holds every unit of one colour and
// is full; a cloth is gone once a tube of its colour is complete.
#include <cstddef>
#include <string>
#include <vector>

#include "game/AStar/Rules/BoardRules.h"

namespace AStar::Rules {

class BoardState {
public:
    BoardState() = default;
    // The start of a level: units from the record's ids (each tube top first) and the hidden
    // flags of its slots; every top unit shows, and every unit below it hides when the rules
    // force marks on.
    static BoardState FromIds(const BoardRules& rules, const std::vector<int>& ids, const std::vector<int>& markIds);

    const std::vector<int>& Slots() const { return slots; }
    int Filled(const BoardRules& rules, int t) const;
    int Unit(const BoardRules& rules, int t, int k) const { return slots[static_cast<size_t>(rules.Offset(t) + k)]; }
    bool Complete(const BoardRules& rules, int t) const;
    // A tube of the cloth's colour is complete somewhere.
    bool Covered(const BoardRules& rules, int t) const;
    bool Finished(const BoardRules& rules) const;

    // The units a pour from `from` would move and their colour: the run on the side it pours
    // from, cut before the first hidden unit. 0 when the tube cannot be lifted.
    int MovableRun(const BoardRules& rules, int from, int* colour) const;
    // Moves `count` units from the pouring side of `from` onto `to`, then shows each tube's top
    // (and, with marks forced on, hides everything below it; a complete tube shows all).
    void Pour(const BoardRules& rules, int from, int to, int count);

    std::string ToString(const BoardRules& rules) const;

    size_t Hash() const;
    bool operator==(const BoardState& other) const { return slots == other.slots; }

private:
    void Normalise(const BoardRules& rules, int t);

    std::vector<int> slots;
};

} // namespace AStar::Rules

template <>
struct std::hash<AStar::Rules::BoardState> {
    size_t operator()(const AStar::Rules::BoardState& s) const { return s.Hash(); }
};
