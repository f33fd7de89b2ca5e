#pragma once
// A small JSON reader for the sound recipes: the synthesiser keeps to the standard library so it
// builds first and alone. Owned by whoever parses; values own their children.
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace synth {

class JsonValue {
public:
    enum class Kind { Null = 0, Bool = 1, Number = 2, String = 3, Array = 4, Object = 5 };

    // Throws std::runtime_error with the offset of the first bad character.
    static JsonValue Parse(const std::string& text);

    Kind GetKind() const { return m_Kind; }
    bool IsObject() const { return m_Kind == Kind::Object; }
    bool IsArray() const { return m_Kind == Kind::Array; }
    bool IsNumber() const { return m_Kind == Kind::Number; }
    bool IsString() const { return m_Kind == Kind::String; }

    double AsNumber() const;
    const std::string& AsString() const;
    bool AsBool() const;
    const std::vector<JsonValue>& AsArray() const;
    // Members in file order, so sounds are written in the order they are listed.
    const std::vector<std::pair<std::string, JsonValue>>& Members() const;

    bool Has(const std::string& key) const { return Find(key) != nullptr; }
    const JsonValue* Find(const std::string& key) const;
    double Number(const std::string& key, double fallback) const;
    std::string String(const std::string& key, const std::string& fallback) const;

private:
    friend class JsonParser;
    Kind m_Kind = Kind::Null;
    bool m_Bool = false;
    double m_Number = 0.0;
    std::string m_String;
    std::vector<JsonValue> m_Array;
    std::vector<std::pair<std::string, JsonValue>> m_Members;
};

} // namespace synth
