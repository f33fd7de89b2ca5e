#pragma once
// Reading one member of a level line: a missing (or null) key keeps the field's default.
#include <nlohmann/json.hpp>

template <class T>
void ReadJsonField(const nlohmann::json& j, const char* key, T& field) {
    auto it = j.find(key);
    if (it != j.end() && !it->is_null())
        it->get_to(field);
}
