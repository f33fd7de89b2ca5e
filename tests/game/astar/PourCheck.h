#pragma once
// An independent replay of a hint path on a level's ids (top first, four per tube) under the
// board's pour rule: the target is empty or shows the source's top colour and has room, and
// as much of the top run moves as fits; a completed tube is never lifted.
#include <string>
#include <vector>

namespace astartest {

struct Replay {
    bool Won = false;
    std::string Fault;
};

inline Replay ReplayHint(std::vector<int> ids, const std::vector<int>& hint) {
    const int tubes = static_cast<int>(ids.size()) / 4;
    auto units = [&](int t) {
        int n = 0;
        for (int k = 0; k < 4; ++k)
            n += ids[static_cast<size_t>(4 * t + k)] != 0;
        return n;
    };
    auto top = [&](int t) { return units(t) == 0 ? 0 : ids[static_cast<size_t>(4 * t + 4 - units(t))]; };
    auto run = [&](int t) {
        int n = units(t), c = top(t), r = 0;
        for (int k = 4 - n; k < 4 && ids[static_cast<size_t>(4 * t + k)] == c; ++k)
            ++r;
        return r;
    };
    auto colourTotal = [&](int c) {
        int n = 0;
        for (int v : ids)
            n += v == c;
        return n;
    };
    Replay r;
    if (hint.size() % 2 != 0) {
        r.Fault = "odd hint length";
        return r;
    }
    for (size_t m = 0; m < hint.size(); m += 2) {
        int from = hint[m] - 1, to = hint[m + 1] - 1;
        std::string at = "move " + std::to_string(m / 2 + 1) + ": ";
        if (from < 0 || from >= tubes || to < 0 || to >= tubes || from == to) {
            r.Fault = at + "tube outside the board";
            return r;
        }
        if (units(from) == 0) {
            r.Fault = at + "empty source";
            return r;
        }
        if (run(from) == 4 && colourTotal(top(from)) == 4) {
            r.Fault = at + "completed source";
            return r;
        }
        if (units(to) == 4 || (units(to) > 0 && top(to) != top(from))) {
            r.Fault = at + "pour refused";
            return r;
        }
        int count = std::min(run(from), 4 - units(to));
        int colour = top(from);
        for (int k = 0; k < count; ++k) {
            ids[static_cast<size_t>(4 * from + 4 - units(from))] = 0;
            ids[static_cast<size_t>(4 * to + 3 - units(to))] = colour;
        }
    }
    for (int t = 0; t < tubes; ++t)
        if (units(t) != 0 && !(run(t) == 4))
            return r;
    r.Won = true;
    return r;
}

} // namespace astartest
