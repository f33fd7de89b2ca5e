// Numbers from JSON into fields: what fits is read as it is, what does not is refused by name.
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/JsonNumber.h"

using eng::JsonNumber;
using nlohmann::json;

TEST(JsonNumber, WholeNumbersFitTheirTypeOrAreRefused) {
    struct Case {
        const char* text;
        bool fitsInt;
        int asInt;
    };
    // The texts go through the parser, so the way a number is written counts: 3.0 arrives as a
    // double and is accepted because it has no fraction. A plain cast would turn 4294967297 (2^32
    // + 1) into 1, and would cut -2147483648.5 to a value that fits.
    const Case cases[] = {
        {"2147483647", true, 2147483647},  {"-2147483648", true, INT32_MIN}, {"2147483648", false, 0},
        {"-2147483649", false, 0},         {"4294967297", false, 0},         {"18446744073709551615", false, 0},
        {"3.0", true, 3},                  {"-0.0", true, 0},                {"2147483647.0", true, 2147483647},
        {"2147483648.0", false, 0},        {"1e30", false, 0},               {"1.5", false, 0},
        {"-2147483648.5", false, 0},       {"\"7\"", false, 0},              {"true", false, 0},
    };
    for (const Case& c : cases) {
        json value = json::parse(c.text);
        if (c.fitsInt) {
            EXPECT_EQ(JsonNumber::Get<int>(value, "n"), c.asInt) << c.text;
        } else {
            EXPECT_THROW(JsonNumber::Get<int>(value, "n"), eng::JsonRangeError) << c.text;
        }
    }
    EXPECT_EQ(JsonNumber::Get<int64_t>(json::parse("9223372036854775807"), "t"), INT64_MAX);
    // This is 2^63, one past INT64_MAX. The parser still holds it as an unsigned 64-bit number, so
    // the refusal comes from the range check and not from parsing.
    EXPECT_THROW(JsonNumber::Get<int64_t>(json::parse("9223372036854775808"), "t"), eng::JsonRangeError);
    EXPECT_THROW(JsonNumber::Get<int64_t>(json::parse("9.3e18"), "t"), eng::JsonRangeError);
    // Converted without a check, -1 would wrap to 4294967295.
    EXPECT_THROW(JsonNumber::Get<uint32_t>(json::parse("-1"), "u"), eng::JsonRangeError);
}

TEST(JsonNumber, FloatsMustBeFiniteAndWithinFloat) {
    EXPECT_FLOAT_EQ(JsonNumber::Get<float>(json::parse("3.4e38"), "f"), 3.4e38f);
    EXPECT_FLOAT_EQ(JsonNumber::Get<float>(json::parse("-12"), "f"), -12.0f);
    // The largest float is about 3.4028e38, so 3.4e38 above fits and 3.5e38 would become infinity.
    EXPECT_THROW(JsonNumber::Get<float>(json::parse("3.5e38"), "f"), eng::JsonRangeError);
    EXPECT_THROW(JsonNumber::Get<float>(json::parse("-1e74"), "f"), eng::JsonRangeError);
    EXPECT_DOUBLE_EQ(JsonNumber::Get<double>(json::parse("1e300"), "d"), 1e300);
    // JSON text has no NaN, so the value is built directly. NaN compares false with both limits,
    // so a check that asks whether it is below or above them would let it through.
    EXPECT_THROW(JsonNumber::Get<float>(json(std::nan("")), "f"), eng::JsonRangeError);
}

TEST(JsonNumber, TheErrorNamesTheFieldAndTheValue) {
    try {
        JsonNumber::Get<int>(json::parse("1e30"), "Level");
        FAIL() << "no error";
    } catch (const eng::JsonRangeError& e) {
        EXPECT_EQ(std::string(e.what()), "\"Level\" is 1e+30, outside the range -2147483648 to 2147483647");
    }
    // The fallback of 160 is for an absent key; a key that is present wins.
    json object = json::parse(R"({"dpi": 0.5})");
    EXPECT_FLOAT_EQ(JsonNumber::Value(object, "dpi", 160.0f), 0.5f);
    EXPECT_FLOAT_EQ(JsonNumber::Value(object, "missing", 160.0f), 160.0f);
}
