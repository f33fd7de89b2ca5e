/*
 * Reads JSON text into a tree of JsonValue objects by recursive descent, then answers typed
 * questions about that tree. JsonValue::Parse runs a short-lived JsonParser, which moves one
 * offset forward through the text and fills the values' private fields as a friend. Syntax errors
 * leave as exceptions, so a caller gets a whole tree or none. The accessors check the kind before
 * returning a field.
 */
#include "tools/sound_synth/MiniJson.h"

#include <cctype>
#include <cstdlib>

namespace synth {

class JsonParser {
public:
    explicit JsonParser(const std::string& text) : m_Text(text) {}

    JsonValue ParseDocument() {
        JsonValue v = ParseValue();
        SkipSpace();
        // One value must fill the whole text: "1 2" parses the 1 and then fails here at offset 2.
        if (m_Pos != m_Text.size()) Fail("trailing characters");
        return v;
    }

private:
    [[noreturn]] void Fail(const std::string& what) {
        throw std::runtime_error("JSON: " + what + " at offset " + std::to_string(m_Pos));
    }
    void SkipSpace() {
        while (m_Pos < m_Text.size() && std::isspace(static_cast<unsigned char>(m_Text[m_Pos]))) ++m_Pos;
    }
    // Leaves the character itself unread. After it returns, m_Pos is within the text, which the
    // direct reads that follow depend on.
    char Peek() {
        SkipSpace();
        if (m_Pos >= m_Text.size()) Fail("unexpected end");
        return m_Text[m_Pos];
    }
    void Expect(char c) {
        if (Peek() != c) Fail(std::string("expected '") + c + "'");
        ++m_Pos;
    }
    bool Literal(const char* word) {
        size_t n = std::char_traits<char>::length(word);
        // The offset moves only on a match, so ParseValue can try one word after another from the
        // same place.
        if (m_Text.compare(m_Pos, n, word) == 0) { m_Pos += n; return true; }
        return false;
    }
    std::string ParseString() {
        Expect('"');
        std::string out;
        while (true) {
            // Inside the quotes the text is read directly, not through Peek, which would drop
            // spaces that belong to the string.
            if (m_Pos >= m_Text.size()) Fail("unterminated string");
            char c = m_Text[m_Pos++];
            if (c == '"') break;
            if (c == '\\') {
                if (m_Pos >= m_Text.size()) Fail("bad escape");
                char e = m_Text[m_Pos++];
                switch (e) {
                case 'n': out += '\n'; break;
                case 't': out += '\t'; break;
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case '/': out += '/'; break;
                default: Fail("unsupported escape");
                }
            } else {
                out += c;
            }
        }
        return out;
    }
    JsonValue ParseValue() {
        JsonValue v;
        char c = Peek();
        if (c == '{') {
            ++m_Pos;
            v.m_Kind = JsonValue::Kind::Object;
            if (Peek() == '}') { ++m_Pos; return v; }
            while (true) {
                std::string key = ParseString();
                Expect(':');
                // Duplicate keys are all kept, in file order; Find decides which one counts.
                v.m_Members.emplace_back(std::move(key), ParseValue());
                if (Peek() == ',') { ++m_Pos; continue; }
                Expect('}');
                return v;
            }
        }
        if (c == '[') {
            ++m_Pos;
            v.m_Kind = JsonValue::Kind::Array;
            if (Peek() == ']') { ++m_Pos; return v; }
            while (true) {
                v.m_Array.push_back(ParseValue());
                if (Peek() == ',') { ++m_Pos; continue; }
                Expect(']');
                return v;
            }
        }
        if (c == '"') {
            v.m_Kind = JsonValue::Kind::String;
            v.m_String = ParseString();
            return v;
        }
        if (Literal("true")) { v.m_Kind = JsonValue::Kind::Bool; v.m_Bool = true; return v; }
        if (Literal("false")) { v.m_Kind = JsonValue::Kind::Bool; return v; }
        if (Literal("null")) return v;
        const char* begin = m_Text.c_str() + m_Pos;
        char* end = nullptr;
        double d = std::strtod(begin, &end);
        // strtod reports where it stopped. No movement means no number was there, which also
        // catches misspelt words and the closing bracket in [1,].
        if (end == begin) Fail("unexpected character");
        m_Pos += static_cast<size_t>(end - begin);
        v.m_Kind = JsonValue::Kind::Number;
        v.m_Number = d;
        return v;
    }

    // A reference, not a copy: the text must outlive the parser, as it does within the single
    // expression in Parse.
    const std::string& m_Text;
    size_t m_Pos = 0;
};

JsonValue JsonValue::Parse(const std::string& text) { return JsonParser(text).ParseDocument(); }

double JsonValue::AsNumber() const {
    if (m_Kind != Kind::Number) throw std::runtime_error("JSON: number expected");
    return m_Number;
}
const std::string& JsonValue::AsString() const {
    if (m_Kind != Kind::String) throw std::runtime_error("JSON: string expected");
    return m_String;
}
bool JsonValue::AsBool() const {
    if (m_Kind != Kind::Bool) throw std::runtime_error("JSON: bool expected");
    return m_Bool;
}
const std::vector<JsonValue>& JsonValue::AsArray() const {
    if (m_Kind != Kind::Array) throw std::runtime_error("JSON: array expected");
    return m_Array;
}
const std::vector<std::pair<std::string, JsonValue>>& JsonValue::Members() const {
    if (m_Kind != Kind::Object) throw std::runtime_error("JSON: object expected");
    return m_Members;
}
// The first of two equal keys wins: {"a":1,"a":2} gives 1. A value that is not an object has an
// empty member list, so the result is null and nothing is thrown. The pointer refers into this
// value and lasts no longer than it.
const JsonValue* JsonValue::Find(const std::string& key) const {
    for (const auto& [k, v] : m_Members)
        if (k == key) return &v;
    return nullptr;
}
// The fallback covers only a missing key. A key present with another kind, null included, makes
// AsNumber throw.
double JsonValue::Number(const std::string& key, double fallback) const {
    const JsonValue* v = Find(key);
    return v ? v->AsNumber() : fallback;
}
std::string JsonValue::String(const std::string& key, const std::string& fallback) const {
    const JsonValue* v = Find(key);
    return v ? v->AsString() : fallback;
}

} // namespace synth
