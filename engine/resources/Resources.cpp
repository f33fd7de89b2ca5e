/*
 * Turns a kind and a path without extension into a cached, shared resource. Load and Exists in the
 * header pass a type_index here, where FindLoader looks up the loader, FindFile joins root, path
 * and extension, and LoadErased runs the loader and stores what it made. Loaders and cache live in
 * one static state as shared_ptr<void>, and the typed templates cast back, so what is stored under
 * a kind must really be of that type. Failed loads are not cached, so a later call goes to the
 * disk again.
 */
#include "engine/resources/Resources.h"

#include "engine/core/Assert.h"

#include <fstream>
#include <map>
#include <sstream>
#include <system_error>
#include <cstdlib>

namespace eng {

namespace {

std::filesystem::path& RootOverride() {
    static std::filesystem::path root;
    return root;
}

std::filesystem::path ExecutableFolder() {
    // /proc/self/exe is Linux's link to the running program. Where it cannot be read, the folder
    // is empty and Root skips its walk.
    std::error_code error;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : exe.parent_path();
}

// A resource path is relative and stays inside the folder: "Levels/normal", never "../x".
bool IsSafePath(std::string_view path) {
    // A leading slash matters because root / "/x" drops the root and gives "/x".
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos)
        return false;
    // Whole parts are compared: "a..b" passes, "a/../b" does not.
    for (const auto& part : std::filesystem::path(path))
        if (part == ".." || part == ".")
            return false;
    return true;
}

} // namespace

// ---- Folder -------------------------------------------------------------------------------

std::filesystem::path Resources::Root() {
    // The override and the variable are read on each call, so they can change during a run, and
    // neither folder is checked for existence. Resources already cached stay until ClearCache,
    // whatever the root becomes.
    if (!RootOverride().empty())
        return RootOverride();
    if (const char* env = std::getenv("VW_ASSETS"); env && *env)
        return env;
    // The executable does not move during a run, so the walk is done once.
    static const std::filesystem::path found = [] {
        std::error_code error;
        for (std::filesystem::path dir = ExecutableFolder(); !dir.empty(); dir = dir.parent_path()) {
            if (std::filesystem::is_directory(dir / "assets", error))
                return dir / "assets";
            // The parent of "/" is "/" itself, so without this the walk would not end there.
            if (dir == dir.parent_path())
                break;
        }
        return std::filesystem::path();
    }();
    if (!found.empty())
        return found;
    std::error_code error;
    return std::filesystem::current_path(error) / "assets";
}

void Resources::SetRoot(const std::filesystem::path& root) { RootOverride() = root; }

// ---- Registering kinds --------------------------------------------------------------------

namespace {

// Resources::Loader is private and cannot be named here, hence shared_ptr<void>, which still
// deletes the object as its real type. The cache key holds kind and path, so one path can be
// cached once per kind.
struct LoaderState {
    std::map<std::type_index, std::shared_ptr<void>> Loaders; // Resources::Loader, erased
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> Cache;
    bool BuiltIns = false;
};

LoaderState& State() {
    static LoaderState state;
    return state;
}

} // namespace

void Resources::RegisterErased(std::type_index kind, std::string kindName, std::vector<std::string> extensions,
                               ErasedLoad load) {
    ENG_ASSERT(!extensions.empty(), "RegisterLoader: kind " + kindName + " accepts no extension");
    for (const std::string& ext : extensions)
        ENG_ASSERT(ext.size() > 1 && ext[0] == '.', "RegisterLoader: extension \"" + ext + "\" must start with a dot");
    auto loader = std::make_shared<Loader>(Loader{std::move(kindName), std::move(extensions), std::move(load)});
    State().Loaders[kind] = std::static_pointer_cast<void>(loader);
    // A replaced loader may read files differently: forget what the old one made.
    for (auto it = State().Cache.begin(); it != State().Cache.end();)
        it = it->first.first == kind ? State().Cache.erase(it) : std::next(it);
}

// The pointer stays good until the kind is registered again or the state is reset.
const Resources::Loader* Resources::FindLoader(std::type_index kind) {
    if (!State().BuiltIns)
        RegisterBuiltInLoaders();
    auto it = State().Loaders.find(kind);
    return it == State().Loaders.end() ? nullptr : static_cast<const Loader*>(it->second.get());
}

