/*
 * Expands placeholders in a pattern with text made from typed arguments. Format walks the pattern,
 * copies plain text, and cuts each placeholder into index, alignment and specifier. ApplySpec then
 * picks plain text, a letter format or a digit picture; the numeric ones share ToFixed for
 * rounding and Join for the sign, grouping and point. Helpers report a misfit through false or an
 * empty optional, and Format answers the first one with a logged warning and the unchanged
 * pattern.
 */
#include "engine/core/StringFormat.h"

#include "engine/core/Log.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>

namespace eng {

namespace {

constexpr int kMaxWidth = 1000;
constexpr int kMaxDigits = 99;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Parses a non-negative decimal of at most a few digits; false when empty or too large.
bool ParseCount(std::string_view text, int& out) {
    // Four digits at most keep the value within 9999, so the sum can't overflow. The output is
    // written only on success.
    if (text.empty() || text.size() > 4)
        return false;
    int v = 0;
    for (char c : text) {
        if (!IsDigit(c))
            return false;
        v = v * 10 + (c - '0');
    }
    out = v;
    return true;
}

std::string GroupThousands(std::string_view digits) {
    std::string out;
    size_t n = digits.size();
    for (size_t i = 0; i < n; ++i) {
        // A comma goes in where the digits still to come are a multiple of three: "12345" has
        // three left at index 2, giving "12,345".
        if (i > 0 && (n - i) % 3 == 0)
            out += ',';
        out += digits[i];
    }
    return out;
}

std::optional<double> AsNumber(const FormatArg::Value& v) {
    if (auto p = std::get_if<int64_t>(&v)) return static_cast<double>(*p);
    if (auto p = std::get_if<uint64_t>(&v)) return static_cast<double>(*p);
    if (auto p = std::get_if<float>(&v)) return static_cast<double>(*p);
    if (auto p = std::get_if<double>(&v)) return *p;
    return std::nullopt;
}

bool IsInteger(const FormatArg::Value& v) {
    return std::holds_alternative<int64_t>(v) || std::holds_alternative<uint64_t>(v);
}

// Fixed-point text of a number: sign, integer digits and decimals kept apart.
struct Fixed {
    bool Negative = false;
    std::string Integer;
    std::string Fraction;
};

// Integers take their own path so that 64-bit values keep every digit, which a double would lose
// above 2^53. The result is empty for NaN, infinity and arguments that aren't numbers.
std::optional<Fixed> ToFixed(const FormatArg::Value& v, int decimals) {
    Fixed f;
    if (auto p = std::get_if<int64_t>(&v)) {
        f.Negative = *p < 0;
        // Negating as unsigned also handles the smallest int64_t, whose magnitude doesn't fit the
        // signed type.
        uint64_t magnitude = f.Negative ? 0 - static_cast<uint64_t>(*p) : static_cast<uint64_t>(*p);
        f.Integer = std::to_string(magnitude);
        f.Fraction.assign(static_cast<size_t>(decimals), '0');
        return f;
    }
    if (auto p = std::get_if<uint64_t>(&v)) {
        f.Integer = std::to_string(*p);
        f.Fraction.assign(static_cast<size_t>(decimals), '0');
        return f;
    }
    std::optional<double> d = AsNumber(v);
    if (!d || !std::isfinite(*d))
        return std::nullopt;
    // Midpoints round away from zero (2.25 -> "2.3"), as players expect; the extra digits make
    // the decimal expansion exact for every midpoint a float or double can hold.
    constexpr int kGuardDigits = 30;
    // The largest double has 309 integer digits; with the point, 99 decimals and 30 guard digits
    // that makes 439 characters, so callers must keep decimals within kMaxDigits.
    char buffer[512];
    int n = std::snprintf(buffer, sizeof(buffer), "%.*f", decimals + kGuardDigits, std::fabs(*d));
    if (n <= 0 || n >= static_cast<int>(sizeof(buffer)))
        return std::nullopt;
    std::string text(buffer, static_cast<size_t>(n));
    size_t dot = text.find('.');
    std::string digits = text.substr(0, dot) + text.substr(dot + 1);
    // With the point removed, rounding works on one digit string. For 2.25 and one decimal, the
    // digits start "225", keep is 2, and the '5' at index 2 turns "22" into "23", read back as
    // 2.3.
    size_t integerDigits = dot;
    size_t keep = integerDigits + static_cast<size_t>(decimals);
    bool roundUp = digits[keep] >= '5';
    digits.resize(keep);
    if (roundUp) {
        size_t k = keep;
        // The carry runs left through nines. Rounding 9.75 to no decimals keeps "9", turns it into
        // "0" and runs out of digits, so a '1' goes in front and the integer part grows to two
        // digits: "10".
        while (k > 0 && digits[k - 1] == '9')
            digits[--k] = '0';
        if (k == 0) {
            digits.insert(digits.begin(), '1');
            ++integerDigits;
        } else {
            ++digits[k - 1];
        }
    }
    f.Integer = digits.substr(0, integerDigits);
    f.Fraction = digits.substr(integerDigits);
    // "-0" only when something non-zero survives the rounding.
    f.Negative = std::signbit(*d) && (f.Integer.find_first_not_of('0') != std::string::npos ||
                                      f.Fraction.find_first_not_of('0') != std::string::npos);
    return f;
}

std::string Join(const Fixed& f, bool group) {
    std::string out = f.Negative ? "-" : "";
    out += group ? GroupThousands(f.Integer) : f.Integer;
    if (!f.Fraction.empty())
        out += "." + f.Fraction;
    return out;
}

template <class T>
std::string Shortest(T value) {
    // NaN and infinity are caught first to give them fixed spellings instead of the ones to_chars
    // would write.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, result.ptr);
}

std::string Plain(const FormatArg::Value& v) {
    if (auto p = std::get_if<int64_t>(&v)) return std::to_string(*p);
    if (auto p = std::get_if<uint64_t>(&v)) return std::to_string(*p);
    if (auto p = std::get_if<float>(&v)) return Shortest(*p);
    if (auto p = std::get_if<double>(&v)) return Shortest(*p);
    if (auto p = std::get_if<bool>(&v)) return *p ? "True" : "False";
    return std::get<std::string>(v);
}

// A digit picture such as "00", "0.00" or "#,##0".
std::optional<std::string> Picture(const FormatArg::Value& v, std::string_view picture) {
    // Only the first point splits the picture; a second one lands in the fraction part and is
    // rejected there.
    size_t dot = picture.find('.');
    std::string_view whole = picture.substr(0, dot);
    std::string_view fraction = dot == std::string_view::npos ? std::string_view() : picture.substr(dot + 1);
    int minInteger = 0;
    bool group = false;
    for (char c : whole) {
        if (c == '0') ++minInteger;
        else if (c == ',') group = true;
        else if (c != '#') return std::nullopt;
    }
    int minDecimals = 0, maxDecimals = 0;
    for (char c : fraction) {
        if (c == '0') { ++minDecimals; ++maxDecimals; }
        else if (c == '#') ++maxDecimals;
        else return std::nullopt;
    }
    if (minInteger > kMaxDigits || maxDecimals > kMaxDigits)
        return std::nullopt;
    std::optional<Fixed> f = ToFixed(v, maxDecimals);
    if (!f)
        return std::nullopt;
    // Rounding used the most decimals allowed, and now the optional zeros go: 2.5 with "0.0#"
    // starts as "50" and ends as "5", because one decimal is required.
    while (static_cast<int>(f->Fraction.size()) > minDecimals && !f->Fraction.empty() && f->Fraction.back() == '0')
        f->Fraction.pop_back();
    std::string& digits = f->Integer;
    // Without a required integer digit the lone zero is dropped, so 0.5 with "#.0" gives ".5".
    if (digits == "0" && minInteger == 0)
        digits.clear();
    if (static_cast<int>(digits.size()) < minInteger)
        digits.insert(0, static_cast<size_t>(minInteger) - digits.size(), '0');
    // Keeps a zero value visible when the picture asks for no digits at all, as with "#".
    if (digits.empty() && f->Fraction.empty())
        digits = "0";
    return Join(*f, group);
}

// Applies one format specifier; nullopt when it does not fit the argument.
std::optional<std::string> ApplySpec(const FormatArg::Value& v, std::string_view spec) {
    if (spec.empty())
        return Plain(v);
    // Texts and bools accept no specifier, so "{0:N0}" on a text fails the whole pattern.
    if (std::holds_alternative<std::string>(v) || std::holds_alternative<bool>(v))
        return std::nullopt;
    // Setting this bit lowercases an ASCII letter and leaves '0', '#', ',' and '.' as they are,
    // since they already have it.
    char letter = static_cast<char>(spec[0] | 0x20);
    if (letter == 'n' || letter == 'f' || letter == 'd') {
        int count = letter == 'd' ? 0 : 2;
        if (spec.size() > 1 && (!ParseCount(spec.substr(1), count) || count > kMaxDigits))
            return std::nullopt;
        if (letter == 'd') {
            if (!IsInteger(v))
                return std::nullopt;
            // The integer check above means ToFixed always yields a value here, so it is used
            // without a test.
            std::optional<Fixed> f = ToFixed(v, 0);
            if (static_cast<int>(f->Integer.size()) < count)
                f->Integer.insert(0, static_cast<size_t>(count) - f->Integer.size(), '0');
            // The sign is joined after padding and isn't counted: -7 with D2 gives "-07".
            return Join(*f, false);
        }
        std::optional<Fixed> f = ToFixed(v, count);
        if (!f)
            return std::nullopt;
        return Join(*f, letter == 'n');
    }
    // Unknown letters also arrive here and are refused as picture characters.
    return Picture(v, spec);
}

} // namespace

std::string StringFormat::Format(std::string_view pattern, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    // Drops whatever has been built so far, so the player sees either the full result or the raw
    // pattern, not a mix.
    auto fail = [&](std::string_view why) {
        Log::Warning("Format: " + std::string(why) + " in \"" + std::string(pattern) + "\"");
        return std::string(pattern);
    };
    for (size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if (c == '}') {
            if (i + 1 < pattern.size() && pattern[i + 1] == '}') {
                out += '}';
                ++i;
                continue;
            }
            return fail("unmatched '}'");
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        size_t close = pattern.find('}', i + 1);
        if (close == std::string_view::npos)
            return fail("unclosed '{'");
        // For "{0,-5:N0}" the body is "0,-5:N0", the head "0,-5" and the specifier "N0". The colon
        // is split off first, so a comma inside a digit picture isn't taken for an alignment.
        std::string_view body = pattern.substr(i + 1, close - i - 1);
        size_t colon = body.find(':');
        std::string_view head = body.substr(0, colon);
        std::string_view spec = colon == std::string_view::npos ? std::string_view() : body.substr(colon + 1);
        if (spec.find('{') != std::string_view::npos)
            return fail("'{' inside a placeholder");
        size_t comma = head.find(',');
        std::string_view indexText = head.substr(0, comma);
        int index = 0;
        if (!ParseCount(indexText, index))
            return fail("bad placeholder index");
        if (index >= static_cast<int>(args.size()))
            return fail("placeholder {" + std::to_string(index) + "} has no argument");
        int width = 0;
        bool left = false;
        if (comma != std::string_view::npos) {
            std::string_view widthText = head.substr(comma + 1);
            while (!widthText.empty() && widthText.front() == ' ')
                widthText.remove_prefix(1);
            if (!widthText.empty() && widthText.front() == '-') {
                left = true;
                widthText.remove_prefix(1);
            }
            if (!ParseCount(widthText, width) || width > kMaxWidth)
                return fail("bad alignment");
        }
        std::optional<std::string> text = ApplySpec(args[static_cast<size_t>(index)].Get(), spec);
        if (!text)
            return fail("bad format \"" + std::string(spec) + "\"");
        // Width counts characters, not bytes, so padded non-Latin names line up.
        int length = 0;
        // UTF-8 continuation bytes have 10 as their top two bits; skipping them counts each code
        // point once.
        for (unsigned char ch : *text)
            if ((ch & 0xC0) != 0x80)
                ++length;
        // Text longer than the width is left whole, not cut.
        std::string padding(width > length ? static_cast<size_t>(width - length) : 0, ' ');
        out += left ? *text + padding : padding + *text;
        // Lands on the closing brace, which the loop's own step then passes; otherwise it would be
        // read as unmatched.
        i = close;
    }
    return out;
}

} // namespace eng
