#pragma once
// How a rotation tween reaches its end angle.
#include <cstdint>

namespace eng {

enum class RotateMode : uint8_t {
    Fast = 0,            // the shortest way: 0 to 350 turns 10 degrees backwards
    FastBeyond360 = 1,   // the full amount: 0 to -360 makes one whole turn
};

} // namespace eng
