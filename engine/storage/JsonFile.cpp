#include "engine/storage/JsonFile.h"

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/OutsideFile.h"

#include <cmath>
#include <string>
#include <vector>

namespace eng {

namespace {

// Whether `value` holds a number JSON cannot hold. The walk builds no names: the steps to the
// first such number are collected on the way back (innermost first), only when one is found.
struct PathStep {
    const std::string* Key; // null for a list's item
    size_t Index;
};

bool HasNonFinite(const nlohmann::json& value, std::vector<PathStep>& steps) {
    switch (value.type()) {
    case nlohmann::json::value_t::number_float:
        return !std::isfinite(value.get<double>());
    case nlohmann::json::value_t::object:
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (HasNonFinite(*it, steps)) {
                steps.push_back(PathStep{&it.key(), 0});
                return true;
            }
        }
        return false;
    case nlohmann::json::value_t::array:
        for (size_t i = 0; i < value.size(); ++i) {
            if (HasNonFinite(value[i], steps)) {
                steps.push_back(PathStep{nullptr, i});
                return true;
            }
        }
        return false;
    default:
        return false;
    }
}

// The path of the first number in `value` that JSON cannot hold ("a.b[2].c"), or nullopt.
std::optional<std::string> FindNonFinite(const nlohmann::json& value) {
    std::vector<PathStep> steps;
    if (!HasNonFinite(value, steps))
        return std::nullopt;
    std::string at;
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
        if (step->Key)
            at = at.empty() ? *step->Key : at + "." + *step->Key;
        else
            at += "[" + std::to_string(step->Index) + "]";
    }
    return at;
}

} // namespace

JsonFile::ReadResult JsonFile::Read(const std::filesystem::path& path) {
    ReadResult result;
    // Never through a link, never blocking on a pipe: what is not a plain file is left in place.
    OutsideFile::TextResult text = OutsideFile::ReadText(path);
    if (text.State == OutsideFile::Status::Missing)
        return result;
    if (text.State == OutsideFile::Status::Refused) {
        result.Status = ReadStatus::Unreadable;
        result.Why = std::move(text.Why);
        return result;
    }
    result.Bytes = std::move(text.Bytes);
    // A text nested this deep is refused before parsing: every later walk of it (the write's
    // dump) would recurse as deep and overflow the stack.
    const bool tooDeep = OutsideFile::NestedDeeperThan(result.Bytes);
    nlohmann::json object = tooDeep ? nlohmann::json(nlohmann::json::value_t::discarded)
                                    : nlohmann::json::parse(result.Bytes, nullptr, false);
    if (object.is_discarded() || !object.is_object()) {
        result.Status = ReadStatus::Corrupt;
        result.Why = tooDeep ? "nested deeper than " + std::to_string(OutsideFile::MaxDepth) + " levels"
                     : object.is_discarded() ? "not JSON"
                                             : "not a JSON object";
        AtomicFile::MoveAside(path, result.Why);
        result.Bytes.clear();
        return result;
    }
    result.Status = ReadStatus::Read;
    result.Object = std::move(object);
    return result;
}

std::optional<std::string> JsonFile::Encode(const nlohmann::json& object, std::string_view owner,
                                            const std::filesystem::path& path) {
    if (std::optional<std::string> field = FindNonFinite(object)) {
        Log::Error(std::string(owner) + ": cannot write " + path.string() + ": \"" + *field +
                   "\" is not a finite number");
        return std::nullopt;
    }
    try {
        return object.dump(1, '\t', false, nlohmann::json::error_handler_t::replace);
    } catch (const nlohmann::json::exception& e) {
        Log::Error(std::string(owner) + ": cannot encode " + path.string() + ": " + e.what());
        return std::nullopt;
    }
}

bool JsonFile::WriteObject(const std::filesystem::path& path, const nlohmann::json& object, std::string_view owner) {
    std::optional<std::string> bytes = Encode(object, owner, path);
    return bytes && AtomicFile::Write(path, *bytes);
}

} // namespace eng
