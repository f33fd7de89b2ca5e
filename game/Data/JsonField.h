#pragma once
// Reading and writing the members of a level line. A record lists its keys once, in a
// function that hands each key and member to a visitor; reading and writing both walk that
// list, so a key can never be read without being written. A missing (or null) key keeps the
// field's default.
#include <nlohmann/json.hpp>

template <class T>
void ReadJsonField(const nlohmann::json& j, const char* key, T& field) {
    auto it = j.find(key);
    if (it != j.end() && !it->is_null())
        it->get_to(field);
}

// `fields(record, visit)` calls visit(key, member) for each member the record keeps.
template <class Record, class Fields>
void ReadJsonFields(const nlohmann::json& j, Record& record, Fields fields) {
    fields(record, [&j](const char* key, auto& field) { ReadJsonField(j, key, field); });
}

template <class Record, class Fields>
void WriteJsonFields(nlohmann::json& j, const Record& record, Fields fields) {
    fields(record, [&j](const char* key, const auto& field) { j[key] = field; });
}
