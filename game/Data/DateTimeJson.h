#pragma once
// Dates in save files are stored as their tick count, so a save and a read give back the very
// same instant.
#include <nlohmann/json.hpp>

#include "engine/core/DateTime.h"
#include "engine/core/JsonNumber.h"

namespace eng {

inline void to_json(nlohmann::json& j, const DateTime& d) {
    j = d.Ticks();
}
inline void from_json(const nlohmann::json& j, DateTime& d) {
    int64_t ticks = JsonNumber::Get<int64_t>(j, "date");
    if (ticks < 0 || ticks > DateTime::MaxTicks)
        throw JsonRangeError("a date of " + std::to_string(ticks) + " ticks is out of range");
    d = DateTime::FromTicks(ticks);
}

} // namespace eng
