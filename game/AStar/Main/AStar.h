#pragma once
// Best-first search in the A* manner: always expands the open node of lowest F = G + H, tests
// for the end when a node leaves the open set, and never re-opens an expanded node. The open
// set is a heap whose nodes know their place in it, so a node reached again with a lower G is
// re-sorted in place. One table finds every node made by its state: a successor is hashed once
// and looked up once, and a node is made only for a state not met before. The search owns every
// node it made until the next Solve or Clear; it borrows the solver.
#include <climits>
#include <functional>
#include <vector>

#include "game/AStar/Main/AStarResult.h"
#include "game/AStar/Main/AStarSolver.h"
#include "game/AStar/Main/Heap.h"
#include "game/AStar/Main/NodeStore.h"

namespace AStar::Main {

template <class S, class T>
class AStar {
public:
    using Node = FGHComparable<S, T>;

    explicit AStar(AStarSolver<S, T>& solver) : solver(solver) {}

    AStarResult<S> Solve(const S& start) {
        Clear();
        heap.Push(nodes.Add(std::hash<S>{}(start), solver.BuildComparable(start, 0, 0)));
        while (heap.Count() > 0) {
            int r = curLoopCount;
            curLoopCount = r + 1;
            if (r >= maxLoop)
                break;
            T* node = heap.Pop();
            if (solver.IsEnd(*node))
                return BuildResult(node);
            node->Closed = true;
            ++closedCount;
            next.clear();
            solver.NextStepsInto(*node, next);
            for (S& s : next) {
                const float cost = solver.StepCost(*node, s) + node->G();
                const size_t hash = std::hash<S>{}(s);
                if (T* known = nodes.Find(hash, s)) {
                    // A closed node stays closed; an open one takes a cheaper way.
                    if (!known->Closed && cost < known->G()) {
                        known->SetG(cost);
                        known->SetParent(node);
                        known->PathIndex = node->PathIndex + 1;
                        heap.RecompareElement(known);
                    }
                    continue;
                }
                T* child = nodes.Add(hash, solver.BuildComparable(std::move(s), cost, node->PathIndex + 1));
                child->SetParent(node);
                heap.Push(child);
            }
        }
        return BuildResult(nullptr);
    }

    // The search has no other bound; nothing in the tools lowers it unless asked.
    void SetMaxLoop(int value) { maxLoop = value; }

    void Clear() {
        heap.Clear();
        nodes.Clear();
        next.clear();
        closedCount = 0;
        curLoopCount = 0;
    }

    AStarResult<S> BuildResult(const Node* end) const {
        AStarResult<S> result;
        if (end != nullptr) {
            result.Path.resize(static_cast<size_t>(end->PathIndex) + 1);
            const Node* walk = end;
            for (int i = end->PathIndex; i >= 0 && walk != nullptr; --i) {
                result.Path[static_cast<size_t>(i)] = walk->Current();
                walk = walk->Parent();
            }
            result.Success = true;
            result.StepCount = end->PathIndex;
            result.TotalCost = end->G();
        }
        result.UseLoop = curLoopCount;
        return result;
    }

    // Nodes this search has made so far (open, closed and start), for measuring.
    size_t NodeCount() const { return nodes.Count(); }
    size_t ClosedCount() const { return closedCount; }

private:
    // The open set; its nodes are found through `nodes`, which also holds the closed set.
    Heap<T, false> heap;
    NodeStore<S, T> nodes;
    size_t closedCount = 0;
    int maxLoop = INT_MAX;
    int curLoopCount = 0;
    AStarSolver<S, T>& solver;
    // The successors of the node being expanded, kept between nodes for their storage.
    std::vector<S> next;
};

} // namespace AStar::Main
