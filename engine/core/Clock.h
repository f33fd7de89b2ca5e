#pragma once
// The wall clock the game reads for dates (day changes, daily rewards, calendars). The clock is
// injectable: Clock::Set points every reader at a ManualClock in tests and tools; the engine
// never owns the clock it is given, the caller keeps it alive until it sets another.
#include "engine/core/IClock.h"
// Callers that set a clock find both kinds here.
#include "engine/core/ManualClock.h"
#include "engine/core/SystemClock.h"

namespace eng {

// The clock every reader uses; a SystemClock until Set says otherwise. Static; it never owns
// the clock it is given.
class Clock {
public:
    // Not owned; null goes back to the system clock.
    static void Set(IClock* clock);
    static IClock& Current();
    static DateTime Now() { return Current().Now(); }
    static DateTime UtcNow() { return Current().UtcNow(); }
    // Local midnight of today.
    static DateTime Today() { return Current().Now().Date(); }
};

} // namespace eng
