/*
 * Holds a length of time as one signed 64-bit tick count, from which the component readers,
 * fractional totals, arithmetic and comparisons all work. Components are obtained by integer
 * division and remainder, totals by dividing as double.
 */
#pragma once
// A signed length of time in 100-nanosecond ticks: the difference of two DateTimes. A plain
// value; the Total* readers are fractional.
#include <compare>
#include <cstdint>

namespace eng {

class TimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    // Explicit, so a bare integer can't silently become a span of ticks.
    constexpr explicit TimeSpan(int64_t ticks) : m_Ticks(ticks) {}
    // The parts are simply summed and may exceed their usual range: 0 h 90 min reads back as Hours
    // 1, Minutes 30. The unit constants are 64-bit, so each product is computed in 64 bits, not
    // int.
    constexpr TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0)
        : m_Ticks(days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond +
                  milliseconds * TicksPerMillisecond) {}

    // Fractional inputs are rounded to the nearest millisecond.
    static TimeSpan FromDays(double days);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMilliseconds(double milliseconds);

    constexpr int64_t Ticks() const { return m_Ticks; }
    // Whole components; they share the span's sign (-1 h 30 min has Hours -1, Minutes -30).
    constexpr int Days() const { return static_cast<int>(m_Ticks / TicksPerDay); }
    // The remainder drops whole days: a span of 25 hours has Days 1 and Hours 1, while TotalHours
    // gives 25.
    constexpr int Hours() const { return static_cast<int>(m_Ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(m_Ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(m_Ticks / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(m_Ticks / TicksPerMillisecond % 1000); }

    // The cast comes before the division, so the fraction survives: 36 hours gives 1.5 days.
    constexpr double TotalDays() const { return static_cast<double>(m_Ticks) / TicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(m_Ticks) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(m_Ticks) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(m_Ticks) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(m_Ticks) / TicksPerMillisecond; }

    constexpr TimeSpan operator-() const { return TimeSpan(-m_Ticks); }
    // Sums and differences are plain tick arithmetic without a range check; the result must fit in
    // 64 bits.
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(m_Ticks + other.m_Ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(m_Ticks - other.m_Ticks); }
    // Defaulting this also supplies ==, so spans compare by ticks however they were built: 60
    // seconds equals 1 minute.
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    int64_t m_Ticks = 0;
};

} // namespace eng
