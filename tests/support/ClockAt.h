#pragma once
// A fixed clock for one test: the game's clock reads `now` (moved on through `clock`) until the
// holder goes out of scope, early returns of a failed assertion included.
#include "engine/core/Clock.h"
#include "engine/core/DateTime.h"
#include "engine/core/ManualClock.h"

namespace vw::test {

struct ClockAt {
    eng::ManualClock clock;
    explicit ClockAt(eng::DateTime now) {
        clock.Set(now);
        eng::Clock::Set(&clock);
    }
    ~ClockAt() { eng::Clock::Set(nullptr); }
    ClockAt(const ClockAt&) = delete;
    ClockAt& operator=(const ClockAt&) = delete;
};

} // namespace vw::test
