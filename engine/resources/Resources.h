#pragma once
// The resource folder and loads from it by path without extension ("Levels/normal",
// "Audios/Pour"), by kind. Each kind has one loader with the file extensions it accepts; a
// module registers its kinds at start-up with RegisterLoader (or RegisterDataAsset for a JSON
// record), so new kinds need no change here. Loaded resources are cached per kind and path and
// shared (shared_ptr) until ClearCache. Static; single-threaded like the rest of the frame.
//
// Sections: folder - registering kinds - loading - templates.
#include "engine/core/Log.h"
#include "engine/resources/TextAsset.h"
#include "engine/scene/Scene.h"
#include "engine/task/Scheduler.h"
#include "engine/task/Task.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace eng {

class Resources {
public:
    // ---- Folder ---------------------------------------------------------------------------
    // The resource folder: the one set here, else $VW_ASSETS, else the first "assets" folder
    // found walking up from the executable's folder (the build's resource folder), else
    // "assets" in the working folder.
    static std::filesystem::path Root();
    // Tools and tests; an empty path goes back to the search above.
    static void SetRoot(const std::filesystem::path& root);

    // ---- Registering kinds ----------------------------------------------------------------
    // Reads the file at `file` (found for `path`); null on failure, after logging why.
    template <class T>
    using LoadFunction = std::function<std::shared_ptr<T>(const std::filesystem::path& file, std::string_view path)>;

    // Registers (or replaces) the loader of kind T. `extensions` are tried in order, with their
    // dots (".png"); `kindName` names the kind in log lines.
    template <class T>
    static void RegisterLoader(std::string kindName, std::vector<std::string> extensions, LoadFunction<T> load) {
        RegisterErased(typeid(T), std::move(kindName), std::move(extensions),
                       [load = std::move(load)](const std::filesystem::path& file, std::string_view path) {
                           return std::static_pointer_cast<void>(load(file, path));
                       });
    }
    // A data asset: a JSON file (".json" or ".asset") read into T with its from_json.
    template <class T>
    static void RegisterDataAsset(std::string kindName) {
        RegisterLoader<T>(std::move(kindName), {".json", ".asset"},
                          [](const std::filesystem::path& file, std::string_view path) -> std::shared_ptr<T> {
                              std::optional<nlohmann::json> json = ReadJson(file, path);
                              if (!json)
                                  return nullptr;
                              try {
                                  return std::make_shared<T>(json->get<T>());
                              } catch (const std::exception& e) {
                                  Log::Error("Resources: data asset \"" + std::string(path) + "\" does not fit its record: " +
                                             e.what());
                                  return nullptr;
                              }
                          });
    }
    template <class T>
    static bool HasLoader() {
        return FindLoader(typeid(T)) != nullptr;
    }
    // Registers the engine's own kinds (TextAsset). Runs by itself on first use; safe to repeat.
    static void RegisterBuiltInLoaders();

    // ---- Loading --------------------------------------------------------------------------
    // The resource of kind T at `path`, from the cache or the file. Null, with an error naming
    // the path, when no file of the kind's extensions is there or it does not load. Loading a
    // kind nobody registered is a programmer error (assert).
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(LoadErased(typeid(T), path));
    }
    // The same, finishing in the task phase of the next frame (never inside the call).
    template <class T>
    static Task<std::shared_ptr<T>> LoadAsync(std::string path) {
        co_await Scheduler::NextFrame();
        co_return Load<T>(path);
    }
    // True when a file of kind T's extensions exists for `path` (nothing is loaded or logged).
    template <class T>
    static bool Exists(std::string_view path) {
        return !FindFile(typeid(T), path).empty();
    }
    // Drops every cached resource; holders keep theirs.
    static void ClearCache();
    // Forgets every registered kind and the cache (tests).
    static void ResetForTests();

    // JSON of a file, logged and null when it does not parse. For loaders of JSON-based kinds.
    static std::optional<nlohmann::json> ReadJson(const std::filesystem::path& file, std::string_view path);
    // The whole file; nullopt (logged) when it cannot be read.
    static std::optional<std::string> ReadFile(const std::filesystem::path& file, std::string_view path);

    // ---- Templates ------------------------------------------------------------------------
    // Builds the stored object template registered at `path` ("UI/GameUIForm") under `parent`
    // in the current scene. Null, with an error naming the path, when there is none.
    static SceneObject* Instantiate(std::string_view path, SceneObject* parent = nullptr) {
        return Scene::Current().Instantiate(path, parent);
    }
    static bool HasTemplate(std::string_view path) { return TemplateRegistry::Instance().Has(path); }

private:
    using ErasedLoad = std::function<std::shared_ptr<void>(const std::filesystem::path&, std::string_view)>;
    struct Loader {
        std::string KindName;
        std::vector<std::string> Extensions;
        ErasedLoad Load;
    };
    static void RegisterErased(std::type_index kind, std::string kindName, std::vector<std::string> extensions,
                               ErasedLoad load);
    static const Loader* FindLoader(std::type_index kind);
    static std::shared_ptr<void> LoadErased(std::type_index kind, std::string_view path);
    static std::filesystem::path FindFile(std::type_index kind, std::string_view path);
};

} // namespace eng
