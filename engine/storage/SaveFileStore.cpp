#include "engine/storage/SaveFileStore.h"

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/JsonFile.h"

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

bool SaveFileStore::Save(std::string_view file, std::string_view key, const nlohmann::json& value) {
    std::filesystem::path path = PathOf(file);
    if (path.empty())
        return false;
    nlohmann::json object = JsonFile::ReadObject(path).value_or(nlohmann::json::object());
    object[std::string(key)] = value;
    if (!JsonFile::WriteObject(path, object, "SaveFileStore")) {
        Log::Error("SaveFileStore: saving " + std::string(key) + " to " + path.string() + " failed");
        return false;
    }
    return true;
}

std::optional<nlohmann::json> SaveFileStore::Load(std::string_view file, std::string_view key) {
    std::filesystem::path path = PathOf(file);
    if (path.empty())
        return std::nullopt;
    std::optional<nlohmann::json> object = JsonFile::ReadObject(path);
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
