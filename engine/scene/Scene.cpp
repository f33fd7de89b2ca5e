/*
 * Builds, wakes, updates and frees the objects and components of a scene. Ownership runs down the
 * tree through unique_ptr, while the registry lists components by raw pointer in creation order
 * for the frame walks. Destruction has two steps: marking and hooks run at once, then the memory
 * goes in FlushDestroyed, or right away in the DestroyImmediate calls. User hooks run through
 * Call, which keeps their exceptions from breaking the loop around them. Since a hook may create
 * or destroy things, loops work on handles or a fixed count and check again before touching
 * anything.
 */
#include "engine/scene/Scene.h"

#include <algorithm>
#include <exception>
#include <string>
#include <typeinfo>

#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/task/Scheduler.h"

namespace eng {

namespace {
Scene* s_Current = nullptr;

// Hands the error to the scheduler if there is one, so hook failures and task failures are
// reported together; the log is the fallback.
void ReportHookError(std::exception_ptr error, const Component& component, const char* hook) {
    std::string where = std::string(hook) + " of " + typeid(component).name();
    if (SceneObject* object = component.GetSceneObject())
        where += " on \"" + object->Name() + "\"";
    if (Scheduler* scheduler = Scheduler::CurrentOrNull()) {
        scheduler->ReportUnhandledException(error, where);
        return;
    }
    try {
        // An exception_ptr can't be inspected directly, so it is thrown again to reach what().
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Log::Error("Unhandled exception in " + where + ": " + e.what());
    } catch (...) {
        Log::Error("Unhandled exception in " + where);
    }
}

// Handles instead of raw pointers, because a hook run on one item may free a later one; callers
// test Get() before each use.
template <class T, class U>
std::vector<Handle<T>> Snapshot(const std::vector<std::unique_ptr<U>>& owned) {
    std::vector<Handle<T>> handles;
    handles.reserve(owned.size());
    for (const auto& item : owned)
        handles.emplace_back(item.get());
    return handles;
}

// Call only from inside a catch block: a bare throw with no exception in flight ends the program.
std::string DescribeCurrentException() {
    try {
        throw;
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}
} // namespace

// ---- Life of the scene ----------------------------------------------------------------------

Scene::Scene() : m_Previous(s_Current) { s_Current = this; }

Scene::~Scene() {
    // Later objects first, so roots made from earlier ones' Awake go before their makers.
    while (!m_PersistentRoots.empty() || !m_Roots.empty()) {
        // Chosen anew on each pass, as OnDestroy hooks may add roots to either list. The
        // persistent roots go only once the others are gone.
        auto& list = !m_Roots.empty() ? m_Roots : m_PersistentRoots;
        DestroyImmediate(list.back().get());
    }
    // Done after the loop, so hooks run by the teardown can still reach this scene through
    // Current().
    if (s_Current == this)
        s_Current = m_Previous;
}

Scene& Scene::Current() {
    ENG_ASSERT(s_Current != nullptr, "no Scene: create an Engine first");
    return *s_Current;
}

Scene* Scene::CurrentOrNull() { return s_Current; }

template <class Fn>
void Scene::Call(Component& component, const char* hook, Fn&& fn) {
    try {
        // An exception stops here, so one failing hook doesn't keep the other components from
        // getting theirs, and Walk still reaches its closing decrement.
        fn();
    } catch (...) {
        ReportHookError(std::current_exception(), component, hook);
    }
}

namespace {

// A transform lives and dies with its object: destroying it alone is refused with an error.
bool IsTransformOfItsObject(Component& component) {
    SceneObject* object = component.GetSceneObject();
    if (&component != object->GetTransform())
        return false;
    Log::Error("Can't destroy the Transform of \"" + object->Name() + "\"; destroy the object instead");
    return true;
}

} // namespace

// ---- Creation -------------------------------------------------------------------------------

SceneObject* Scene::NewObject(std::string name, SceneObject* parent) {
    ENG_ASSERT(!parent || &parent->GetScene() == this, "CreateObject() under an object of another scene");
    std::unique_ptr<SceneObject> owned(new SceneObject(*this, std::move(name)));
    SceneObject* object = owned.get();
    ++m_ObjectCount;
    object->m_Parent = parent;
    // Set directly, without RefreshActiveInHierarchy: the object has no components yet, so there
    // are no hooks to run.
    object->m_ActiveInHierarchy = !parent || parent->m_ActiveInHierarchy;
    if (parent) {
        parent->m_Children.push_back(std::move(owned));
    } else {
        m_Roots.push_back(std::move(owned));
    }
    // Instantiate reads this list to undo a build that fails.
    if (m_BuildDepth > 0)
        m_BuildCreated.emplace_back(object);
    return object;
}

void Scene::AttachTransform(SceneObject& object, std::unique_ptr<Transform> transform) {
    Transform& added = *transform;
    added.m_Object = &object;
    object.m_Transform = &added;
    object.m_PartBits |= added.m_PartBits;
    // Inserted at the front to keep the Transform first, which is what makes the object's
    // destructor free it last.
    object.m_Components.insert(object.m_Components.begin(), std::move(transform));
    Register(added);
    // Wakes only after the links, part bits and registry entry are set, so Awake sees a complete
    // transform.
    Wake(added);
    if (SceneObject* parent = object.Parent())
        parent->GetTransform()->OnTransformChildrenChanged();
}

void Scene::Register(Component& component) {
    component.m_RegistryIndex = m_Registry.size();
    m_Registry.push_back(&component);
}

// Leaves a null hole instead of erasing, so other components keep their indices and a running walk
// doesn't skip any. From [A, B, C], removing B gives [A, null, C] and C stays at index 2.
void Scene::Unregister(Component& component) {
    if (component.m_RegistryIndex < m_Registry.size() && m_Registry[component.m_RegistryIndex] == &component) {
        m_Registry[component.m_RegistryIndex] = nullptr;
        ++m_RegistryHoles;
    }
    // The largest size_t fails the range check above, so a second call does nothing.
    component.m_RegistryIndex = static_cast<size_t>(-1);
}

// Awake runs even when the object is inactive; only OnEnable depends on the active state.
void Scene::Wake(Component& component) {
    if (m_BuildDepth > 0) {
        m_BuildPendingWake.emplace_back(&component);
        return;
    }
    // Awake may destroy its own component, so the handle is checked before the component is
    // touched again.
    Handle<Component> handle(&component);
    // Set before the hook, so that activating the object from inside Awake can already run
    // OnEnable; the refresh below then finds nothing to change.
    component.m_Awoken = true;
    Call(component, "Awake", [&] { component.Awake(); });
    if (handle.Get())
        RefreshEnabled(component);
}

// Compares the wanted state with the last one announced, so OnEnable and OnDisable strictly
// alternate however often this is called. A component that never had OnEnable gets no OnDisable.
void Scene::RefreshEnabled(Component& component) {
    SceneObject* object = component.m_Object;
    bool want = component.m_Awoken && component.m_Enabled && !component.m_Destroyed && object &&
                object->m_ActiveInHierarchy;
    if (want == component.m_EnabledCalled)
        return;
    // Stored before the hook: a hook that leads back here with the same wanted state returns early
    // instead of running twice.
    component.m_EnabledCalled = want;
    if (want)
        Call(component, "OnEnable", [&] { component.OnEnable(); });
    else
        Call(component, "OnDisable", [&] { component.OnDisable(); });
}

SceneObject* Scene::Instantiate(std::string_view path, SceneObject* parent) {
    const TemplateBuilder* builder = TemplateRegistry::Instance().Find(path);
    if (!builder) {
        Log::Error("No object template at \"" + std::string(path) + "\"");
        return nullptr;
    }
    // A builder may call Instantiate itself, so these mark where this build's entries begin. If
    // the outer build has made 3 objects, the nested one starts at 3, and its failure cuts the
    // list back to 3 without touching the outer entries.
    size_t createdFrom = m_BuildCreated.size();
    size_t wakeFrom = m_BuildPendingWake.size();
    ++m_BuildDepth;
    SceneObject* root = nullptr;
    std::string failure;
    try {
        root = (*builder)(*this, parent);
        if (!root)
            failure = "the builder returned nothing";
    } catch (...) {
        failure = DescribeCurrentException();
    }
    --m_BuildDepth;

    if (!failure.empty()) {
        // Undo the half-built tree at once; none of it ever woke, so no hooks run.
        std::vector<Handle<SceneObject>> created(m_BuildCreated.begin() + static_cast<std::ptrdiff_t>(createdFrom),
                                                 m_BuildCreated.end());
        // Copied out before the lists are cut back, since the resizes below drop these entries.
        std::vector<Handle<Component>> added(m_BuildPendingWake.begin() + static_cast<std::ptrdiff_t>(wakeFrom),
                                             m_BuildPendingWake.end());
        m_BuildCreated.resize(createdFrom);
        m_BuildPendingWake.resize(wakeFrom);
        // Newest first, so children normally go before the parents they were made under. Freeing
        // an object takes its subtree along, and the handles to that subtree then give null.
        for (auto it = created.rbegin(); it != created.rend(); ++it)
            if (SceneObject* object = it->Get())
                FreeNow(*object);
        // Components the builder put on objects that were there before it ran.
        for (const auto& handle : added)
            if (Component* component = handle.Get(); component && component != component->m_Object->m_Transform)
                FreeComponent(*component);
        Log::Error("Building the object template \"" + std::string(path) + "\" failed: " + failure);
        return nullptr;
    }

    // Only the outermost build wakes anything; a nested Instantiate returns a root whose
    // components still wait for Awake.
    if (m_BuildDepth == 0) {
        // Moved out first, because an Awake below may instantiate another template, which needs
        // these lists empty and would otherwise change the one being walked.
        std::vector<Handle<Component>> pending = std::move(m_BuildPendingWake);
        m_BuildPendingWake.clear();
        m_BuildCreated.clear();
        for (const auto& handle : pending)
            if (Component* component = handle.Get(); component && !component->m_Awoken)
                Wake(*component);
    }
    return root;
}

// ---- Destruction ----------------------------------------------------------------------------

void Scene::MarkDestroyed(SceneObject& object) {
    // Children are marked before the object's own components, which gives OnDisable its
    // children-first order.
    auto children = Snapshot<SceneObject>(object.m_Children);
    for (const auto& handle : children)
        if (SceneObject* child = handle.Get(); child && !child->m_Destroyed)
            MarkDestroyed(*child);
    object.m_Destroyed = true;
    // Cleared before the component loop: this is what makes RefreshEnabled want "disabled" and run
    // OnDisable.
    object.m_ActiveInHierarchy = false;
    object.m_DestroySource.Cancel();
    object.MarkObjectDestroyed();
    auto components = Snapshot<Component>(object.m_Components);
    for (const auto& handle : components)
        if (Component* component = handle.Get()) {
            // The component's own m_Destroyed stays false here, as RunOnDestroy uses it to tell
            // which components still need OnDestroy.
            RefreshEnabled(*component);
            component->m_DestroySource.Cancel();
            component->MarkObjectDestroyed();
        }
}

// A separate pass after MarkDestroyed, so by the first OnDestroy the whole subtree has been
// disabled and its tokens cancelled. Components destroyed on their own earlier are skipped, so
// none gets OnDestroy twice.
void Scene::RunOnDestroy(SceneObject& object) {
    auto children = Snapshot<SceneObject>(object.m_Children);
    for (const auto& handle : children)
        if (SceneObject* child = handle.Get())
            RunOnDestroy(*child);
    auto components = Snapshot<Component>(object.m_Components);
    for (const auto& handle : components)
        if (Component* component = handle.Get(); component && !component->m_Destroyed) {
            component->m_Destroyed = true;
            // OnDestroy pairs with Awake: a component that never woke doesn't get it.
            if (component->m_Awoken)
                Call(*component, "OnDestroy", [&] { component->OnDestroy(); });
        }
}

void Scene::DestroyLateArrivals(SceneObject& object) {
    // Children made or moved under the object after its Destroy still get their OnDestroy.
    for (const auto& handle : Snapshot<SceneObject>(object.m_Children)) {
        SceneObject* child = handle.Get();
        if (!child)
            continue;
        if (!child->m_Destroyed) {
            MarkDestroyed(*child);
            RunOnDestroy(*child);
        } else {
            // Already destroyed itself, but something new may hang further down, so the search
            // goes on below it.
            DestroyLateArrivals(*child);
        }
    }
}

void Scene::Destroy(SceneObject* object) {
    if (!object || object->m_Destroyed)
        return;
    ENG_ASSERT(&object->GetScene() == this, "Destroy() of an object of another scene");
    Handle<SceneObject> handle(object);
    MarkDestroyed(*object);
    RunOnDestroy(*object);
    // Only the top object is queued, as freeing it frees its subtree. A child queued earlier by
    // its own Destroy does no harm: whichever is freed first, stale handles are skipped.
    m_PendingObjects.push_back(handle);
}

// Shared by the deferred and immediate paths; freeing is left to the caller.
void Scene::DestroyComponentHooks(Component& component) {
    component.m_DestroySource.Cancel();
    component.MarkObjectDestroyed();
    // Marked first so that hooks see it as gone; OnDisable still runs through RefreshEnabled.
    bool wasAwoken = component.m_Awoken;
    component.m_Destroyed = true;
    RefreshEnabled(component);
    if (wasAwoken)
        Call(component, "OnDestroy", [&] { component.OnDestroy(); });
}

void Scene::Destroy(Component* component) {
    if (!component || component->m_Destroyed)
        return;
    if (IsTransformOfItsObject(*component))
        return;
    Handle<Component> handle(component);
    DestroyComponentHooks(*component);
    m_PendingComponents.push_back(handle);
}

void Scene::DestroyImmediate(SceneObject* object) {
    if (!object)
        return;
    Handle<SceneObject> handle(object);
    // An object that Destroy already marked has had its hooks, so it is only freed; its entry in
    // the pending list is skipped at the flush.
    if (!object->m_Destroyed) {
        MarkDestroyed(*object);
        RunOnDestroy(*object);
    }
    if (SceneObject* alive = handle.Get())
        FreeNow(*alive);
}

void Scene::DestroyImmediate(Component* component) {
    if (!component)
        return;
    if (IsTransformOfItsObject(*component))
        return;
    Handle<Component> handle(component);
    if (!component->m_Destroyed)
        DestroyComponentHooks(*component);
    if (Component* alive = handle.Get())
        FreeComponent(*alive);
}

// m_Roots is returned without a search when nothing else fits; Detach then asserts that the object
// is really there.
std::vector<std::unique_ptr<SceneObject>>& Scene::SiblingsOf(const SceneObject& object) {
    if (object.m_Parent)
        return object.m_Parent->m_Children;
    for (const auto& root : m_PersistentRoots)
        if (root.get() == &object)
            return m_PersistentRoots;
    return m_Roots;
}

std::unique_ptr<SceneObject> Scene::Detach(SceneObject& object) {
    auto& siblings = SiblingsOf(object);
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& s) { return s.get() == &object; });
    ENG_ASSERT(it != siblings.end(), "an object is missing from its parent's children");
    // Taken out before the erase, so the object outlives its list entry and no destructor runs
    // while the vector is shifting.
    std::unique_ptr<SceneObject> owned = std::move(*it);
    siblings.erase(it);
    return owned;
}

