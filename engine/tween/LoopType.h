#pragma once
// How a tween with several loops plays each one after the first.
#include <cstdint>

namespace eng {

enum class LoopType : uint8_t {
    Restart = 0,     // every loop starts again from the start value
    Yoyo = 1,        // every other loop plays backwards
    Incremental = 2, // every loop continues from where the last one ended (sequences: as Restart)
};

} // namespace eng
