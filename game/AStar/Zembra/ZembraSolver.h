#pragma once
// Binds the liquid puzzle to the search: finished positions end it, every pour costs 1, and
// successors come from GameHelper. Made by the level tools for each search.
#include "game/AStar/Main/AStarSolver.h"
#include "game/AStar/Zembra/GameHelper.h"
#include "game/AStar/Zembra/ZembraComparable.h"

namespace AStar::Zembra {

class ZembraSolver : public Main::AStarSolver<GameState, ZembraComparable> {
public:
    using Node = Main::FGHComparable<GameState, ZembraComparable>;

    bool IsEnd(const Node& state) override { return state.Current().IsFinished(); }
    std::vector<GameState> NextSteps(const Node& state) override { return GameHelper::AvavilablePour(state.Current()); }
    float StepCost(const Node&, const GameState&) override { return 1; }
    std::unique_ptr<Node> BuildComparable(GameState current, float initCost, int pathIndex) override {
        return std::make_unique<ZembraComparable>(std::move(current), initCost, pathIndex);
    }
};

} // namespace AStar::Zembra
