// The generic search and its indexed heap, on a small weighted graph whose nodes are ints.
#include <gtest/gtest.h>

#include <cfloat>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "game/AStar/Main/AStar.h"

using namespace AStar::Main;

namespace {

struct Graph;

class GraphNode : public FGHComparable<int, GraphNode> {
public:
    GraphNode(int state, float cost, int index, const Graph* graph) : FGHComparable(state, cost, index), m_Graph(graph) {}
    float H() const override;

private:
    const Graph* m_Graph;
};

// Edges in the order they are tried, their costs, an estimate per node and the end nodes.
struct Graph : AStarSolver<int, GraphNode> {
    std::map<int, std::vector<std::pair<int, float>>> Edges;
    std::map<int, float> Estimate;
    std::vector<int> Ends;

    bool IsEnd(const FGHComparable<int, GraphNode>& node) override {
        for (int e : Ends)
            if (node.Current() == e)
                return true;
        return false;
    }
    std::vector<int> NextSteps(const FGHComparable<int, GraphNode>& node) override {
        std::vector<int> next;
        for (auto& [to, cost] : Edges[node.Current()])
            next.push_back(to);
        return next;
    }
    float StepCost(const FGHComparable<int, GraphNode>& from, const int& to) override {
        for (auto& [target, cost] : Edges[from.Current()])
            if (target == to)
                return cost;
        return 1;
    }
    GraphNode BuildComparable(int s, float cost, int index) override { return GraphNode(s, cost, index, this); }
};

float GraphNode::H() const {
    auto it = m_Graph->Estimate.find(Current());
    return it == m_Graph->Estimate.end() ? 0.0f : it->second;
}

} // namespace

