/*
 * Turns calendar dates into ticks and back, and writes and reads them as text under a small
 * pattern language. DaysFromCivil and CivilFromDays are inverses that meet at a day number where 0
 * is 0001-01-01; ticks are that number times the length of a day, plus the time of day. ToString
 * and ParseExact both walk the token list from Tokenize, so a change to the token rules affects
 * writing and reading alike.
 */
#include "engine/core/DateTime.h"

#include "engine/core/Assert.h"

#include <cmath>
#include <vector>

namespace eng {

namespace {

// Days from 0001-01-01 to the given date (proleptic Gregorian).
int64_t DaysFromCivil(int year, int month, int day) {
    static constexpr int kCumulative[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    // Leap days are counted over the years already finished, so 1970-01-01 uses y = 1969: 718685 +
    // 492 - 19 + 4 = 719162 days.
    int64_t y = year - 1;
    int64_t days = y * 365 + y / 4 - y / 100 + y / 400 + kCumulative[month - 1] + (day - 1);
    if (month > 2 && DateTime::IsLeapYear(year))
        ++days;
    return days;
}

struct Civil {
    int Year, Month, Day;
};

Civil CivilFromDays(int64_t days) {
    // 400-year cycles of 146097 days, then centuries, 4-year cycles and years.
    int64_t n400 = days / 146097;
    int64_t rem = days % 146097;
    int64_t n100 = rem / 36524;
    // The last day of a 400-year cycle gives 4 here, as only the fourth century has the extra day.
    // Day 146096 is clamped to n100 = 3 and comes out as 31 December 400; without the clamp it
    // would be 1 January 401.
    if (n100 == 4) n100 = 3;
    rem -= n100 * 36524;
    int64_t n4 = rem / 1461;
    rem %= 1461;
    int64_t n1 = rem / 365;
    // The same holds for the leap day that ends a 4-year cycle: day 1460 gives 1460 / 365 = 4, and
    // the clamp leaves rem = 365, which is 31 December of year 4.
    if (n1 == 4) n1 = 3;
    rem -= n1 * 365;
    int year = static_cast<int>(n400 * 400 + n100 * 100 + n4 * 4 + n1 + 1);
    int month = 1;
    while (rem >= DateTime::DaysInMonth(year, month)) {
        rem -= DateTime::DaysInMonth(year, month);
        ++month;
    }
    return {year, month, static_cast<int>(rem) + 1};
}

// The month test has to come before DaysInMonth, which asserts on a month outside 1..12; && stops
// there first.
bool ValidParts(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DateTime::DaysInMonth(year, month) && hour >= 0 && hour < 24 && minute >= 0 && minute < 60 &&
           second >= 0 && second < 60 && millisecond >= 0 && millisecond < 1000;
}

int64_t TicksFromParts(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    return DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
           minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
           millisecond * TimeSpan::TicksPerMillisecond;
}

// One token of a date pattern: a run of one pattern letter, or literal text.
struct Token {
    char Letter = 0; // 0 for literal text
    int Count = 0;
    std::string Literal;
};

bool IsPatternLetter(char c) {
    return c == 'y' || c == 'M' || c == 'd' || c == 'H' || c == 'h' || c == 'm' || c == 's' || c == 'f' || c == 't';
}

// Literal characters that touch are merged into one token, while a run of one letter is a token
// with its length: "yyyy-MM" becomes {y, 4}, "-", {M, 2}.
std::vector<Token> Tokenize(std::string_view pattern) {
    std::vector<Token> tokens;
    auto addLiteral = [&](char c) {
        if (tokens.empty() || tokens.back().Letter != 0)
            tokens.push_back(Token{});
        tokens.back().Literal += c;
    };
    for (size_t i = 0; i < pattern.size();) {
        char c = pattern[i];
        if (c == '\'') {
            size_t end = pattern.find('\'', i + 1);
            // An unclosed quote takes the rest of the pattern as literal text; i then passes the
            // size and the loop ends.
            if (end == std::string_view::npos)
                end = pattern.size();
            for (size_t k = i + 1; k < end; ++k)
                addLiteral(pattern[k]);
            i = end + 1;
        } else if (c == '\\' && i + 1 < pattern.size()) {
            // The escaped character is literal even if it is a pattern letter. A backslash at the
            // very end of the pattern goes to the last branch and stands for itself.
            addLiteral(pattern[i + 1]);
            i += 2;
        } else if (IsPatternLetter(c)) {
            size_t j = i;
            while (j < pattern.size() && pattern[j] == c)
                ++j;
            tokens.push_back(Token{c, static_cast<int>(j - i), {}});
            i = j;
        } else {
            addLiteral(c);
            ++i;
        }
    }
    return tokens;
}

// Pads with zeros but never cuts: 7 with two digits is "07", 2024 with one is "2024".
void AppendNumber(std::string& out, int value, int minDigits) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < minDigits)
        out.append(static_cast<size_t>(minDigits) - digits.size(), '0');
    out += digits;
}

} // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    ENG_ASSERT(ValidParts(year, month, day, hour, minute, second, millisecond),
               "DateTime: no such date " + std::to_string(year) + "-" + std::to_string(month) + "-" +
                   std::to_string(day) + " " + std::to_string(hour) + ":" + std::to_string(minute) + ":" +
                   std::to_string(second) + "." + std::to_string(millisecond));
    m_Ticks = TicksFromParts(year, month, day, hour, minute, second, millisecond);
}

