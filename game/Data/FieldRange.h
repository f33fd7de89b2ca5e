#pragma once
// Bringing a saved field back into its range after a read, with a log line naming the record
// and the field, so a damaged save cannot leave a value the game has no meaning for.
#include <algorithm>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

template <class T>
void ClampField(std::string_view record, std::string_view name, T& field, T low, T high) {
    T clamped = std::clamp(field, low, high);
    if (clamped == field)
        return;
    eng::Log::Warning(std::string(record) + "." + std::string(name) + " of " + std::to_string(field) + " is outside " +
                      std::to_string(low) + " to " + std::to_string(high) + "; read as " + std::to_string(clamped));
    field = clamped;
}
