#pragma once
// Reading and writing the members of records and level lines. A record lists its keys once, in
// a function that hands each key and member to a visitor (or in VW_JSON_RECORD); reading and
// writing both walk that list, so a key can never be read without being written. A missing (or
// null) key keeps the field's default. Numbers go through eng::JsonNumber, so a value that does
// not fit its field is refused with the field's name (eng::JsonRangeError) instead of wrapping.
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/JsonNumber.h"

namespace jsonfield {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsMap : std::false_type {};
template <class K, class V, class C, class A>
struct IsMap<std::map<K, V, C, A>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

} // namespace jsonfield

// `value` into `field`, named `name` in errors. Numbers, enumerations (as their numbers),
// lists, maps and optionals are read here; strings and records by their own from_json.
template <class T>
void ReadJsonValue(const nlohmann::json& value, const std::string& name, T& field) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!value.is_boolean())
            throw eng::JsonRangeError("\"" + name + "\" is not true or false");
        field = value.get<bool>();
    } else if constexpr (std::is_arithmetic_v<T>) {
        field = eng::JsonNumber::Get<T>(value, name);
    } else if constexpr (std::is_enum_v<T>) {
        field = static_cast<T>(eng::JsonNumber::Get<std::underlying_type_t<T>>(value, name));
    } else if constexpr (jsonfield::IsOptional<T>::value) {
        if (value.is_null()) {
            field.reset();
        } else {
            typename T::value_type inner{};
            ReadJsonValue(value, name, inner);
            field = std::move(inner);
        }
    } else if constexpr (jsonfield::IsVector<T>::value) {
        if (!value.is_array())
            throw eng::JsonRangeError("\"" + name + "\" is not a list");
        T list;
        list.reserve(value.size());
        for (size_t i = 0; i < value.size(); ++i)
            ReadJsonValue(value[i], name + "[" + std::to_string(i) + "]", list.emplace_back());
        field = std::move(list);
    } else if constexpr (jsonfield::IsMap<T>::value) {
        using Key = typename T::key_type;
        T map;
        if constexpr (std::is_same_v<Key, std::string>) {
            if (!value.is_object())
                throw eng::JsonRangeError("\"" + name + "\" is not an object");
            for (const auto& [key, item] : value.items())
                ReadJsonValue(item, name + "." + key, map[key]);
        } else {
            // Maps with other keys are saved as a list of [key, value] pairs.
            if (!value.is_array())
                throw eng::JsonRangeError("\"" + name + "\" is not a list of pairs");
            for (size_t i = 0; i < value.size(); ++i) {
                const nlohmann::json& pair = value[i];
                std::string at = name + "[" + std::to_string(i) + "]";
                if (!pair.is_array() || pair.size() != 2)
                    throw eng::JsonRangeError("\"" + at + "\" is not a [key, value] pair");
                Key key{};
                ReadJsonValue(pair[0], at + ".key", key);
                ReadJsonValue(pair[1], at + ".value", map[key]);
            }
        }
        field = std::move(map);
    } else {
        value.get_to(field);
    }
}

template <class T>
void ReadJsonField(const nlohmann::json& j, const char* key, T& field) {
    auto it = j.find(key);
    if (it != j.end() && !it->is_null())
        ReadJsonValue(*it, key, field);
}

// `fields(record, visit)` calls visit(key, member) for each member the record keeps.
template <class Record, class Fields>
void ReadJsonFields(const nlohmann::json& j, Record& record, Fields fields) {
    if (!j.is_object())
        throw eng::JsonRangeError("a record is not a JSON object");
    fields(record, [&j](const char* key, auto& field) { ReadJsonField(j, key, field); });
}

template <class Record, class Fields>
void WriteJsonFields(nlohmann::json& j, const Record& record, Fields fields) {
    fields(record, [&j](const char* key, const auto& field) { j[key] = field; });
}

// to_json and from_json of a record with public fields, listed once. The JSON keys are the
// field names; a missing key keeps the field's default.
#define VW_JSON_FIELD_TO(field) vw_json_j[#field] = vw_json_t.field;
#define VW_JSON_FIELD_FROM(field) ReadJsonField(vw_json_j, #field, vw_json_t.field);
#define VW_JSON_RECORD(Type, ...)                                                                          \
    inline void to_json(nlohmann::json& vw_json_j, const Type& vw_json_t) {                               \
        vw_json_j = nlohmann::json::object();                                                             \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(VW_JSON_FIELD_TO, __VA_ARGS__))                          \
    }                                                                                                     \
    inline void from_json(const nlohmann::json& vw_json_j, Type& vw_json_t) {                             \
        if (!vw_json_j.is_object())                                                                       \
            throw eng::JsonRangeError(#Type " is not a JSON object");                                     \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(VW_JSON_FIELD_FROM, __VA_ARGS__))                        \
    }
