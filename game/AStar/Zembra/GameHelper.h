#pragma once
// The solver's move rule: a pour always moves the whole top run, and a full tube of one colour
// never pours. Static only.
#include <vector>

#include "game/AStar/Zembra/GameState.h"

namespace AStar::Zembra {

class GameHelper {
public:
    // Every position one pour away, without duplicates, source tube the outer loop and target
    // the inner one, both ascending.
    static std::vector<GameState> AvavilablePour(const GameState& curState);
};

} // namespace AStar::Zembra
