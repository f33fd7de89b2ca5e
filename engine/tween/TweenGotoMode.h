#pragma once
// What a tween does with its actions while it is moved to a new time. Internal to the tweens.
#include <cstdint>

namespace eng {

enum class TweenGotoMode : uint8_t {
    Play = 0,     // normal playback: every action runs
    Complete = 1, // jumping to the end: complete actions run; start actions and plain callbacks do not
    Silent = 2,   // rewinding and playing backwards: no action runs, values are written
};

} // namespace eng
