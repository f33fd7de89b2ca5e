/*
 * Builds spans from fractional units through one helper, which rounds to whole milliseconds before
 * scaling to ticks.
 */
#include "engine/core/TimeSpan.h"

#include <cmath>

#include "engine/core/Assert.h"

namespace eng {

namespace {

TimeSpan FromUnit(double value, int64_t ticksPerUnit) {
    double milliseconds = std::round(value * static_cast<double>(ticksPerUnit / TimeSpan::TicksPerMillisecond));
    // At 10,000 ticks per millisecond this limit gives 9.2e18 ticks, just under the int64_t
    // maximum of about 9.22e18. The check comes before the cast, which is undefined for values out
    // of range.
    ENG_ASSERT(std::isfinite(milliseconds) && std::fabs(milliseconds) < 9.2e14, "TimeSpan out of range");
    return TimeSpan(static_cast<int64_t>(milliseconds) * TimeSpan::TicksPerMillisecond);
}

} // namespace

TimeSpan TimeSpan::FromDays(double days) { return FromUnit(days, TicksPerDay); }
TimeSpan TimeSpan::FromHours(double hours) { return FromUnit(hours, TicksPerHour); }
TimeSpan TimeSpan::FromMinutes(double minutes) { return FromUnit(minutes, TicksPerMinute); }
TimeSpan TimeSpan::FromSeconds(double seconds) { return FromUnit(seconds, TicksPerSecond); }
TimeSpan TimeSpan::FromMilliseconds(double milliseconds) { return FromUnit(milliseconds, TicksPerMillisecond); }

} // namespace eng
