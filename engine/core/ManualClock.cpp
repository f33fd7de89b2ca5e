/*
 * Stores the starting local time and the offset UtcNow subtracts.
 */
#include "engine/core/ManualClock.h"

namespace eng {

ManualClock::ManualClock(DateTime localNow, TimeSpan utcOffset) : m_Local(localNow), m_UtcOffset(utcOffset) {}

} // namespace eng
