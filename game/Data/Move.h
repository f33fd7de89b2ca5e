#pragma once
// One undoable pour, owned by the game service's undo stack.
#include <nlohmann/json.hpp>

#include "game/Data/JsonField.h"

struct Move {
    Move() = default;
    Move(int from_, int to_, int count_, bool tap_) : from(from_), to(to_), count(count_), tap(tap_) {}

    int from = 0;
    int to = 0;
    int count = 0;
    bool tap = false;
};

VW_JSON_RECORD(Move, from, to, count, tap)
