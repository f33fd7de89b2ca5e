#pragma once
// The problem a search runs on: the end test, the successors in the order they are tried, the
// cost of a step and the factory of the problem's own node kind. Owned by whoever made the
// search; the search only borrows it.
#include <memory>
#include <vector>

#include "game/AStar/Main/FGHComparable.h"

namespace AStar::Main {

template <class S, class T>
class AStarSolver {
public:
    virtual ~AStarSolver() = default;
    virtual bool IsEnd(const FGHComparable<S, T>& state) = 0;
    virtual std::vector<S> NextSteps(const FGHComparable<S, T>& state) = 0;
    virtual float StepCost(const FGHComparable<S, T>& preState, const S& curState) = 0;
    virtual std::unique_ptr<FGHComparable<S, T>> BuildComparable(S current, float initCost, int pathIndex) = 0;
};

} // namespace AStar::Main
