#pragma once
// The problem a search runs on: the end test, the successors in the order they are tried, the
// cost of a step and the factory of the problem's own node kind. Owned by whoever made the
// search; the search only borrows it.
#include <vector>

#include "game/AStar/Main/FGHComparable.h"

namespace AStar::Main {

template <class S, class T>
class AStarSolver {
public:
    virtual ~AStarSolver() = default;
    virtual bool IsEnd(const FGHComparable<S, T>& state) = 0;
    virtual std::vector<S> NextSteps(const FGHComparable<S, T>& state) = 0;
    // The same successors appended to `next`, a list the search reuses from node to node; a
    // problem that can build them in place saves a list per expanded node.
    virtual void NextStepsInto(const FGHComparable<S, T>& state, std::vector<S>& next) {
        for (S& s : NextSteps(state))
            next.push_back(std::move(s));
    }
    virtual float StepCost(const FGHComparable<S, T>& preState, const S& curState) = 0;
    // A node of the problem's own kind, by value: the search keeps it in its own storage.
    virtual T BuildComparable(S current, float initCost, int pathIndex) = 0;
};

} // namespace AStar::Main