DateTime DateTime::FromTicks(int64_t ticks) {
    ENG_ASSERT(ticks >= 0 && ticks <= MaxTicks, "DateTime: ticks out of range " + std::to_string(ticks));
    DateTime result;
    result.m_Ticks = ticks;
    return result;
}

std::optional<DateTime> DateTime::TryCreate(int year, int month, int day, int hour, int minute, int second,
                                            int millisecond) {
    // Checked before the conversion because month indexes a table in DaysFromCivil.
    if (!ValidParts(year, month, day, hour, minute, second, millisecond))
        return std::nullopt;
    return FromTicks(TicksFromParts(year, month, day, hour, minute, second, millisecond));
}

namespace {
constexpr int64_t kUnixEpochTicks = 719'162LL * TimeSpan::TicksPerDay;
}

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds) {
    return FromTicks(kUnixEpochTicks + milliseconds * TimeSpan::TicksPerMillisecond);
}

int64_t DateTime::ToUnixMilliseconds() const {
    int64_t delta = m_Ticks - kUnixEpochTicks;
    // Floor, so times before 1970 round towards the past like the ticks do.
    int64_t ms = delta / TimeSpan::TicksPerMillisecond;
    // Division truncates towards zero, so one tick before 1970 gives 0 with remainder -1, and the
    // step down makes it -1.
    if (delta % TimeSpan::TicksPerMillisecond < 0)
        --ms;
    return ms;
}

bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    ENG_ASSERT(month >= 1 && month <= 12, "DaysInMonth: month " + std::to_string(month) + " out of 1..12");
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

int DateTime::Year() const { return CivilFromDays(m_Ticks / TimeSpan::TicksPerDay).Year; }
int DateTime::Month() const { return CivilFromDays(m_Ticks / TimeSpan::TicksPerDay).Month; }
int DateTime::Day() const { return CivilFromDays(m_Ticks / TimeSpan::TicksPerDay).Day; }

// Adding one day lines day 0 up with Monday = 1 in the enum; 1970-01-01 gives (719162 + 1) % 7 =
// 4, a Thursday.
eng::DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<eng::DayOfWeek>((m_Ticks / TimeSpan::TicksPerDay + 1) % 7);
}

int DateTime::DayOfYear() const {
    int64_t days = m_Ticks / TimeSpan::TicksPerDay;
    Civil c = CivilFromDays(days);
    return static_cast<int>(days - DaysFromCivil(c.Year, 1, 1)) + 1;
}

DateTime DateTime::AddMonths(int months) const {
    Civil c = CivilFromDays(m_Ticks / TimeSpan::TicksPerDay);
    // Months are counted from January of year 0, with month - 1 so that December stays in its own
    // year. 2023-12-31 plus 2 months is 24276 + 11 + 2 = 24289, which splits into year 2024 and
    // remainder 1, February; the day is then cut to 29.
    int64_t index = static_cast<int64_t>(c.Year) * 12 + (c.Month - 1) + months;
    ENG_ASSERT(index >= 12 && index < 10000 * 12, "AddMonths: result out of range");
    int year = static_cast<int>(index / 12);
    int month = static_cast<int>(index % 12) + 1;
    int day = std::min(c.Day, DaysInMonth(year, month));
    return FromTicks(DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay + m_Ticks % TimeSpan::TicksPerDay);
}

