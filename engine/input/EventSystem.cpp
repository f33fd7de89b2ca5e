/*
 * Chooses the current event system, passes it the frame, answers ray casts and tracks the selected
 * object. Enabled systems share one process-wide list that OnEnable and OnDisable maintain and
 * Current reads from the back. ProcessFrame hands the current system to the input module on its
 * own object, and does nothing if either is missing or inactive.
 */
#include "engine/input/EventSystem.h"

#include <algorithm>

#include "engine/input/ExecuteEvents.h"
#include "engine/input/Input.h"
#include "engine/input/PointerEventData.h"
#include "engine/input/StandaloneInputModule.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UIRaycaster.h"

namespace eng {

namespace {
// Enabled systems in the order they were enabled; the last one is current.
std::vector<Handle<EventSystem>>& Systems() {
    static std::vector<Handle<EventSystem>> systems;
    return systems;
}
} // namespace

EventSystem* EventSystem::Current() {
    auto& all = Systems();
    // Drops handles whose system is gone before the search, which runs backwards and passes over
    // inactive ones.
    std::erase_if(all, [](const Handle<EventSystem>& h) { return !h.Get(); });
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if (EventSystem* es = it->Get(); es && es->IsActiveAndEnabled())
            return es;
    return nullptr;
}

void EventSystem::ProcessFrame() {
    EventSystem* es = Current();
    if (!es)
        return;
    if (StandaloneInputModule* module = es->GetComponent<StandaloneInputModule>(); module && module->IsActiveAndEnabled())
        module->Process(*es);
}

void EventSystem::OnEnable() {
    auto& all = Systems();
    // Removing the system's old entry first avoids duplicates and moves a re-enabled system to the
    // end, making it current.
    std::erase_if(all, [this](const Handle<EventSystem>& h) { return h.Get() == this || !h.Get(); });
    all.emplace_back(this);
}

void EventSystem::OnDisable() {
    auto& all = Systems();
    std::erase_if(all, [this](const Handle<EventSystem>& h) { return h.Get() == this || !h.Get(); });
}

void EventSystem::RaycastAll(Vector2 position, std::vector<RaycastResult>& results) const {
    // Old hits go even when there is no scene to cast into, so a reused vector never shows stale
    // results.
    results.clear();
    if (!GetSceneObject())
        return;
    // The UI may have changed since it was last drawn, so the cast walks the tree as it is now.
    UIRaycaster raycaster;
    for (const UIRaycastResult& hit : raycaster.RaycastAll(GetSceneObject()->GetScene(), position)) {
        RaycastResult r;
        r.gameObject = hit.Object;
        r.screenPosition = position;
        // The index is the hit's place in the raycaster's order, starting at 0.
        r.index = static_cast<int>(results.size());
        results.push_back(r);
    }
}

void EventSystem::RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) const {
    RaycastAll(data.position, results);
}

SceneObject* EventSystem::CurrentSelectedGameObject() const {
    SceneObject* o = m_Selected.Get();
    // A handle may still resolve to an object already marked destroyed; that counts as no
    // selection.
    return o && !o->IsDestroyed() ? o : nullptr;
}

void EventSystem::SetSelectedGameObject(SceneObject* selected) {
    // A deselect handler that selects something else would recurse; the guard keeps the first.
    if (m_SelectionGuard)
        return;
    SceneObject* old = CurrentSelectedGameObject();
    if (old == selected)
        return;
    m_SelectionGuard = true;
    if (old)
        for (IDeselectHandler* h : ExecuteEvents::Handlers<IDeselectHandler>(old))
            h->OnDeselect();
    // Set between the two rounds of handlers: OnDeselect still sees the old object as selected,
    // OnSelect sees the new one.
    m_Selected = selected;
    if (selected)
        for (ISelectHandler* h : ExecuteEvents::Handlers<ISelectHandler>(selected))
            h->OnSelect();
    m_SelectionGuard = false;
}

bool EventSystem::IsPointerOverGameObject() const {
    std::vector<RaycastResult> hits;
    // Casts afresh on each call, so keep the answer if it is needed several times in a frame.
    RaycastAll(Input::MousePosition2D(), hits);
    return !hits.empty();
}

} // namespace eng
