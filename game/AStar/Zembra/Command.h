#pragma once
// One pour as a value: do it, or undo it by pouring back. Kept for the tools; nothing needs it
// while solving.
#include "game/AStar/Zembra/GameState.h"

namespace AStar::Zembra {

struct Command {
    int from = 0;
    int to = 0;
    int num = 0;

    void Do(GameState& state) const { state.DoPour(from, to, num); }
    void Undo(GameState& state) const { state.DoPour(to, from, num); }
};

} // namespace AStar::Zembra