void Scene::FreeNow(SceneObject& object) {
    // Read now, because the object is gone after the reset below.
    SceneObject* parent = object.m_Parent;
    std::unique_ptr<SceneObject> owned = Detach(object);
    owned.reset();
    // A parent that is being destroyed itself isn't told about lost children.
    if (parent && !parent->m_Destroyed)
        parent->GetTransform()->OnTransformChildrenChanged();
}

void Scene::FreeComponent(Component& component) {
    SceneObject* object = component.m_Object;
    auto& list = object->m_Components;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == &component; });
    ENG_ASSERT(it != list.end(), "a component is missing from its object");
    std::unique_ptr<Component> owned = std::move(*it);
    list.erase(it);
    // Rebuilt from the components that remain, because several may share a bit. With parts 1 and
    // 3, removing the 3 must leave 1, while clearing its bits would leave 0.
    object->m_PartBits = 0;
    for (const auto& kept : list)
        object->m_PartBits |= kept->m_PartBits;
    owned.reset();
}

void Scene::FlushDestroyed() {
    // Both lists are moved out before use, so whatever hooks or destructors queue meanwhile waits
    // for the next flush.
    std::vector<Handle<Component>> components = std::move(m_PendingComponents);
    m_PendingComponents.clear();
    for (const auto& handle : components)
        if (Component* component = handle.Get())
            FreeComponent(*component);
    std::vector<Handle<SceneObject>> objects = std::move(m_PendingObjects);
    m_PendingObjects.clear();
    for (const auto& handle : objects) {
        if (SceneObject* object = handle.Get())
            DestroyLateArrivals(*object);
        // Looked up again, since the OnDestroy hooks of late arrivals may have freed the object.
        if (SceneObject* object = handle.Get())
            FreeNow(*object);
    }
    // Walks go by index, so compaction waits until none is running. [A, null, C] becomes [A, C],
    // and C's stored index changes from 2 to 1, which Unregister relies on.
    if (m_RegistryHoles > 0 && m_Walking == 0) {
        size_t write = 0;
        for (Component* component : m_Registry)
            if (component) {
                component->m_RegistryIndex = write;
                m_Registry[write++] = component;
            }
        m_Registry.resize(write);
        m_RegistryHoles = 0;
    }
}

