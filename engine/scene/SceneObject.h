#pragma once
// A node of the scene: name, active flag, layer, parent, ordered children and components, with
// exactly one Transform made at creation. The Scene owns roots, an object owns its children and
// components; only Scene::Destroy / DestroyImmediate delete them.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/task/CancellationTokenSource.h"
#include "engine/task/HasDestroyToken.h"

namespace eng {

class Component;
class Transform;
class Scene;

class SceneObject : public Object, public HasDestroyToken {
public:
    ~SceneObject() override;

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    int Layer() const { return m_Layer; }
    void SetLayer(int layer) { m_Layer = layer; }

    bool ActiveSelf() const { return m_ActiveSelf; }
    // Active itself and all its ancestors, and not destroyed.
    bool ActiveInHierarchy() const { return m_ActiveInHierarchy; }
    // Runs OnEnable / OnDisable on the subtree's components whose state changes, parents first.
    void SetActive(bool active);
    bool IsDestroyed() const { return m_Destroyed; }

    Scene& GetScene() const { return *m_Scene; }
    Transform* GetTransform() const { return m_Transform; }
    SceneObject* Parent() const { return m_Parent; }
    // Same as GetTransform()->SetParent(parent's transform, worldPositionStays).
    void SetParent(SceneObject* parent, bool worldPositionStays = true);
    size_t ChildCount() const { return m_Children.size(); }
    SceneObject* GetChild(size_t index) const;
    // The descendant at a name path such as "Panel/Buttons/Ok", inactive ones included; null if none.
    SceneObject* Find(std::string_view path) const;

    // Adds a component; it gets Awake (and OnEnable when active) before this returns, except while
    // a template is being built, when that waits for the end of the build.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent<T> needs T derived from Component");
        static_assert(!std::is_base_of_v<Transform, T>, "an object's Transform is made with the object");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    // The first component of type T (dynamic_cast) on this object. A destroyed component is still
    // found until the end of the frame, as its object is, so OnDestroy hooks can reach their siblings.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : m_Components)
            if (auto* found = dynamic_cast<T*>(component.get()))
                return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& component : m_Components)
            if (auto* typed = dynamic_cast<T*>(component.get()))
                found.push_back(typed);
        return found;
    }
    // Depth first, this object included; inactive objects are skipped unless asked for.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !m_ActiveInHierarchy)
            return nullptr;
        if (T* own = GetComponent<T>())
            return own;
        for (const auto& child : m_Children)
            if (T* found = child->GetComponentInChildren<T>(includeInactive))
                return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    // This object first, then each ancestor in turn.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const SceneObject* object = this; object; object = object->m_Parent)
            if (includeInactive || object->m_ActiveInHierarchy)
                if (T* found = object->GetComponent<T>())
                    return found;
        return nullptr;
    }
    size_t ComponentCount() const { return m_Components.size(); }
    // The union of its components' part bits (Component::PartBits): a walk skips an object
    // without the kinds it looks for at no cost.
    uint32_t PartBits() const { return m_PartBits; }
    Component* GetComponentAt(size_t index) const;

    // Fires when Destroy is called on this object or an ancestor.
    CancellationToken GetDestroyToken() const override { return m_DestroySource.Token(); }
    bool DestroyMarksObjectTable() const override { return true; }

private:
    friend class Scene;
    friend class Transform;
    friend class Component;

    SceneObject(Scene& scene, std::string name);
    void Attach(std::unique_ptr<Component> component);
    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !m_ActiveInHierarchy)
            return;
        for (T* typed : GetComponents<T>())
            found.push_back(typed);
        for (const auto& child : m_Children)
            child->CollectInChildren(found, includeInactive);
    }
    void RefreshActiveInHierarchy();

    Scene* m_Scene;
    std::string m_Name;
    int m_Layer = 0;
    bool m_ActiveSelf = true;
    bool m_ActiveInHierarchy = true;
    bool m_Destroyed = false;
    uint32_t m_PartBits = 0;
    SceneObject* m_Parent = nullptr;
    Transform* m_Transform = nullptr;
    std::vector<std::unique_ptr<SceneObject>> m_Children;
    std::vector<std::unique_ptr<Component>> m_Components; // the Transform is always first
    CancellationTokenSource m_DestroySource;
};

} // namespace eng

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
