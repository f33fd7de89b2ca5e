#pragma once
// A clock that moves only when told, for tests and tools; its local time is UTC plus a fixed
// offset. Owned by whoever made it, which keeps it alive while Clock points at it.
#include "engine/core/IClock.h"

namespace eng {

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

} // namespace eng