void Resources::RegisterBuiltInLoaders() {
    State().BuiltIns = true;
    // A TextAsset loader that a module registered earlier wins over the built-in one.
    if (State().Loaders.count(typeid(TextAsset)))
        return;
    RegisterLoader<TextAsset>("TextAsset", {".txt", ".json", ".bytes", ".csv", ".xml", ".yaml", ".html", ".md"},
                              [](const std::filesystem::path& file, std::string_view path) -> std::shared_ptr<TextAsset> {
                                  std::optional<std::string> text = ReadFile(file, path);
                                  if (!text)
                                      return nullptr;
                                  return std::make_shared<TextAsset>(std::string(path), std::move(*text));
                              });
}

void Resources::ClearCache() { State().Cache.clear(); }

// BuiltIns goes back to false with the rest, so the next FindLoader registers TextAsset again.
void Resources::ResetForTests() {
    State() = LoaderState{};
    RootOverride().clear();
}

// ---- Loading ------------------------------------------------------------------------------

std::filesystem::path Resources::FindFile(std::type_index kind, std::string_view path) {
    const Loader* loader = FindLoader(kind);
    if (!loader || !IsSafePath(path))
        return {};
    std::filesystem::path root = Root();
    std::error_code error;
    // The extension is appended, not swapped in, so "v1.2" becomes "v1.2.txt". The first match
    // wins: with a.txt and a.json both present, the built-in TextAsset loader gets a.txt for "a".
    // The error argument makes a path that cannot be examined count as no match instead of
    // throwing.
    for (const std::string& ext : loader->Extensions) {
        std::filesystem::path file = root / (std::string(path) + ext);
        if (std::filesystem::is_regular_file(file, error))
            return file;
    }
    return {};
}

std::shared_ptr<void> Resources::LoadErased(std::type_index kind, std::string_view path) {
    const Loader* loader = FindLoader(kind);
    ENG_ASSERT(loader != nullptr, std::string("Resources.Load: no loader registered for kind ") + kind.name() +
                                      " (register it at start-up)");
    auto key = std::make_pair(kind, std::string(path));
    if (auto it = State().Cache.find(key); it != State().Cache.end())
        return it->second;
    if (!IsSafePath(path)) {
        Log::Error("Resources.Load: bad resource path \"" + std::string(path) + "\"");
        return nullptr;
    }
    std::filesystem::path file = FindFile(kind, path);
    if (file.empty()) {
        std::string tried;
        for (const std::string& ext : loader->Extensions)
            tried += (tried.empty() ? "" : ", ") + ext;
        Log::Error("Resources.Load: " + loader->KindName + " \"" + std::string(path) + "\" not found in " +
                   Root().string() + " (" + tried + ")");
        return nullptr;
    }
    std::shared_ptr<void> resource;
    // A loader that throws a std::exception ends like one that returns null: logged with the path,
    // nothing cached.
    try {
        resource = loader->Load(file, path);
    } catch (const std::exception& e) {
        Log::Error("Resources.Load: " + loader->KindName + " \"" + std::string(path) + "\" failed: " + e.what());
        return nullptr;
    }
    if (!resource) {
        Log::Error("Resources.Load: " + loader->KindName + " \"" + std::string(path) + "\" could not be read from " +
                   file.string());
        return nullptr;
    }
    State().Cache[key] = resource;
    return resource;
}

std::optional<std::string> Resources::ReadFile(const std::filesystem::path& file, std::string_view path) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error("Resources: cannot open \"" + std::string(path) + "\" at " + file.string());
        return std::nullopt;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    // An empty file is no error: copying nothing sets the fail flag on buffer, not on in, and the
    // result is an empty string.
    if (in.bad()) {
        Log::Error("Resources: cannot read \"" + std::string(path) + "\" at " + file.string());
        return std::nullopt;
    }
    return buffer.str();
}

std::optional<nlohmann::json> Resources::ReadJson(const std::filesystem::path& file, std::string_view path) {
    std::optional<std::string> text = ReadFile(file, path);
    if (!text)
        return std::nullopt;
    // The last argument turns parse exceptions off; bad text comes back as a discarded value
    // instead.
    nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded()) {
        Log::Error("Resources: \"" + std::string(path) + "\" is not valid JSON (" + file.string() + ")");
        return std::nullopt;
    }
    return json;
}

} // namespace eng