// ---- Scene loads ----------------------------------------------------------------------------

void Scene::DontDestroyOnLoad(SceneObject* object) {
    if (!object)
        return;
    SceneObject* root = object;
    while (root->m_Parent)
        root = root->m_Parent;
    if (root != object)
        Log::Warning("DontDestroyOnLoad() of \"" + object->Name() + "\", which is not a root: its root \"" +
                     root->Name() + "\" is kept instead");
    auto it = std::find_if(m_Roots.begin(), m_Roots.end(), [&](const auto& r) { return r.get() == root; });
    if (it == m_Roots.end())
        return; // already persistent
    // Only the owning pointer changes lists; the object keeps its address, so pointers and handles
    // to it stay valid.
    m_PersistentRoots.push_back(std::move(*it));
    m_Roots.erase(it);
}

bool Scene::IsPersistent(const SceneObject* object) const {
    if (!object)
        return false;
    while (object->m_Parent)
        object = object->m_Parent;
    for (const auto& root : m_PersistentRoots)
        if (root.get() == object)
            return true;
    return false;
}

void Scene::LoadNewScene() {
    // Destroy leaves roots in m_Roots until the flush, but its hooks may add new ones; those are
    // not in the snapshot and stay.
    auto roots = Snapshot<SceneObject>(m_Roots);
    for (const auto& handle : roots)
        Destroy(handle.Get());
}

