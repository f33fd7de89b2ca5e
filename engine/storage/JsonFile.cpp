#include "engine/storage/JsonFile.h"

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"

#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

namespace eng {

std::optional<nlohmann::json> JsonFile::ReadObject(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        AtomicFile::MoveAside(path, "cannot be opened");
        return std::nullopt;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    in.close();
    nlohmann::json object = nlohmann::json::parse(buffer.str(), nullptr, false);
    if (object.is_discarded()) {
        AtomicFile::MoveAside(path, "not JSON");
        return std::nullopt;
    }
    if (!object.is_object()) {
        AtomicFile::MoveAside(path, "not a JSON object");
        return std::nullopt;
    }
    return object;
}

bool JsonFile::WriteObject(const std::filesystem::path& path, const nlohmann::json& object, std::string_view owner) {
    std::string text;
    try {
        text = object.dump(1, '\t', false, nlohmann::json::error_handler_t::replace);
    } catch (const nlohmann::json::exception& e) {
        Log::Error(std::string(owner) + ": cannot encode " + path.string() + ": " + e.what());
        return false;
    }
    return AtomicFile::Write(path, text);
}

} // namespace eng
