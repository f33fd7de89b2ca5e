/*
 * Pins down the calendar arithmetic, the text patterns and the replaceable clock with fixed dates
 * whose answers are known. A date converts to a count of ticks from the first day of year 1, and
 * differences between dates are spans that can be added back. Formatting and parsing share a
 * pattern language, which the round trips test together. Impossible input has two outcomes:
 * constructors and arithmetic throw an assertion error, while TryCreate and ParseExact return an
 * empty optional. The last test swaps the process-wide clock and must put it back.
 */
#include "engine/core/Assert.h"
#include "engine/core/Clock.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

using eng::DateTime;
using eng::DayOfWeek;
using eng::TimeSpan;

TEST(DateTime, FieldsOfKnownDates) {
    struct Case {
        DateTime Date;
        DayOfWeek Weekday;
        int DayOfYear;
    };
    // The dates sit on the edges of the calendar: both ends of the range, year ends and leap days.
    // 1 March 2024 is day 31 + 29 + 1 = 61, and a leap year ends on day 366 instead of 365.
    const Case cases[] = {
        {DateTime(1, 1, 1), DayOfWeek::Monday, 1},
        {DateTime(1970, 1, 1), DayOfWeek::Thursday, 1},
        {DateTime(2000, 2, 29), DayOfWeek::Tuesday, 60},
        {DateTime(2000, 12, 31), DayOfWeek::Sunday, 366},
        {DateTime(2023, 12, 31), DayOfWeek::Sunday, 365},
        {DateTime(2024, 3, 1), DayOfWeek::Friday, 61},
        {DateTime(9999, 12, 31), DayOfWeek::Friday, 365},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.Date.DayOfWeek(), c.Weekday) << c.Date.ToString();
        EXPECT_EQ(c.Date.DayOfYear(), c.DayOfYear) << c.Date.ToString();
    }
    DateTime t(2024, 7, 9, 13, 45, 30, 250);
    EXPECT_EQ(t.Year(), 2024);
    EXPECT_EQ(t.Month(), 7);
    EXPECT_EQ(t.Day(), 9);
    EXPECT_EQ(t.Hour(), 13);
    EXPECT_EQ(t.Minute(), 45);
    EXPECT_EQ(t.Second(), 30);
    EXPECT_EQ(t.Millisecond(), 250);
    EXPECT_EQ(t.Date(), DateTime(2024, 7, 9));
    EXPECT_EQ(t.TimeOfDay(), TimeSpan(0, 13, 45, 30, 250));
}

TEST(DateTime, TicksCountFromYearOne) {
    // A day is 864,000,000,000 ticks; the preference store keeps dates as this number.
    EXPECT_EQ(DateTime(1, 1, 2).Ticks(), 864'000'000'000LL);
    // 738,885 days lie before 2024 (2023 * 365 + 490 leap days), and 738,885 * 864,000,000,000
    // gives this number. Stored dates depend on it, so the unit and the starting day must not
    // change.
    EXPECT_EQ(DateTime(2024, 1, 1).Ticks(), 638'396'640'000'000'000LL);
    EXPECT_EQ(DateTime::FromTicks(DateTime(2024, 1, 1).Ticks()), DateTime(2024, 1, 1));
    EXPECT_EQ(DateTime(1970, 1, 1).ToUnixMilliseconds(), 0);
    EXPECT_EQ(DateTime::FromUnixMilliseconds(86'400'000), DateTime(1970, 1, 2));
}

TEST(DateTime, LeapYearsAndMonthLengths) {
    EXPECT_TRUE(DateTime::IsLeapYear(2024));
    // 2000 is a leap year because 400 divides it; 1900 and, below, 2100 are divisible by 100 but
    // not by 400, so they are not.
    EXPECT_TRUE(DateTime::IsLeapYear(2000));
    EXPECT_FALSE(DateTime::IsLeapYear(1900));
    EXPECT_FALSE(DateTime::IsLeapYear(2023));
    EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(2100, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 4), 30);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 12), 31);
}

