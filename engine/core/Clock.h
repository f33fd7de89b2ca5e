#pragma once
// The wall clock the game reads for dates (day changes, daily rewards, calendars). The clock is
// injectable: Clock::Set points every reader at a ManualClock in tests and tools; the engine
// never owns the clock it is given, the caller keeps it alive until it sets another.
#include "engine/core/DateTime.h"

namespace eng {

class IClock {
public:
    virtual ~IClock() = default;
    // Local date and time of the device.
    virtual DateTime Now() const = 0;
    virtual DateTime UtcNow() const = 0;
};

// The machine's clock, in its own time zone.
class SystemClock : public IClock {
public:
    DateTime Now() const override;
    DateTime UtcNow() const override;
};

// A clock that moves only when told; its local time is UTC plus a fixed offset.
class ManualClock : public IClock {
public:
    explicit ManualClock(DateTime localNow = DateTime(2024, 1, 1), TimeSpan utcOffset = TimeSpan());
    DateTime Now() const override { return m_Local; }
    DateTime UtcNow() const override { return m_Local - m_UtcOffset; }
    void Set(DateTime localNow) { m_Local = localNow; }
    void Advance(TimeSpan span) { m_Local = m_Local + span; }
    void SetUtcOffset(TimeSpan offset) { m_UtcOffset = offset; }
    TimeSpan UtcOffset() const { return m_UtcOffset; }

private:
    DateTime m_Local;
    TimeSpan m_UtcOffset;
};

// The clock every reader uses; a SystemClock until Set says otherwise.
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
