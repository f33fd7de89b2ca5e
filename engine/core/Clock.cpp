/*
 * Keeps one process-wide clock pointer; while it is null, readers get a SystemClock built on first
 * use.
 */
#include "engine/core/Clock.h"

namespace eng {

namespace {

SystemClock& DefaultClock() {
    static SystemClock clock;
    return clock;
}

IClock* s_Current = nullptr;

} // namespace

void Clock::Set(IClock* clock) { s_Current = clock; }

IClock& Clock::Current() { return s_Current ? *s_Current : DefaultClock(); }

} // namespace eng
