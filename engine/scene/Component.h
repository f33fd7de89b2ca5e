#pragma once
// The base of every behaviour on a scene object. The object owns its components (unique_ptr) and
// the Scene calls their hooks from the frame phases; Scene::Destroy(component) removes one.
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/task/CancellationTokenSource.h"
#include "engine/task/HasDestroyToken.h"
#include "engine/task/Task.h"
#include "engine/task/TaskHandle.h"

namespace eng {

class SceneObject;
class Transform;
class Scene;

class Component : public Object, public HasDestroyToken {
public:
    Component() = default;
    ~Component() override;

    // Valid from Awake on (null inside the constructor).
    SceneObject* GetSceneObject() const { return m_Object; }
    Transform* GetTransform() const;

    // A disabled component gets no Start, Update or LateUpdate; OnEnable and OnDisable follow
    // (enabled && object active in hierarchy).
    bool IsEnabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    // True between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return m_EnabledCalled; }
    // True once Destroy was called on it or its object (its memory goes at the end of the frame).
    bool IsDestroyed() const { return m_Destroyed; }

    // Fires when this component or its object is destroyed.
    CancellationToken GetDestroyToken() const override { return m_DestroySource.Token(); }
    bool DestroyMarksObjectTable() const override { return true; }

    // Starts a routine owned by this component: it stops for good when the component is destroyed.
    TaskHandle StartRoutine(Task<void> routine);

    // The kinds a walk over the scene looks for without a cast (the UI's canvases, groups,
    // graphics and masks): bits the kind's constructor sets. Its object keeps their union.
    uint32_t PartBits() const { return m_PartBits; }

    // Shortcuts to the same calls on the object.
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

protected:
    // For a kind's constructor; bits set later would not reach the object.
    void AddPartBits(uint32_t bits) { m_PartBits |= bits; }

    // Right after the component is added (for an object built from a template: once the whole
    // template is built), whether or not its object is active.
    virtual void Awake() {}
    virtual void OnEnable() {}
    // Once, in the start phase of the first frame it is active and enabled, before its first Update.
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    // Once, when destroyed; children's components before their parents'.
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}

private:
    friend class SceneObject;
    friend class Scene;

    SceneObject* m_Object = nullptr;
    bool m_Enabled = true;
    bool m_Awoken = false;
    bool m_EnabledCalled = false;
    bool m_Started = false;
    bool m_Destroyed = false;
    size_t m_RegistryIndex = static_cast<size_t>(-1);
    uint32_t m_PartBits = 0;
    CancellationTokenSource m_DestroySource;
};

} // namespace eng

#include "engine/scene/SceneObject.h"

namespace eng {
template <class T>
T* Component::GetComponent() const {
    return m_Object ? m_Object->GetComponent<T>() : nullptr;
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return m_Object ? m_Object->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return m_Object ? m_Object->GetComponentsInChildren<T>(includeInactive) : std::vector<T*>{};
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return m_Object ? m_Object->GetComponentInParent<T>(includeInactive) : nullptr;
}
} // namespace eng
