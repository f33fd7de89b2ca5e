/*
 * Keeps one node's part of the tree: its active state, its lookups by index and path, and its
 * teardown. A change of active state spreads from here down the children, while the scene decides
 * for each component whether a hook is due. Reparenting goes through the Transform, and new
 * components through the scene's registry and Wake.
 */
#include "engine/scene/SceneObject.h"

#include "engine/core/Assert.h"
#include "engine/scene/Scene.h"

namespace eng {

SceneObject::SceneObject(Scene& scene, std::string name) : m_Scene(&scene), m_Name(std::move(name)) {}

SceneObject::~SceneObject() {
    m_DestroySource.Cancel();
    // Children before their parent, components in reverse order and the Transform last, so a
    // component's destructor still finds its object's transform.
    while (!m_Children.empty())
        m_Children.pop_back();
    while (!m_Components.empty())
        m_Components.pop_back();
    --m_Scene->m_ObjectCount;
}

void SceneObject::SetActive(bool active) {
    // Under an inactive ancestor the flag still changes, but no hooks run until that ancestor
    // becomes active.
    if (m_ActiveSelf == active)
        return;
    m_ActiveSelf = active;
    RefreshActiveInHierarchy();
}

void SceneObject::RefreshActiveInHierarchy() {
    bool active = m_ActiveSelf && !m_Destroyed && (!m_Parent || m_Parent->m_ActiveInHierarchy);
    // Stopping here is enough for the whole subtree, since children depend on this value and their
    // own flags.
    if (active == m_ActiveInHierarchy)
        return;
    m_ActiveInHierarchy = active;
    // Hooks may add, remove or destroy things: walk snapshots and skip what has gone.
    Handle<SceneObject> self(this);
    std::vector<Handle<Component>> snapshot;
    snapshot.reserve(m_Components.size());
    for (const auto& component : m_Components)
        snapshot.emplace_back(component.get());
    for (const auto& handle : snapshot)
        if (Component* component = handle.Get())
            m_Scene->RefreshEnabled(*component);
    // A hook above may have freed this object, so no member may be read before this check.
    if (!self.Get())
        return;
    std::vector<Handle<SceneObject>> children;
    children.reserve(m_Children.size());
    for (const auto& child : m_Children)
        children.emplace_back(child.get());
    // The parent check skips children that a hook has moved elsewhere.
    for (const auto& handle : children)
        if (SceneObject* child = handle.Get(); child && child->m_Parent == this)
            child->RefreshActiveInHierarchy();
}

void SceneObject::SetParent(SceneObject* parent, bool worldPositionStays) {
    m_Transform->SetParent(parent ? parent->m_Transform : nullptr, worldPositionStays);
}

SceneObject* SceneObject::GetChild(size_t index) const {
    ENG_ASSERT(index < m_Children.size(), "GetChild() index out of range");
    return m_Children[index].get();
}

Component* SceneObject::GetComponentAt(size_t index) const {
    ENG_ASSERT(index < m_Components.size(), "GetComponentAt() index out of range");
    return m_Components[index].get();
}

// Empty parts are skipped, so "Panel//Ok" equals "Panel/Ok". The first live child with a matching
// name is followed without turning back: if only the second of two "Panel" children holds "Ok",
// the result is null.
SceneObject* SceneObject::Find(std::string_view path) const {
    const SceneObject* current = this;
    while (!path.empty() && current) {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (name.empty())
            continue;
        const SceneObject* next = nullptr;
        for (const auto& child : current->m_Children)
            if (!child->m_Destroyed && child->m_Name == name) {
                next = child.get();
                break;
            }
        current = next;
    }
    // An empty path never leaves this object and gives null.
    return current == this ? nullptr : const_cast<SceneObject*>(current);
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    ENG_ASSERT(!m_Destroyed, "AddComponent() on a destroyed object");
    Component& added = *component;
    added.m_Object = this;
    m_PartBits |= added.m_PartBits;
    m_Components.push_back(std::move(component));
    m_Scene->Register(added);
    // Comes last, so Awake finds the component already listed on its object and registered.
    m_Scene->Wake(added);
}

} // namespace eng
