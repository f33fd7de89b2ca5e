/*
 * Reads settings from the process environment, treating empty like unset, and parses seconds on
 * top of that text reader.
 */
#include "game/Firebase/EnvironmentSetting.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/Log.h"

namespace Vortan::Firebase {

std::optional<std::string> TextSetting(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value)
        return std::nullopt;
    return std::string(value);
}

std::optional<double> SecondsSetting(const char* name) {
    std::optional<std::string> text = TextSetting(name);
    if (!text)
        return std::nullopt;
    char* end = nullptr;
    double seconds = std::strtod(text->c_str(), &end);
    // strtod must stop at the terminator: "0.5" passes, "0.5s" does not. The finite test turns
    // away "inf", which strtod accepts.
    if (end && *end == '\0' && seconds >= 0 && std::isfinite(seconds))
        return seconds;
    eng::Log::Warning(std::string(name) + ": not a number of seconds: " + *text);
    return std::nullopt;
}

} // namespace Vortan::Firebase
