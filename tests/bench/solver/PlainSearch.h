#pragma once
// An independent plain implementation of the level solver, to measure the game's search against:
// written straight from the rules, as simply and as fast as a plain search is. A position is a
// vector of slots; one hash table maps every position met to its node (open or closed); the open
// set is a binary heap of node numbers, each node knowing its place in it; a successor is built
// in one scratch vector and hashed once, and only a new position is copied into the table. The
// same moves (the whole top run, never from a full one-colour tube, source tube outer and target
// inner, both ascending), the same estimate and the same heap moves (up only past a strictly
// worse parent, down only past a strictly better child, the left one on a tie; a cheaper way to
// an open node moves it up, then down from the place it had), so it gives the game's answers.
#include <algorithm>
#include <cstddef>
#include <unordered_map>
#include <vector>

namespace plain {

// Four slots per tube, bottom first, 0 = empty.
using State = std::vector<int>;

struct StateHash {
    size_t operator()(const State& s) const {
        size_t h = 1469598103934665603ull;
        for (int v : s) {
            h ^= static_cast<size_t>(static_cast<unsigned>(v));
            h *= 1099511628211ull;
        }
        return h;
    }
};

inline int Filled(const State& s, int t) {
    int n = 0;
    while (n < 4 && s[static_cast<size_t>(4 * t + n)] != 0)
        ++n;
    return n;
}

inline float Estimate(const State& s) {
    const int tubes = static_cast<int>(s.size()) / 4;
    int h = 0;
    int bottoms[64];
    int bottomCount = 0;
    int nonEmpty = 0;
    for (int t = 0; t < tubes; ++t) {
        const int* tube = s.data() + 4 * t;
        if (tube[0] == 0)
            continue;
        ++nonEmpty;
        for (int k = 1; k < 4 && tube[k] != 0; ++k)
            if (tube[k] != tube[k - 1])
                ++h;
        if (tube[0] == tube[1] && tube[1] == tube[2] && tube[2] == tube[3])
            --h;
        if (std::find(bottoms, bottoms + bottomCount, tube[0]) == bottoms + bottomCount && bottomCount < 64)
            bottoms[bottomCount++] = tube[0];
    }
    // Every bottom colour adds the tubes that share it, less one.
    return static_cast<float>(h + nonEmpty - bottomCount);
}

inline bool Finished(const State& s) {
    for (size_t t = 0; t < s.size(); t += 4)
        if (s[t] != s[t + 1] || s[t + 1] != s[t + 2] || s[t + 2] != s[t + 3])
            return false;
    return true;
}

struct Result {
    int steps = -1;
    std::vector<State> path;
    int loops = 0;
};

class Search {
public:
    Result Solve(const State& start) {
        nodes.clear();
        heap.clear();
        table.clear();
        Result result;
        auto first = table.try_emplace(start, 0).first;
        Add(&first->first, 0, 0, -1);
        while (!heap.empty()) {
            ++result.loops;
            const int n = Pop();
            nodes[static_cast<size_t>(n)].closed = true;
            const State& s = *nodes[static_cast<size_t>(n)].state;
            if (Finished(s)) {
                result.steps = nodes[static_cast<size_t>(n)].steps;
                result.path.resize(static_cast<size_t>(result.steps) + 1);
                for (int w = n; w >= 0; w = nodes[static_cast<size_t>(w)].parent)
                    result.path[static_cast<size_t>(nodes[static_cast<size_t>(w)].steps)] = *nodes[static_cast<size_t>(w)].state;
                return result;
            }
            Expand(n, s);
        }
        return result;
    }

private:
    struct Node {
        const State* state;
        float g;
        float h;
        float f;
        int steps;
        int parent;
        int heapAt;
        bool closed;
    };

    void Expand(int n, const State& s) {
        const int tubes = static_cast<int>(s.size()) / 4;
        const float g = nodes[static_cast<size_t>(n)].g + 1;
        const int steps = nodes[static_cast<size_t>(n)].steps + 1;
        for (int i = 0; i < tubes; ++i) {
            const int fi = Filled(s, i);
            if (fi == 0)
                continue;
            const int colour = s[static_cast<size_t>(4 * i + fi - 1)];
            int run = 1;
            while (run < fi && s[static_cast<size_t>(4 * i + fi - 1 - run)] == colour)
                ++run;
            if (run == 4)
                continue;
            for (int j = 0; j < tubes; ++j) {
                if (j == i)
                    continue;
                const int fj = Filled(s, j);
                if (4 - fj < run || (fj > 0 && s[static_cast<size_t>(4 * j + fj - 1)] != colour))
                    continue;
                scratch = s;
                for (int k = 0; k < run; ++k)
                    std::swap(scratch[static_cast<size_t>(4 * i + fi - 1 - k)], scratch[static_cast<size_t>(4 * j + fj + k)]);
                Reach(n, g, steps);
            }
        }
    }

    // The scratch position, reached from node n at cost g: a new node, a cheaper way to an open
    // one, or nothing.
    void Reach(int n, float g, int steps) {
        auto [it, added] = table.try_emplace(scratch, static_cast<int>(nodes.size()));
        if (added) {
            Add(&it->first, g, steps, n);
            return;
        }
        Node& o = nodes[static_cast<size_t>(it->second)];
        if (o.closed || g >= o.g)
            return;
        o.g = g;
        o.f = g + o.h;
        o.parent = n;
        o.steps = steps;
        const int at = o.heapAt;
        Up(at);
        Down(at);
    }

    void Add(const State* s, float g, int steps, int parent) {
        const float h = Estimate(*s);
        nodes.push_back({s, g, h, g + h, steps, parent, -1, false});
        Push(static_cast<int>(nodes.size()) - 1);
    }

    bool Better(int a, int b) const { return nodes[static_cast<size_t>(a)].f < nodes[static_cast<size_t>(b)].f; }
    void Place(int at, int n) {
        heap[static_cast<size_t>(at)] = n;
        nodes[static_cast<size_t>(n)].heapAt = at;
    }
    void Up(int i) {
        const int n = heap[static_cast<size_t>(i)];
        while (i > 0) {
            const int p = (i - 1) / 2;
            if (!Better(n, heap[static_cast<size_t>(p)]))
                break;
            Place(i, heap[static_cast<size_t>(p)]);
            i = p;
        }
        Place(i, n);
    }
    void Down(int i) {
        const int count = static_cast<int>(heap.size());
        const int n = heap[static_cast<size_t>(i)];
        while (2 * i + 1 < count) {
            int best = 2 * i + 1;
            if (best + 1 < count && Better(heap[static_cast<size_t>(best + 1)], heap[static_cast<size_t>(best)]))
                best = best + 1;
            if (!Better(heap[static_cast<size_t>(best)], n))
                break;
            Place(i, heap[static_cast<size_t>(best)]);
            i = best;
        }
        Place(i, n);
    }
    void Push(int n) {
        heap.push_back(n);
        Up(static_cast<int>(heap.size()) - 1);
    }
    int Pop() {
        const int top = heap[0];
        const int last = heap.back();
        heap.pop_back();
        if (!heap.empty()) {
            Place(0, last);
            Down(0);
        }
        nodes[static_cast<size_t>(top)].heapAt = -1;
        return top;
    }

    std::vector<Node> nodes;
    std::vector<int> heap;
    std::unordered_map<State, int, StateHash> table;
    State scratch;
};

} // namespace plain
