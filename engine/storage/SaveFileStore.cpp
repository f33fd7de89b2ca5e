#include "engine/storage/SaveFileStore.h"

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"

#include <fstream>
#include <sstream>
#include <system_error>

namespace eng {

std::filesystem::path SaveFileStore::Folder() const {
    if (m_Folder.empty())
        return DataFolder::Path();
    std::error_code error;
    std::filesystem::create_directories(m_Folder, error);
    return m_Folder;
}

std::filesystem::path SaveFileStore::PathOf(std::string_view file) const {
    // Record names come from code, but a name with a folder in it would write outside the
    // data folder, so only plain names pass.
    bool plain = !file.empty() && file != "." && file != ".." && file.find('/') == std::string_view::npos &&
                 file.find('\\') == std::string_view::npos && file.find('\0') == std::string_view::npos;
    if (!plain) {
        Log::Error("SaveFileStore: not a plain file name: \"" + std::string(file) + "\"");
        return {};
    }
    return Folder() / std::string(file);
}

std::optional<nlohmann::json> SaveFileStore::ReadObject(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("SaveFileStore: cannot open " + path.string());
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

bool SaveFileStore::Save(std::string_view file, std::string_view key, const nlohmann::json& value) {
    std::filesystem::path path = PathOf(file);
    if (path.empty())
        return false;
    nlohmann::json object = ReadObject(path).value_or(nlohmann::json::object());
    object[std::string(key)] = value;
    std::string text;
    try {
        text = object.dump(1, '\t', false, nlohmann::json::error_handler_t::replace);
    } catch (const nlohmann::json::exception& e) {
        // Invalid UTF-8 in a string value.
        Log::Error("SaveFileStore: cannot encode " + std::string(key) + " for " + path.string() + ": " + e.what());
        return false;
    }
    if (!AtomicFile::Write(path, text)) {
        Log::Error("SaveFileStore: saving " + std::string(key) + " to " + path.string() + " failed");
        return false;
    }
    return true;
}

std::optional<nlohmann::json> SaveFileStore::Load(std::string_view file, std::string_view key) {
    std::filesystem::path path = PathOf(file);
    if (path.empty())
        return std::nullopt;
    std::optional<nlohmann::json> object = ReadObject(path);
    if (!object)
        return std::nullopt;
    auto it = object->find(std::string(key));
    if (it == object->end())
        return std::nullopt;
    return *it;
}

bool SaveFileStore::KeyExists(std::string_view file, std::string_view key) { return Load(file, key).has_value(); }

bool SaveFileStore::FileExists(std::string_view file) {
    std::filesystem::path path = PathOf(file);
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(path, error);
}

bool SaveFileStore::DeleteFile(std::string_view file) {
    std::filesystem::path path = PathOf(file);
    if (path.empty())
        return false;
    std::error_code error;
    std::filesystem::remove(path, error);
    if (error) {
        Log::Error("SaveFileStore: cannot delete " + path.string() + ": " + error.message());
        return false;
    }
    return true;
}

} // namespace eng