TEST(DateTime, ArithmeticAcrossMonthYearAndLeapDay) {
    struct Case {
        const char* Name;
        DateTime Got, Expected;
    };
    // Days, hours and seconds move by an exact length, while months move the month number and then
    // clamp the day. Two months back from 31 January 2024 lands in November 2023, which has 30
    // days, hence the 30th.
    const Case cases[] = {
        {"day past month end", DateTime(2023, 1, 31).AddDays(1), DateTime(2023, 2, 1)},
        {"day past year end", DateTime(2023, 12, 31, 23, 0).AddDays(1), DateTime(2024, 1, 1, 23, 0)},
        {"leap day exists", DateTime(2024, 2, 28).AddDays(1), DateTime(2024, 2, 29)},
        {"no leap day in 2023", DateTime(2023, 2, 28).AddDays(1), DateTime(2023, 3, 1)},
        {"back over a year end", DateTime(2024, 1, 1).AddDays(-1), DateTime(2023, 12, 31)},
        {"hours over midnight", DateTime(2024, 2, 29, 22, 0).AddHours(3), DateTime(2024, 3, 1, 1, 0)},
        {"seconds over a year end", DateTime(2023, 12, 31, 23, 59, 59).AddSeconds(2), DateTime(2024, 1, 1, 0, 0, 1)},
        {"half a day", DateTime(2024, 1, 1).AddDays(0.5), DateTime(2024, 1, 1, 12, 0)},
        {"month keeps the day", DateTime(2024, 3, 15, 8, 30).AddMonths(1), DateTime(2024, 4, 15, 8, 30)},
        {"month clamps to leap Feb", DateTime(2024, 1, 31).AddMonths(1), DateTime(2024, 2, 29)},
        {"month clamps to Feb", DateTime(2023, 1, 31).AddMonths(1), DateTime(2023, 2, 28)},
        {"month over year end", DateTime(2023, 12, 5).AddMonths(1), DateTime(2024, 1, 5)},
        {"months back over year end", DateTime(2024, 1, 31).AddMonths(-2), DateTime(2023, 11, 30)},
        {"year from leap day", DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.Got, c.Expected) << c.Name << ": got " << c.Got.ToString();
}

TEST(DateTime, DifferencesAndComparisons) {
    DateTime a(2024, 2, 28, 12, 0);
    DateTime b(2024, 3, 1, 18, 30);
    // From noon on 28 February to noon on 1 March is 2 days because 2024 has a 29th, and 18:30
    // adds 6.5 hours: 48 + 6.5 = 54.5.
    TimeSpan d = b - a;
    EXPECT_DOUBLE_EQ(d.TotalDays(), 2.0 + 6.5 / 24.0);
    EXPECT_DOUBLE_EQ(d.TotalHours(), 54.5);
    EXPECT_DOUBLE_EQ(d.TotalSeconds(), 54.5 * 3600);
    EXPECT_DOUBLE_EQ(d.TotalMilliseconds(), 54.5 * 3600 * 1000);
    // These are the separate parts of the span, not totals.
    EXPECT_EQ(d.Days(), 2);
    EXPECT_EQ(d.Hours(), 6);
    EXPECT_EQ(d.Minutes(), 30);
    EXPECT_DOUBLE_EQ((a - b).TotalHours(), -54.5);
    EXPECT_LT(a, b);
    EXPECT_GT(b, a);
    EXPECT_EQ(a + d, b);
    EXPECT_EQ(b - d, a);
    EXPECT_EQ(DateTime(), DateTime::MinValue());
    EXPECT_LT(DateTime::MinValue(), a);
}

TEST(DateTime, ImpossibleDatesAreProgrammerErrors) {
    eng::LogCapture quiet;
    EXPECT_THROW(DateTime(2023, 2, 29), eng::AssertionError);
    EXPECT_THROW(DateTime(2024, 13, 1), eng::AssertionError);
    EXPECT_THROW(DateTime(2024, 1, 1, 24, 0), eng::AssertionError);
    EXPECT_THROW(DateTime::MinValue().AddDays(-1), eng::AssertionError);
    EXPECT_THROW(DateTime::MaxValue().AddSeconds(1), eng::AssertionError);
    EXPECT_FALSE(DateTime::TryCreate(2023, 2, 29).has_value());
    EXPECT_TRUE(DateTime::TryCreate(2024, 2, 29).has_value());
}

TEST(DateTimeText, FormatsTheGamesPatterns) {
    DateTime t(2024, 3, 7, 9, 5, 3, 42);
    struct Case {
        const char* Pattern;
        const char* Expected;
    };
    // The single-digit fields in t show the padding: MM gives 03 and M gives 3, while fff writes
    // 42 milliseconds as 042. Text in single quotes is copied, so the d in 'day' is not read as a
    // day field.
    const Case cases[] = {
        {"MM/dd/yyyy", "03/07/2024"},
        {"yyyy-MM-dd", "2024-03-07"},
        {"HH:mm:ss", "09:05:03"},
        {"yyyyMMdd", "20240307"},
        {"yyyy_MM_dd_HH_mm_ss", "2024_03_07_09_05_03"},
        {"M/d/yy H:m:s.fff", "3/7/24 9:5:3.042"},
        {"hh:mm tt", "09:05 AM"},
        {"'day' d", "day 7"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(t.ToString(c.Pattern), c.Expected) << c.Pattern;
    EXPECT_EQ(DateTime(12, 1, 1).ToString("yyyy"), "0012");
    EXPECT_EQ(DateTime(2024, 1, 1, 0, 0).ToString("h tt"), "12 AM");
    EXPECT_EQ(DateTime(2024, 1, 1, 15, 0).ToString("h tt"), "3 PM");
}

TEST(DateTimeText, DayKeysRoundTrip) {
    for (DateTime d : {DateTime(2024, 2, 29), DateTime(2023, 12, 31), DateTime(1, 1, 1), DateTime(9999, 12, 31)}) {
        std::string key = d.ToString("MM/dd/yyyy");
        auto back = DateTime::ParseExact(key, "MM/dd/yyyy");
        ASSERT_TRUE(back.has_value()) << key;
        EXPECT_EQ(*back, d) << key;
    }
    DateTime t(2024, 11, 3, 23, 59, 58, 7);
    // An empty optional never equals a date, so a failed parse also fails these comparisons.
    EXPECT_EQ(DateTime::ParseExact(t.ToString("yyyy-MM-dd HH:mm:ss.fff"), "yyyy-MM-dd HH:mm:ss.fff"), t);
    EXPECT_EQ(DateTime::ParseExact("20240307", "yyyyMMdd"), DateTime(2024, 3, 7));
    // Date fields the pattern lacks fall back to year 1, month 1, day 1.
    EXPECT_EQ(DateTime::ParseExact("18:04:09", "HH:mm:ss"), DateTime(1, 1, 1, 18, 4, 9));
    EXPECT_EQ(DateTime::ParseExact("3/7/2024 3 PM", "M/d/yyyy h tt"), DateTime(2024, 3, 7, 15, 0));
    // The year 24 is read as 2024, and a single y, below, takes both the short and the full form.
    EXPECT_EQ(DateTime::ParseExact("3/7/24", "M/d/yy"), DateTime(2024, 3, 7));
    EXPECT_EQ(DateTime::ParseExact("3/7/2024", "M/d/y"), DateTime(2024, 3, 7));
    EXPECT_EQ(DateTime::ParseExact("3/7/24", "M/d/y"), DateTime(2024, 3, 7));
}

TEST(DateTimeText, ParseFailuresReportFailure) {
    const std::pair<const char*, const char*> bad[] = {
        {"02/29/2023", "MM/dd/yyyy"},  // no leap day that year
        {"13/01/2024", "MM/dd/yyyy"},  // month 13
        {"3/07/2024", "MM/dd/yyyy"},   // two-letter fields take two digits
        {"03/07/24", "MM/dd/yyyy"},    // short year
        {"03-07-2024", "MM/dd/yyyy"},  // wrong separator
        {"03/07/2024 ", "MM/dd/yyyy"}, // trailing text
        {"", "MM/dd/yyyy"},
        {"2024-03-0x", "yyyy-MM-dd"},
        {"24:00:00", "HH:mm:ss"},
        {"12:60:00", "HH:mm:ss"},
        {"2024031", "yyyyMMdd"},
    };
    for (auto [text, pattern] : bad)
        EXPECT_FALSE(DateTime::ParseExact(text, pattern).has_value()) << text << " as " << pattern;
}

TEST(Clock, InjectedClockIsWhatEveryReaderSees) {
    eng::ManualClock manual(DateTime(2024, 12, 31, 23, 30), TimeSpan::FromHours(8));
    eng::Clock::Set(&manual);
    EXPECT_EQ(eng::Clock::Now(), DateTime(2024, 12, 31, 23, 30));
    // 23:30 local less the 8-hour offset is 15:30 UTC. The 45 minutes then carry local time to
    // 00:15, so Today becomes 1 January.
    EXPECT_EQ(eng::Clock::UtcNow(), DateTime(2024, 12, 31, 15, 30));
    manual.Advance(TimeSpan::FromMinutes(45));
    EXPECT_EQ(eng::Clock::Today(), DateTime(2025, 1, 1));
    manual.Set(DateTime(2025, 6, 1, 8, 0));
    EXPECT_EQ(eng::Clock::Now(), DateTime(2025, 6, 1, 8, 0));
    // The manual clock is a local, so it must be withdrawn before the test returns. The checks
    // above are EXPECTs, which carry on after a failure; a failing ASSERT would return before this
    // line.
    eng::Clock::Set(nullptr);
    // Back on the machine's clock: sane, and local and UTC differ by a whole zone offset.
    DateTime now = eng::Clock::Now();
    EXPECT_GE(now.Year(), 2024);
    double offsetHours = (now - eng::Clock::UtcNow()).TotalHours();
    // Zone offsets reach 14 hours; the extra 0.1 allows for the two clocks being read at slightly
    // different moments.
    EXPECT_LE(std::abs(offsetHours), 14.1);
}
