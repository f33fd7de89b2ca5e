#pragma once
// Binds the liquid puzzle to the search: finished positions end it, every pour costs 1, and
// successors come from GameHelper. Made by the level tools for each search.
#include "game/AStar/Main/AStarSolver.h"
#include "game/AStar/Zembra/GameHelper.h"
#include "game/AStar/Zembra/ZembraComparable.h"

namespace AStar::Zembra {

class ZembraSolver final : public Main::AStarSolver<GameState, ZembraComparable> {
public:
    using Node = Main::FGHComparable<GameState, ZembraComparable>;

    bool IsEnd(const Node& state) override { return state.Current().IsFinished(); }
    std::vector<GameState> NextSteps(const Node& state) override { return GameHelper::AvavilablePour(state.Current()); }
    void NextStepsInto(const Node& state, std::vector<GameState>& next) override {
        GameHelper::AvavilablePour(state.Current(), next);
    }
    float StepCost(const Node&, const GameState&) override { return 1; }
    ZembraComparable BuildComparable(GameState current, float initCost, int pathIndex) override {
        return ZembraComparable(std::move(current), initCost, pathIndex);
    }
};

} // namespace AStar::Zembra
