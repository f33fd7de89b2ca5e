#pragma once
// Numbers read from JSON into C++ fields, checked: a value that does not fit the field (too
// large for an int, a fraction where a whole number belongs, a float beyond float's range) is
// refused with the field's name rather than cast, which would wrap or be undefined. Every
// reader of outside JSON (save files, level lines, screen settings, atlas indexes) reads its
// numbers through here. Static; throws JsonRangeError.
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

namespace eng {

class JsonRangeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class JsonNumber {
public:
    // `value` as a T (an integer or floating type, not bool); throws JsonRangeError naming
    // `field` when it is not a number or does not fit.
    template <class T>
    static T Get(const nlohmann::json& value, std::string_view field) {
        static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>, "numbers only");
        if (!value.is_number())
            throw JsonRangeError(Name(field) + " is not a number");
        if constexpr (std::is_integral_v<T>) {
            if (value.is_number_unsigned()) {
                auto v = value.get<uint64_t>();
                if (v > static_cast<uint64_t>(std::numeric_limits<T>::max()))
                    throw OutOfRange<T>(field, std::to_string(v));
                return static_cast<T>(v);
            }
            if (value.is_number_integer()) {
                auto v = value.get<int64_t>();
                if (v < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
                    (v > 0 && static_cast<uint64_t>(v) > static_cast<uint64_t>(std::numeric_limits<T>::max())))
                    throw OutOfRange<T>(field, std::to_string(v));
                return static_cast<T>(v);
            }
            double v = value.get<double>();
            if (!std::isfinite(v) || v != std::floor(v))
                throw JsonRangeError(Name(field) + " is " + value.dump() + ", not a whole number");
            // Compared in double: the limits of a 64-bit type round, so the upper bound is exclusive.
            if (v < static_cast<double>(std::numeric_limits<T>::min()) ||
                v >= static_cast<double>(std::numeric_limits<T>::max()) + 1.0)
                throw OutOfRange<T>(field, value.dump());
            return static_cast<T>(v);
        } else {
            double v = value.get<double>();
            if (!std::isfinite(v) || std::fabs(v) > static_cast<double>(std::numeric_limits<T>::max()))
                throw JsonRangeError(Name(field) + " is " + value.dump() + ", outside the range of a " +
                                     (sizeof(T) == sizeof(float) ? "float" : "double"));
            return static_cast<T>(v);
        }
    }

    // The member `key` of `object` read by Get, or `fallback` when the member is missing.
    template <class T>
    static T Value(const nlohmann::json& object, const char* key, T fallback) {
        auto it = object.find(key);
        return it == object.end() ? fallback : Get<T>(*it, key);
    }

private:
    static std::string Name(std::string_view field) {
        std::string name;
        name.reserve(field.size() + 2);
        name.append(1, '"').append(field).append(1, '"');
        return name;
    }
    template <class T>
    static JsonRangeError OutOfRange(std::string_view field, const std::string& shown) {
        return JsonRangeError(Name(field) + " is " + shown + ", outside the range " +
                              std::to_string(std::numeric_limits<T>::min()) + " to " +
                              std::to_string(std::numeric_limits<T>::max()));
    }
};

} // namespace eng
