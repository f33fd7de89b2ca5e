#pragma once
// The puzzle's search node: it adds the heuristic to the plain node. Made by ZembraSolver and
// owned by the search.
#include "game/AStar/Main/FGHComparable.h"
#include "game/AStar/Zembra/GameState.h"

namespace AStar::Zembra {

class ZembraComparable final : public Main::FGHComparable<GameState, ZembraComparable> {
public:
    ZembraComparable(GameState current, float initCost, int pathIndex)
        : FGHComparable(std::move(current), initCost, pathIndex) {}

    // Colour changes inside tubes, minus one per full single-colour tube, plus the tubes that
    // share a bottom colour with another. A finished board of c colours scores -c.
    float H() const override { return Heuristic(Current()); }
    static float Heuristic(const GameState& state);
};

} // namespace AStar::Zembra
