#pragma once
// The composite formatter for texts shown to the player: "{0}", "{1:N0}", "{0:D2}", "{0,5}",
// "{{". Translated texts pass through here, so the pattern is never a printf format and a bad
// placeholder (index out of range, unclosed brace, unknown format) shows the pattern as it is,
// with a warning in the log. Static functions only.
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace eng {

// One argument of Format: an integer, a float, a double, a bool or a text.
class FormatArg {
public:
    template <std::integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char>)
    FormatArg(T value) {
        if constexpr (std::is_signed_v<T>)
            m_Value = static_cast<int64_t>(value);
        else
            m_Value = static_cast<uint64_t>(value);
    }
    FormatArg(bool value) : m_Value(value) {}
    FormatArg(char value) : m_Value(std::string(1, value)) {}
    FormatArg(float value) : m_Value(value) {}
    FormatArg(double value) : m_Value(value) {}
    FormatArg(const char* value) : m_Value(std::string(value ? value : "")) {}
    FormatArg(std::string_view value) : m_Value(std::string(value)) {}
    FormatArg(const std::string& value) : m_Value(value) {}

    using Value = std::variant<int64_t, uint64_t, float, double, bool, std::string>;
    const Value& Get() const { return m_Value; }

private:
    Value m_Value;
};

class StringFormat {
public:
    // Format specifiers (case-insensitive letter, optional digit count):
    //   N<k>  grouped with ',' and k decimals (N alone: 2)      12345.6 N0 -> "12,346"
    //   F<k>  fixed k decimals (F alone: 2)                     2.25 F1 -> "2.3"
    //   D<k>  integers only, zero-padded to k digits            7 D2 -> "07"
    //   a digit picture of '0', '#', ',' and '.'                5 "00" -> "05"
    // "{i,w}" right-aligns in w characters, "{i,-w}" left-aligns. Without a specifier, integers
    // are plain decimals, floats and doubles the shortest text that reads back the same, bools
    // "True"/"False".
    static std::string Format(std::string_view pattern, std::span<const FormatArg> args);
    static std::string Format(std::string_view pattern, std::initializer_list<FormatArg> args) {
        return Format(pattern, std::span<const FormatArg>(args.begin(), args.size()));
    }
};

// Format("{0} of {1}", done, total).
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
        return StringFormat::Format(pattern, std::span<const FormatArg>());
    } else {
        const FormatArg list[] = {FormatArg(args)...};
        return StringFormat::Format(pattern, std::span<const FormatArg>(list, sizeof...(Args)));
    }
}

} // namespace eng
