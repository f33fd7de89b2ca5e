#pragma once
// The solver's move rule: a pour always moves the whole top run, and a full tube of one colour
// never pours. Static only.
#include <vector>

#include "game/AStar/Zembra/GameState.h"

namespace AStar::Zembra {

class GameHelper {
public:
    // Every position one pour away, source tube the outer loop and target the inner one, both
    // ascending. No two are alike: a pour changes how full its two tubes are and no others, so
    // two different pours never give one position.
    static std::vector<GameState> AvavilablePour(const GameState& curState);
    // The same positions appended to `next`, which the caller may reuse between calls.
    static void AvavilablePour(const GameState& curState, std::vector<GameState>& next);
};

} // namespace AStar::Zembra
