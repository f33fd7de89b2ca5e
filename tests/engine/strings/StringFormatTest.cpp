/*
 * Checks {index,alignment:format} placeholders and URL escaping with tables of input and expected
 * text. The tables go through the span form, since the rows differ in their number of arguments,
 * and the variadic form gets a separate test of mixed types. A placeholder the formatter cannot
 * use makes it return the pattern unchanged with one warning, so callers still get readable text.
 */
#include "engine/core/Log.h"
#include "engine/core/StringFormat.h"
#include "engine/core/Url.h"

#include <gtest/gtest.h>

using eng::Format;
using eng::FormatArg;
using eng::StringFormat;

TEST(StringFormat, FormatsPlaceholders) {
    struct Case {
        const char* Pattern;
        std::vector<FormatArg> Args;
        const char* Expected;
    };
    // A value is formatted first and padded afterwards: {0,4:D2} turns 7 into 07 and then fills to
    // four places. Positive alignment pads on the left, negative on the right. A result that
    // rounds to zero loses its minus sign, as -0.4 with F0 shows.
    const Case cases[] = {
        {"Level {0}", {12}, "Level 12"},
        {"{1} of {0}, {1} again", {10, 3}, "3 of 10, 3 again"},
        {"{0} {1:D2}", {2024, 3}, "2024 03"},
        {"{0:D2}", {7}, "07"},
        {"{0:D2}", {123}, "123"},
        {"{0:D3}", {-5}, "-005"},
        {"{0:N0}", {1234567}, "1,234,567"},
        {"{0:N0}", {999}, "999"},
        {"{0:N0}", {-1234}, "-1,234"},
        {"{0:N0}", {1234.5}, "1,235"},  // midpoints round away from zero
        {"{0:N0}", {-2.5}, "-3"},
        {"{0:F2}", {999.995}, "1000.00"}, // 999.995 is stored a hair above
        {"{0:N0}", {1235.6}, "1,236"},
        {"{0:N2}", {1234.567}, "1,234.57"},
        {"{0:N}", {1000}, "1,000.00"},
        {"{0:n0}", {0}, "0"},
        {"{0:F1}", {2.25f}, "2.3"},
        {"{0:F1}", {0.05}, "0.1"},
        {"{0:F1}", {0.96}, "1.0"},
        {"{0:F2}", {3}, "3.00"},
        {"{0:F0}", {-0.4}, "0"},
        {"{0:00}", {5}, "05"},
        {"{0:00}:{1:00}", {14, 59}, "14:59"},
        {"{0:0.0#}", {1.5}, "1.5"},
        {"{0:#,##0}", {1234567}, "1,234,567"},
        {"{0}", {0.1f}, "0.1"},
        {"{0}", {2.5}, "2.5"},
        {"{0}", {true}, "True"},
        {"{0}", {"text"}, "text"},
        {"{0}", {std::string("中文")}, "中文"},
        {"[{0,5}]", {42}, "[   42]"},
        {"[{0,-5}]", {42}, "[42   ]"},
        {"[{0,4:D2}]", {7}, "[  07]"},
        {"[{0,3}]", {"日本語"}, "[日本語]"},
        {"{{0}} is {0}", {1}, "{0} is 1"},
        {"}}{{", {}, "}{"},
        {"100% sure, %s %d", {}, "100% sure, %s %d"},
        {"no placeholders", {1, 2}, "no placeholders"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StringFormat::Format(c.Pattern, std::span<const FormatArg>(c.Args)), c.Expected) << c.Pattern;
}

TEST(StringFormat, BadPlaceholderLeavesTextAsItIsAndWarns) {
    struct Case {
        const char* Pattern;
        std::vector<FormatArg> Args;
    };
    // Replacement is all or nothing: the last row has a valid first {0}, yet the expected text
    // keeps it unfilled.
    const Case cases[] = {
        {"Coins {1}", {5}},          // index out of range
        {"Coins {0}", {}},           // no arguments at all
        {"Coins {0", {5}},           // unclosed
        {"Coins 0}", {5}},           // stray closing brace
        {"Coins {}", {5}},           // no index
        {"Coins {x}", {5}},          // not a number
        {"Coins {-1}", {5}},         // negative index
        {"Coins {0:D2}", {2.5}},     // D is for integers
        {"Coins {0:N2}", {"five"}},  // numbers only
        {"Coins {0:Q}", {5}},        // unknown format
        {"Coins {0:N1000}", {5}},    // absurd precision
        {"Coins {0,abc}", {5}},      // bad alignment
        {"Coins {0,99999}", {5}},    // absurd width
        {"{0} and {0:{1}}", {5, 2}}, // nested braces
    };
    for (const Case& c : cases) {
        eng::LogCapture log;
        EXPECT_EQ(StringFormat::Format(c.Pattern, std::span<const FormatArg>(c.Args)), c.Pattern) << c.Pattern;
        EXPECT_EQ(log.Count(eng::LogLevel::Warning), 1) << c.Pattern;
        EXPECT_TRUE(log.Contains(c.Pattern, eng::LogLevel::Warning)) << c.Pattern;
    }
}

TEST(StringFormat, VariadicFormTakesMixedArguments) {
    std::string name = "Ana";
    EXPECT_EQ(Format("{0} has {1:N0} coins and {2:F1}%, {3}", name, 12500, 99.96f, 'x'), "Ana has 12,500 coins and 100.0%, x");
    // An unsigned char prints as a number although 'x' above prints as a character, and the second
    // value is the largest 64-bit unsigned one, which no signed type of that size can hold.
    EXPECT_EQ(Format("{0} {1}", static_cast<unsigned char>(200), 18446744073709551615ull), "200 18446744073709551615");
    EXPECT_EQ(Format("plain"), "plain");
    // The smallest int64_t is built as a subtraction because its digits without the sign do not
    // fit. It has no positive counterpart, so formatting cannot simply negate it as a signed
    // value.
    EXPECT_EQ(Format("{0:N0}", static_cast<int64_t>(-9223372036854775807LL - 1)), "-9,223,372,036,854,775,808");
}

TEST(Url, EscapesForMailLinks) {
    struct Case {
        const char* Text;
        const char* Expected;
    };
    // UTF-8 bytes are escaped one by one, so one Chinese character becomes three groups. A space
    // becomes %20 rather than +, and a real + becomes %2B.
    const Case cases[] = {
        {"Feedback report", "Feedback%20report"},
        {"a&b=c", "a%26b%3Dc"},
        {"1+1", "1%2B1"},
        {"safe-._~AZaz09", "safe-._~AZaz09"},
        {"?/#%", "%3F%2F%23%25"},
        {"中文", "%E4%B8%AD%E6%96%87"},
        {"Привет мир", "%D0%9F%D1%80%D0%B8%D0%B2%D0%B5%D1%82%20%D0%BC%D0%B8%D1%80"},
        {"line\nbreak", "line%0Abreak"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(eng::Url::Escape(c.Text), c.Expected) << c.Text;
}
