#pragma once
// What a search found: the path of states from the start to the end (empty on failure), its
// step count and cost, and how many loop iterations it used. A plain value.
#include <limits>
#include <vector>

namespace AStar::Main {

template <class S>
struct AStarResult {
    bool Success = false;
    std::vector<S> Path;
    int StepCount = -1;
    float TotalCost = std::numeric_limits<float>::max();
    int UseLoop = 0;
};

} // namespace AStar::Main
