/*
 * Turns the system clock's milliseconds since the Unix epoch into a DateTime, unchanged for UTC or
 * shifted by the machine's zone offset for local time.
 */
#include "engine/core/SystemClock.h"

#include <chrono>
#include <ctime>

namespace eng {

namespace {

int64_t UnixMillisecondsNow() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

} // namespace

DateTime SystemClock::UtcNow() const { return DateTime::FromUnixMilliseconds(UnixMillisecondsNow()); }

DateTime SystemClock::Now() const {
    int64_t ms = UnixMillisecondsNow();
    std::time_t seconds = static_cast<std::time_t>(ms / 1000);
    std::tm local{};
    // Fills the caller's own struct, so no static buffer is shared between threads.
    localtime_r(&seconds, &local);
    // tm_gmtoff includes daylight saving at this instant.
    return DateTime::FromUnixMilliseconds(ms + static_cast<int64_t>(local.tm_gmtoff) * 1000);
}

} // namespace eng