std::string DateTime::ToString(std::string_view pattern) const {
    Civil c = CivilFromDays(m_Ticks / TimeSpan::TicksPerDay);
    std::string out;
    for (const Token& t : Tokenize(pattern)) {
        switch (t.Letter) {
        case 0: out += t.Literal; break;
        case 'y':
            if (t.Count == 2)
                AppendNumber(out, c.Year % 100, 2);
            else
                AppendNumber(out, c.Year, t.Count);
            break;
        case 'M': AppendNumber(out, c.Month, t.Count); break;
        case 'd': AppendNumber(out, c.Day, t.Count); break;
        case 'H': AppendNumber(out, Hour(), t.Count); break;
        // Hours 0 and 12 are both written as 12, and 13 as 1.
        case 'h': AppendNumber(out, Hour() % 12 == 0 ? 12 : Hour() % 12, t.Count); break;
        case 'm': AppendNumber(out, Minute(), t.Count); break;
        case 's': AppendNumber(out, Second(), t.Count); break;
        case 'f': {
            std::string ms;
            // Padded to three digits first so that cutting from the right drops the finest ones:
            // 45 ms is "045", and ff writes "04". Longer runs of f still write three digits.
            AppendNumber(ms, Millisecond(), 3);
            ms.resize(static_cast<size_t>(std::min(t.Count, 3)));
            out += ms;
            break;
        }
        case 't': out += std::string(Hour() < 12 ? "AM" : "PM").substr(0, static_cast<size_t>(std::min(t.Count, 2))); break;
        }
    }
    return out;
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view pattern) {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0, millisecond = 0;
    // -1 marks a 12-hour or AM/PM field that was not read, which the end of the method must tell
    // apart from a 0 in the text.
    int hour12 = -1;
    int pm = -1;
    size_t at = 0;
    // Reads between minDigits and maxDigits digits.
    auto readNumber = [&](int minDigits, int maxDigits, int& value) {
        int digits = 0;
        int v = 0;
        // Greedy with no stepping back: "Md" reads "115" as month 11, day 5, but fails on "12"
        // because M has taken both digits.
        while (digits < maxDigits && at < text.size() && text[at] >= '0' && text[at] <= '9') {
            v = v * 10 + (text[at] - '0');
            ++at;
            ++digits;
        }
        value = v;
        return digits >= minDigits;
    };
    for (const Token& t : Tokenize(pattern)) {
        if (t.Letter == 0) {
            // Here at is at most text.size(), since it moves only over characters already matched,
            // so substr cannot throw; text that is too short simply compares unequal.
            if (text.substr(at, t.Literal.size()) != t.Literal)
                return std::nullopt;
            at += t.Literal.size();
            continue;
        }
        // One letter takes one or two digits; two or more letters take exactly that many.
        int minDigits = t.Count == 1 ? 1 : t.Count;
        int maxDigits = t.Count == 1 ? 2 : t.Count;
        bool ok = true;
        switch (t.Letter) {
        case 'y': {
            size_t start = at;
            // A lone y takes one to four digits. The number of digits read matters below: "24"
            // under y becomes 2024, while "0024" under yyyy stays year 24.
            ok = readNumber(minDigits, t.Count == 1 ? 4 : t.Count, year);
            // Two-digit years are this century's.
            if (ok && at - start <= 2 && t.Count <= 2)
                year += 2000;
            break;
        }
        case 'M': ok = readNumber(minDigits, maxDigits, month); break;
        case 'd': ok = readNumber(minDigits, maxDigits, day); break;
        case 'H': ok = readNumber(minDigits, maxDigits, hour); break;
        case 'h': ok = readNumber(minDigits, maxDigits, hour12); break;
        case 'm': ok = readNumber(minDigits, maxDigits, minute); break;
        case 's': ok = readNumber(minDigits, maxDigits, second); break;
        case 'f': {
            int count = std::min(t.Count, 3);
            ok = readNumber(count, count, millisecond);
            // The digits read are the leading ones of a fraction, so they are scaled up: "5" under
            // f is 500 ms, "45" under ff is 450.
            for (int k = count; k < 3; ++k)
                millisecond *= 10;
            break;
        }
        case 't':
            if (t.Count >= 2 && (text.substr(at, 2) == "AM" || text.substr(at, 2) == "PM")) {
                pm = text[at] == 'P' ? 1 : 0;
                at += 2;
            } else if (t.Count == 1 && at < text.size() && (text[at] == 'A' || text[at] == 'P')) {
                pm = text[at] == 'P' ? 1 : 0;
                at += 1;
            } else {
                ok = false;
            }
            break;
        }
        if (!ok)
            return std::nullopt;
    }
    if (at != text.size())
        return std::nullopt;
    // A 12-hour field overrides an H field. 12 AM becomes 0 and 12 PM stays 12; without AM/PM the
    // hour counts as morning, and 0 is refused.
    if (hour12 >= 0) {
        if (hour12 < 1 || hour12 > 12)
            return std::nullopt;
        hour = hour12 % 12 + (pm == 1 ? 12 : 0);
    } else if (pm == 1 && hour < 12) {
        hour += 12;
    }
    // Most fields were checked only for their digits so far, so 31 February or hour 24 is turned
    // down here.
    return TryCreate(year, month, day, hour, minute, second, millisecond);
}

} // namespace eng
