#pragma once
// One parameter of an analytics event: a name provider and the value's text, fixed when the
// parameter is made (an integer as its decimal digits). Names are providers, called when the
// event reaches the SDK, so a name that holds a number is written only then.
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

namespace Vortan::Firebase {

using NameProvider = std::function<std::string()>;

// A provider of a fixed text; `text` must outlive it (a literal).
inline NameProvider FixedName(const char* text) {
    return [text] { return std::string(text); };
}

struct FirebaseParameter {
    FirebaseParameter(NameProvider name, int64_t value) : name(std::move(name)), value(std::to_string(value)) {}
    FirebaseParameter(NameProvider name, int value) : FirebaseParameter(std::move(name), static_cast<int64_t>(value)) {}
    FirebaseParameter(NameProvider name, std::string value) : name(std::move(name)), value(std::move(value)) {}
    // A missing text is the caller's error.
    FirebaseParameter(NameProvider name, const char* value) : name(std::move(name)), value(Checked(value)) {}

    NameProvider name;
    std::string value;

private:
    static std::string Checked(const char* value) {
        if (!value)
            throw std::invalid_argument("an analytics parameter needs a value");
        return value;
    }
};

} // namespace Vortan::Firebase