// ---- Finding --------------------------------------------------------------------------------

std::vector<SceneObject*> Scene::RootObjects() const {
    std::vector<SceneObject*> roots;
    for (const auto* list : {&m_Roots, &m_PersistentRoots})
        for (const auto& root : *list)
            if (!root->m_Destroyed)
                roots.push_back(root.get());
    return roots;
}

SceneObject* Scene::Find(std::string_view path) const {
    while (!path.empty() && path.front() == '/')
        path.remove_prefix(1);
    // "/UIRoot/Canvas/Panel" has lost its leading slash by now and splits into "UIRoot" and
    // "Canvas/Panel". Roots may share a name, so one without the rest of the path doesn't end the
    // search.
    size_t slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (SceneObject* root : RootObjects())
        if (root->Name() == rootName) {
            if (rest.empty())
                return root;
            if (SceneObject* found = root->Find(rest))
                return found;
        }
    return nullptr;
}

bool Scene::Matches(const Component* component, bool includeInactive) const {
    if (!component || component->m_Destroyed)
        return false;
    return includeInactive || component->m_Object->m_ActiveInHierarchy;
}

// ---- Frame driver ---------------------------------------------------------------------------

template <class Pick, class Fn>
void Scene::Walk(const char* hook, Pick&& pick, Fn&& fn) {
    // Holds compaction off, so the indices stay put while hooks destroy things.
    ++m_Walking;
    // Indices rather than iterators, as a hook that adds components may reallocate the registry.
    // The slot is read afresh at each step, so a component freed by an earlier hook shows up as
    // null.
    size_t count = m_Registry.size();
    for (size_t i = 0; i < count; ++i)
        if (Component* component = m_Registry[i]; component && pick(*component))
            Call(*component, hook, [&] { fn(*component); });
    --m_Walking;
}

// A component that is disabled now is picked up by the first call after it is enabled.
void Scene::RunStart() {
    Walk(
        "Start", [](Component& c) { return !c.m_Started && c.m_EnabledCalled; },
        [](Component& c) {
            // Set before the hook, so a Start that throws is not tried again next frame.
            c.m_Started = true;
            c.Start();
        });
}

// IsRunning needs m_Started, so a component gets no Update before a RunStart has reached it.
void Scene::RunUpdate() {
    Walk("Update", IsRunning, [](Component& c) { c.Update(); });
}

void Scene::RunLateUpdate() {
    Walk("LateUpdate", IsRunning, [](Component& c) { c.LateUpdate(); });
}

// IsEnabled doesn't ask for m_Started, so this hook can arrive before Start.
void Scene::SendApplicationFocus(bool hasFocus) {
    Walk("OnApplicationFocus", IsEnabled, [hasFocus](Component& c) { c.OnApplicationFocus(hasFocus); });
}

void Scene::SendApplicationPause(bool paused) {
    Walk("OnApplicationPause", IsEnabled, [paused](Component& c) { c.OnApplicationPause(paused); });
}

} // namespace eng
