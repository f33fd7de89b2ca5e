#pragma once
// A plain implementation of the level solver, written straight from the rules and not tuned,
// to measure the game's search against: the same moves (the whole top run, never from a full
// one-colour tube, successors source-major and without duplicates), the same estimate, the same
// open set (a binary heap whose entries move up only past a strictly worse parent and down only
// past a strictly better child, the left one on a tie) with a map from state to heap index kept
// on every swap, and a set of closed states. It must give the same answers as the game's search.
#include <algorithm>
#include <cstddef>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace plain {

// Four slots per tube, bottom first, 0 = empty.
using State = std::vector<int>;

struct StateHash {
    size_t operator()(const State& s) const {
        size_t h = 0;
        for (int v : s)
            h = h * 31 + static_cast<size_t>(v);
        return h;
    }
};

inline int Filled(const State& s, int t) {
    int n = 0;
    while (n < 4 && s[static_cast<size_t>(4 * t + n)] != 0)
        ++n;
    return n;
}

inline int TopRun(const State& s, int t) {
    int f = Filled(s, t);
    if (f == 0)
        return 0;
    int colour = s[static_cast<size_t>(4 * t + f - 1)];
    int n = 0;
    for (int k = f - 1; k >= 0 && s[static_cast<size_t>(4 * t + k)] == colour; --k)
        ++n;
    return n;
}

inline std::vector<State> Successors(const State& s) {
    std::vector<State> next;
    const int tubes = static_cast<int>(s.size()) / 4;
    for (int i = 0; i < tubes; ++i) {
        int fi = Filled(s, i);
        if (fi == 0)
            continue;
        int n = TopRun(s, i);
        if (n == 4)
            continue;
        for (int j = 0; j < tubes; ++j) {
            if (j == i)
                continue;
            int fj = Filled(s, j);
            if (fj > 0 && s[static_cast<size_t>(4 * j + fj - 1)] != s[static_cast<size_t>(4 * i + fi - 1)])
                continue;
            if (4 - fj < n)
                continue;
            State c = s;
            for (int k = 0; k < n; ++k)
                std::swap(c[static_cast<size_t>(4 * i + fi - 1 - k)], c[static_cast<size_t>(4 * j + fj + k)]);
            if (std::find(next.begin(), next.end(), c) == next.end())
                next.push_back(c);
        }
    }
    return next;
}

inline float Estimate(const State& s) {
    const int tubes = static_cast<int>(s.size()) / 4;
    int h = 0;
    std::unordered_map<int, int> bottoms;
    for (int t = 0; t < tubes; ++t) {
        const int* tube = s.data() + 4 * t;
        if (tube[0] == 0)
            continue;
        for (int k = 1; k < 4 && tube[k] != 0; ++k)
            if (tube[k] != tube[k - 1])
                ++h;
        if (tube[0] == tube[1] && tube[1] == tube[2] && tube[2] == tube[3])
            --h;
        ++bottoms[tube[0]];
    }
    for (auto& [colour, count] : bottoms)
        h += count - 1;
    return static_cast<float>(h);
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
        openIndex.clear();
        closed.clear();
        Result result;
        nodes.push_back({start, 0, Estimate(start), 0, -1});
        Push(0);
        while (!heap.empty()) {
            ++result.loops;
            int n = Pop();
            if (Finished(nodes[static_cast<size_t>(n)].state)) {
                result.steps = nodes[static_cast<size_t>(n)].steps;
                for (int w = n; w >= 0; w = nodes[static_cast<size_t>(w)].parent)
                    result.path.insert(result.path.begin(), nodes[static_cast<size_t>(w)].state);
                return result;
            }
            closed.insert(nodes[static_cast<size_t>(n)].state);
            for (State& s : Successors(nodes[static_cast<size_t>(n)].state)) {
                if (closed.count(s))
                    continue;
                float g = nodes[static_cast<size_t>(n)].g + 1;
                auto open = openIndex.find(s);
                if (open != openIndex.end()) {
                    int o = heap[static_cast<size_t>(open->second)];
                    if (g < nodes[static_cast<size_t>(o)].g) {
                        nodes[static_cast<size_t>(o)].g = g;
                        nodes[static_cast<size_t>(o)].parent = n;
                        nodes[static_cast<size_t>(o)].steps = nodes[static_cast<size_t>(n)].steps + 1;
                        int at = open->second;
                        Up(at);
                        Down(at);
                    }
                    continue;
                }
                const int steps = nodes[static_cast<size_t>(n)].steps + 1;
                const float h = Estimate(s);
                nodes.push_back({std::move(s), g, h, steps, n});
                Push(static_cast<int>(nodes.size()) - 1);
            }
        }
        return result;
    }

private:
    struct Node {
        State state;
        float g;
        float h;
        int steps;
        int parent;
    };

    // Lower F is better.
    bool Better(int a, int b) const {
        return nodes[static_cast<size_t>(a)].g + nodes[static_cast<size_t>(a)].h <
               nodes[static_cast<size_t>(b)].g + nodes[static_cast<size_t>(b)].h;
    }
    void Swap(int a, int b) {
        std::swap(heap[static_cast<size_t>(a)], heap[static_cast<size_t>(b)]);
        openIndex[nodes[static_cast<size_t>(heap[static_cast<size_t>(a)])].state] = a;
        openIndex[nodes[static_cast<size_t>(heap[static_cast<size_t>(b)])].state] = b;
    }
    void Up(int i) {
        while (i > 0) {
            int p = (i - 1) / 2;
            if (!Better(heap[static_cast<size_t>(i)], heap[static_cast<size_t>(p)]))
                return;
            Swap(i, p);
            i = p;
        }
    }
    void Down(int i) {
        const int count = static_cast<int>(heap.size());
        while (2 * i + 1 < count) {
            int best = 2 * i + 1;
            if (best + 1 < count && Better(heap[static_cast<size_t>(best + 1)], heap[static_cast<size_t>(best)]))
                best = best + 1;
            if (!Better(heap[static_cast<size_t>(best)], heap[static_cast<size_t>(i)]))
                return;
            Swap(i, best);
            i = best;
        }
    }
    void Push(int n) {
        heap.push_back(n);
        openIndex[nodes[static_cast<size_t>(n)].state] = static_cast<int>(heap.size()) - 1;
        Up(static_cast<int>(heap.size()) - 1);
    }
    int Pop() {
        int top = heap[0];
        heap[0] = heap.back();
        openIndex[nodes[static_cast<size_t>(heap[0])].state] = 0;
        heap.pop_back();
        openIndex.erase(nodes[static_cast<size_t>(top)].state);
        Down(0);
        return top;
    }

    std::vector<Node> nodes;
    std::vector<int> heap;
    std::unordered_map<State, int, StateHash> openIndex;
    std::unordered_set<State, StateHash> closed;
};

} // namespace plain
