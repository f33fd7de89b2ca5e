#pragma once
// Dates in save files are stored as their tick count, so a save and a read give back the very
// same instant.
#include <nlohmann/json.hpp>

#include "engine/core/DateTime.h"

namespace eng {

inline void to_json(nlohmann::json& j, const DateTime& d) {
    j = d.Ticks();
}
inline void from_json(const nlohmann::json& j, DateTime& d) {
    int64_t ticks = j.get<int64_t>();
    if (ticks < 0 || ticks > DateTime::MaxTicks)
        throw nlohmann::json::other_error::create(501, "date out of range", &j);
    d = DateTime::FromTicks(ticks);
}

} // namespace eng