TEST(AStarSearch, EdgeCasesOfTheLoop) {
    struct Case {
        const char* name;
        std::map<int, std::vector<std::pair<int, float>>> edges;
        std::vector<int> ends;
        int maxLoop;
        bool success;
        std::vector<int> path;
        int stepCount;
        float totalCost;
        int useLoop;
    };
    const std::vector<Case> cases = {
        {"start is the end", {{1, {{2, 1}}}}, {1}, INT_MAX, true, {1}, 0, 0.0f, 1},
        // A cycle without an end: every node is expanded once, then the open set runs dry.
        {"unsolvable finite space", {{1, {{2, 1}}}, {2, {{3, 1}}}, {3, {{1, 1}, {2, 1}}}}, {99}, INT_MAX, false, {}, -1, FLT_MAX, 3},
        {"maxLoop 1 expands the start only", {{1, {{2, 1}}}, {2, {{3, 1}}}}, {3}, 1, false, {}, -1, FLT_MAX, 2},
        {"a plain chain", {{1, {{2, 2}}}, {2, {{3, 0.5f}}}}, {3}, INT_MAX, true, {1, 2, 3}, 2, 2.5f, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Graph graph;
        graph.Edges = c.edges;
        graph.Ends = c.ends;
        ::AStar::Main::AStar<int, GraphNode> search(graph);
        search.SetMaxLoop(c.maxLoop);
        AStarResult<int> r = search.Solve(1);
        EXPECT_EQ(r.Success, c.success);
        EXPECT_EQ(r.Path, c.path);
        EXPECT_EQ(r.StepCount, c.stepCount);
        EXPECT_EQ(r.TotalCost, c.totalCost);
        EXPECT_EQ(r.UseLoop, c.useLoop);
    }
}

TEST(AStarSearch, CheaperWayToAnOpenNodeReparentsIt) {
    // 1 -> 2 is dear and tried first; 1 -> 3 -> 2 is cheaper and found while 2 is still open.
    // 3 -> 1 leads back to a closed node and is dropped; 3 -> 4 reaches an open node at a higher
    // cost and changes nothing.
    Graph graph;
    graph.Edges = {{1, {{2, 5}, {3, 1}, {4, 1}}}, {3, {{2, 1}, {1, 1}, {4, 3}}}, {2, {{9, 1}}}, {4, {}}};
    graph.Estimate = {{4, 10}};
    graph.Ends = {9};
    ::AStar::Main::AStar<int, GraphNode> search(graph);
    AStarResult<int> r = search.Solve(1);
    ASSERT_TRUE(r.Success);
    EXPECT_EQ(r.Path, (std::vector<int>{1, 3, 2, 9}));
    EXPECT_EQ(r.StepCount, 3);
    EXPECT_EQ(r.TotalCost, 3.0f);
    // 1, 3, 2 and 9 leave the open set; 1 is never re-opened and 4 never becomes best.
    EXPECT_EQ(r.UseLoop, 4);
}

TEST(AStarSearch, SolveStartsAfresh) {
    Graph graph;
    graph.Edges = {{1, {{2, 1}}}};
    graph.Ends = {2};
    ::AStar::Main::AStar<int, GraphNode> search(graph);
    AStarResult<int> first = search.Solve(1);
    AStarResult<int> second = search.Solve(1);
    EXPECT_EQ(first.UseLoop, 2);
    EXPECT_EQ(second.UseLoop, 2);
    EXPECT_EQ(second.Path, (std::vector<int>{1, 2}));
}

namespace {

// A line of nodes from 0, each leading one back (but 0) and one on; the end is at Length.
struct Line;
class LineNode final : public FGHComparable<int, LineNode> {
public:
    LineNode(int state, float cost, int index) : FGHComparable(state, cost, index) {}
    float H() const override { return 0; }
};
struct Line : AStarSolver<int, LineNode> {
    int Length = 0;
    bool IsEnd(const FGHComparable<int, LineNode>& node) override { return node.Current() == Length; }
    std::vector<int> NextSteps(const FGHComparable<int, LineNode>& node) override {
        if (node.Current() == 0)
            return {1};
        return {node.Current() - 1, node.Current() + 1};
    }
    float StepCost(const FGHComparable<int, LineNode>&, const int&) override { return 1; }
    LineNode BuildComparable(int s, float cost, int index) override { return LineNode(s, cost, index); }
};

} // namespace

TEST(AStarSearch, LargeAndSmallSearchesInTurnFindTheSameAnswers) {
    // A search of tens of thousands of nodes grows the node table far past what it keeps for
    // the next search; the ones after it, small and large, start from a clean table.
    Line line;
    ::AStar::Main::AStar<int, LineNode> search(line);
    for (int length : {50000, 3, 50000, 0, 70000}) {
        SCOPED_TRACE(length);
        line.Length = length;
        AStarResult<int> r = search.Solve(0);
        ASSERT_TRUE(r.Success);
        EXPECT_EQ(r.StepCount, length);
        EXPECT_EQ(r.Path.size(), static_cast<size_t>(length) + 1);
        EXPECT_EQ(r.Path.back(), length);
        // Each node once, the way back dropped as closed; the end's next is never made.
        EXPECT_EQ(search.NodeCount(), static_cast<size_t>(length) + 1);
        EXPECT_EQ(r.UseLoop, length + 1);
    }
}

namespace {

// A heap element with a settable rank and an identity of its own.
struct Item {
    int Id;
    float F;
    int HeapIndex = -1;
    int CompareTo(const Item* other) const {
        if (other == nullptr)
            return 1;
        return F < other->F ? 1 : (F > other->F ? -1 : 0);
    }
    bool Equals(const Item& other) const { return Id == other.Id; }
    size_t Hash() const { return static_cast<size_t>(Id); }
};

std::vector<int> PopAll(Heap<Item>& heap) {
    std::vector<int> order;
    while (heap.Count() > 0)
        order.push_back(heap.Pop()->Id);
    return order;
}

} // namespace

TEST(AStarHeap, PopOfTheOnlyElementEmptiesListAndMap) {
    Heap<Item> heap;
    Item a{1, 3};
    heap.Push(&a);
    EXPECT_EQ(heap.Pop(), &a);
    EXPECT_EQ(heap.Count(), 0);
    EXPECT_FALSE(heap.Contains(&a));
    Item probe{1, 0};
    EXPECT_EQ(heap.GetValue(&probe), nullptr);
}

TEST(AStarHeap, PopsLowestFirstAndFindsByEquality) {
    std::vector<Item> items = {{1, 5}, {2, 1}, {3, 4}, {4, 2}, {5, 3}, {6, 0}};
    Heap<Item> heap;
    for (Item& i : items)
        heap.Push(&i);
    Item probe{3, 99};
    EXPECT_EQ(heap.GetValue(&probe), &items[2]);
    EXPECT_EQ(PopAll(heap), (std::vector<int>{6, 2, 4, 5, 3, 1}));
}

TEST(AStarHeap, RecompareMovesAChangedElementBothWays) {
    std::vector<Item> items = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}};
    Heap<Item> heap;
    for (Item& i : items)
        heap.Push(&i);
    items[4].F = 0; // 5 becomes best
    heap.RecompareElement(&items[4]);
    items[0].F = 9; // 1 becomes worst
    heap.RecompareElement(&items[0]);
    Item absent{42, 0};
    heap.RecompareElement(&absent); // not in the heap: nothing happens
    EXPECT_EQ(PopAll(heap), (std::vector<int>{5, 2, 3, 4, 1}));
}

TEST(AStarHeap, EqualRanksMoveOnlyPastStrictlyWorse) {
    // Three equal elements: none passes another, so the first pushed is the root; after it is
    // popped the last entry moves to the root and stays (its child ties with it).
    std::vector<Item> items = {{1, 1}, {2, 1}, {3, 1}};
    Heap<Item> heap;
    for (Item& i : items)
        heap.Push(&i);
    EXPECT_EQ(heap.At(0)->Id, 1);
    EXPECT_EQ(PopAll(heap), (std::vector<int>{1, 3, 2}));
}
