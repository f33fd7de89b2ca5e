#pragma once
// Best-first search in the A* manner: always expands the open node of lowest F = G + H, tests
// for the end when a node leaves the open set, and never re-opens an expanded node. The open
// set is an indexed heap, so a node reached again with a lower G is re-sorted in place. The
// search owns every node it made until the next Solve or Clear; it borrows the solver.
#include <climits>
#include <memory>
#include <unordered_set>
#include <vector>

#include "game/AStar/Main/AStarResult.h"
#include "game/AStar/Main/AStarSolver.h"
#include "game/AStar/Main/Heap.h"

namespace AStar::Main {

template <class S, class T>
class AStar {
public:
    using Node = FGHComparable<S, T>;

    explicit AStar(AStarSolver<S, T>& solver) : solver(solver) {}

    AStarResult<S> Solve(const S& start) {
        Clear();
        heap.Push(Keep(solver.BuildComparable(start, 0, 0)));
        while (heap.Count() > 0) {
            int r = curLoopCount;
            curLoopCount = r + 1;
            if (r >= maxLoop)
                break;
            Node* node = heap.Pop();
            if (solver.IsEnd(*node))
                return BuildResult(node);
            visited.insert(node);
            for (S& s : solver.NextSteps(*node)) {
                float cost = solver.StepCost(*node, s) + node->G();
                std::unique_ptr<Node> child = solver.BuildComparable(std::move(s), cost, node->PathIndex + 1);
                child->SetParent(node);
                if (visited.find(child.get()) != visited.end())
                    continue;
                if (Node* open = heap.GetValue(child.get())) {
                    if (child->G() < open->G()) {
                        open->SetG(child->G());
                        open->SetParent(node);
                        open->PathIndex = child->PathIndex;
                        heap.RecompareElement(open);
                    }
                    continue;
                }
                heap.Push(Keep(std::move(child)));
            }
        }
        return BuildResult(nullptr);
    }

    // The search has no other bound; nothing in the tools lowers it unless asked.
    void SetMaxLoop(int value) { maxLoop = value; }

    void Clear() {
        heap.Clear();
        visited.clear();
        nodes.clear();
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
    size_t NodeCount() const { return nodes.size(); }
    size_t ClosedCount() const { return visited.size(); }

private:
    struct ByValueHash {
        size_t operator()(const Node* e) const { return e->Hash(); }
    };
    struct ByValueEqual {
        bool operator()(const Node* a, const Node* b) const { return a->Equals(*b); }
    };

    Node* Keep(std::unique_ptr<Node> node) {
        nodes.push_back(std::move(node));
        return nodes.back().get();
    }

    Heap<Node> heap;
    std::unordered_set<Node*, ByValueHash, ByValueEqual> visited;
    int maxLoop = INT_MAX;
    int curLoopCount = 0;
    AStarSolver<S, T>& solver;
    std::vector<std::unique_ptr<Node>> nodes;
};

} // namespace AStar::Main
