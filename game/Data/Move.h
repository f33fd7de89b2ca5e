#pragma once
// One undoable pour, owned by the game service's undo stack.
#include <nlohmann/json.hpp>

struct Move {
    Move() = default;
    Move(int from_, int to_, int count_, bool tap_) : from(from_), to(to_), count(count_), tap(tap_) {}

    int from = 0;
    int to = 0;
    int count = 0;
    bool tap = false;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Move, from, to, count, tap)
