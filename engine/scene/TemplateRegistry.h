#pragma once
// Stored object templates: C++ builder functions registered under their resource path
// ("UI/GameUIForm", "Prefab/Particles/PipeComplete2"). A builder makes the object tree under the
// parent it is given, adds the components and fills in their fields before any of them wakes.
// One process-wide registry; Scene::Instantiate looks builders up here.
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace eng {

class Scene;
class SceneObject;

// Returns the root it made (a child of `parent`, or a root when parent is null).
using TemplateBuilder = std::function<SceneObject*(Scene& scene, SceneObject* parent)>;

class TemplateRegistry {
public:
    static TemplateRegistry& Instance();

    // Registers or replaces the builder at `path`.
    void Register(std::string path, TemplateBuilder builder);
    void Unregister(std::string_view path);
    bool Has(std::string_view path) const { return Find(path) != nullptr; }
    // Null when nothing is registered at `path`.
    const TemplateBuilder* Find(std::string_view path) const;
    void Clear() { m_Builders.clear(); }

private:
    std::map<std::string, TemplateBuilder, std::less<>> m_Builders;
};

} // namespace eng
