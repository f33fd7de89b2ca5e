#pragma once
// The scene: owns the root objects (and the persistent roots kept across LoadNewScene), runs the
// components' frame hooks for the frame driver, and defers destruction to the end of the frame.
// The Engine owns the one Scene; Current() reaches it from code that has no engine at hand.
//
// Contents: creation and templates - destruction - scene loads - finding - frame driver calls.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/scene/Transform.h"

namespace eng {

class Scene {
public:
    Scene();
    // Destroys every object at once, running OnDisable and OnDestroy.
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    static Scene& Current();
    static Scene* CurrentOrNull();

    // ---- Creation -------------------------------------------------------------------------
    // A new object, the last child of `parent` (a root when null), with a transform of type
    // TTransform (a RectTransform for the UI). Made during an update walk, it starts next frame.
    template <class TTransform = Transform>
    SceneObject* CreateObject(std::string name, SceneObject* parent = nullptr) {
        static_assert(std::is_base_of_v<Transform, TTransform>, "CreateObject<T> needs T derived from Transform");
        SceneObject* object = NewObject(std::move(name), parent);
        AttachTransform(*object, std::make_unique<TTransform>());
        return object;
    }
    // Builds the template registered at `path` under `parent`. A path with no template, or a
    // builder that throws or returns null, logs an error (with the path) and leaves nothing behind.
    // Awake and OnEnable of the new components run once the whole tree is built.
    SceneObject* Instantiate(std::string_view path, SceneObject* parent = nullptr);

    // ---- Destruction ----------------------------------------------------------------------
    // Deactivates the subtree at once (OnDisable, children first), fires the destroy tokens, runs
    // OnDestroy (children first), and frees the memory in the frame's destroy flush. Handles go
    // null at the flush. Destroying twice, or a null object, does nothing.
    void Destroy(SceneObject* object);
    // The same for one component; an object's Transform can't be destroyed (an error is logged).
    void Destroy(Component* component);
    // As Destroy, but frees at once; for tests and tools, never inside the object's own hooks.
    void DestroyImmediate(SceneObject* object);
    void DestroyImmediate(Component* component);
    // Frees what Destroy marked (the frame driver calls this last in the frame, before drawing).
    void FlushDestroyed();

    // ---- Scene loads ----------------------------------------------------------------------
    // Keeps the object's root across LoadNewScene (a warning is logged for a non-root object).
    void DontDestroyOnLoad(SceneObject* object);
    bool IsPersistent(const SceneObject* object) const;
    // Destroys every root that is not persistent.
    void LoadNewScene();

    // ---- Finding --------------------------------------------------------------------------
    // Roots in order: the scene's first, then the persistent ones; destroyed roots are left out.
    std::vector<SceneObject*> RootObjects() const;
    // A root by name, then a path below it ("UIRoot/Canvas/Panel"); inactive objects included.
    SceneObject* Find(std::string_view path) const;
    // In creation order; objects inactive in the hierarchy only when asked for; never destroyed ones.
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (Component* component : m_Registry)
            if (auto* typed = dynamic_cast<T*>(component); typed && Matches(component, includeInactive))
                return typed;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        for (Component* component : m_Registry)
            if (auto* typed = dynamic_cast<T*>(component); typed && Matches(component, includeInactive))
                found.push_back(typed);
        return found;
    }
    // Objects alive (destroyed ones count until the flush).
    size_t ObjectCount() const { return m_ObjectCount; }

    // ---- Frame driver ---------------------------------------------------------------------
    // Each walk snapshots the component count and skips the dead: components added during a walk
    // are seen next frame, destroyed ones are not called again.
    void RunStart();
    void RunUpdate();
    void RunLateUpdate();
    // To every active and enabled component.
    void SendApplicationFocus(bool hasFocus);
    void SendApplicationPause(bool paused);

private:
    friend class SceneObject;
    friend class Transform;
    friend class Component;

    SceneObject* NewObject(std::string name, SceneObject* parent);
    void AttachTransform(SceneObject& object, std::unique_ptr<Transform> transform);
    void Register(Component& component);
    void Unregister(Component& component);
    // Awake then OnEnable, or queued until the template being built is finished.
    void Wake(Component& component);
    void RefreshEnabled(Component& component);
    bool Matches(const Component* component, bool includeInactive) const;
    std::vector<std::unique_ptr<SceneObject>>& SiblingsOf(const SceneObject& object);
    std::unique_ptr<SceneObject> Detach(SceneObject& object);
    void MarkDestroyed(SceneObject& object);
    void RunOnDestroy(SceneObject& object);
    void DestroyLateArrivals(SceneObject& object);
    void DestroyComponentHooks(Component& component);
    void FreeNow(SceneObject& object);
    void FreeComponent(Component& component);
    template <class Fn>
    void Call(Component& component, const char* hook, Fn&& fn);
    // Calls fn on each component of the registry, as counted at the start, that pick accepts.
    template <class Pick, class Fn>
    void Walk(const char* hook, Pick&& pick, Fn&& fn);
    static bool IsEnabled(Component& c) { return c.m_EnabledCalled; }
    static bool IsRunning(Component& c) { return c.m_Started && c.m_EnabledCalled; }

    std::vector<std::unique_ptr<SceneObject>> m_Roots;
    std::vector<std::unique_ptr<SceneObject>> m_PersistentRoots;
    // Every component in creation order; null where one was freed, compacted at the flush.
    std::vector<Component*> m_Registry;
    size_t m_RegistryHoles = 0;
    int m_Walking = 0;
    size_t m_ObjectCount = 0;
    std::vector<Handle<SceneObject>> m_PendingObjects;
    std::vector<Handle<Component>> m_PendingComponents;
    // While a template is built: what it made (to undo a failed build) and what waits for Awake.
    int m_BuildDepth = 0;
    std::vector<Handle<SceneObject>> m_BuildCreated;
    std::vector<Handle<Component>> m_BuildPendingWake;
    Scene* m_Previous = nullptr;
};

} // namespace eng
