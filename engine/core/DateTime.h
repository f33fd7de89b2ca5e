#pragma once
// Calendar dates and times of day as plain values (proleptic Gregorian, 100-nanosecond ticks
// counted from 1 January of year 1, 00:00), with TimeSpan for their differences. Formatting and
// parsing use a fixed pattern language that ignores the player's culture, so day keys written
// on one phone read back on any other.
//
// Sections: construction, fields, arithmetic, text.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/TimeSpan.h"

namespace eng {

enum class DayOfWeek { Sunday = 0, Monday = 1, Tuesday = 2, Wednesday = 3, Thursday = 4, Friday = 5, Saturday = 6 };

// A date and time of day without a time zone: Clock::Now() gives local ones, UtcNow() UTC ones.
// Valid from 0001-01-01 00:00:00 to 9999-12-31 23:59:59.9999999; leaving that range, or
// building an impossible date, is a programmer error (assert). Text from outside goes through
// ParseExact, which reports failure instead.
class DateTime {
public:
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999LL;

    // The smallest date, 0001-01-01 00:00 (what a new record holds).
    constexpr DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);
    static DateTime FromTicks(int64_t ticks);
    static std::optional<DateTime> TryCreate(int year, int month, int day, int hour = 0, int minute = 0,
                                             int second = 0, int millisecond = 0);
    static DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue() { return FromTicks(MaxTicks); }
    // Seconds since 1970-01-01 00:00 read as the same wall clock (no zone conversion).
    static DateTime FromUnixMilliseconds(int64_t milliseconds);
    int64_t ToUnixMilliseconds() const;

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    int64_t Ticks() const { return m_Ticks; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(m_Ticks / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(m_Ticks / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(m_Ticks / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(m_Ticks / TimeSpan::TicksPerMillisecond % 1000); }
    eng::DayOfWeek DayOfWeek() const;
    // 1 for 1 January, up to 366.
    int DayOfYear() const;
    // Midnight of the same day.
    DateTime Date() const { return FromTicks(m_Ticks - m_Ticks % TimeSpan::TicksPerDay); }
    TimeSpan TimeOfDay() const { return TimeSpan(m_Ticks % TimeSpan::TicksPerDay); }

    DateTime Add(TimeSpan span) const { return FromTicks(m_Ticks + span.Ticks()); }
    DateTime AddDays(double days) const { return Add(TimeSpan::FromDays(days)); }
    DateTime AddHours(double hours) const { return Add(TimeSpan::FromHours(hours)); }
    DateTime AddMinutes(double minutes) const { return Add(TimeSpan::FromMinutes(minutes)); }
    DateTime AddSeconds(double seconds) const { return Add(TimeSpan::FromSeconds(seconds)); }
    DateTime AddMilliseconds(double milliseconds) const { return Add(TimeSpan::FromMilliseconds(milliseconds)); }
    // Keeps the time of day; a day past the new month's end becomes its last day (31 Jan + 1
    // month = 28 or 29 Feb).
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const { return AddMonths(years * 12); }

    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const { return Add(-span); }
    TimeSpan operator-(DateTime other) const { return TimeSpan(m_Ticks - other.m_Ticks); }
    auto operator<=>(const DateTime&) const = default;

    // Pattern letters: yyyy (4-digit year), yy, MM/M (month), dd/d (day), HH/H (24-hour),
    // hh/h (12-hour), mm/m, ss/s, fff (milliseconds), tt (AM/PM); text in '...' and any other
    // character are literal. "MM/dd/yyyy" is the game's day key.
    std::string ToString(std::string_view pattern) const;
    // "yyyy-MM-dd HH:mm:ss".
    std::string ToString() const { return ToString("yyyy-MM-dd HH:mm:ss"); }
    // The text must match the pattern exactly (two-letter fields take exactly two digits) and
    // name a real date; otherwise nullopt. Fields the pattern lacks take 1 January of year 1,
    // 00:00; a two-digit year is 2000 + yy.
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern);

private:
    int64_t m_Ticks = 0;
};

} // namespace eng
