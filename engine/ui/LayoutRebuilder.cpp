/*
 * Keeps one static queue of layout roots and runs four passes over each: horizontal input,
 * horizontal placement, vertical input, vertical placement. Marking climbs from a rect through
 * consecutive parents with an enabled group, so nested groups share a single queued root.
 * RebuildDirty empties the queue and lays out the roots that still resolve and are active.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {

std::vector<Handle<RectTransform>>& Dirty() {
    static std::vector<Handle<RectTransform>> dirty;
    return dirty;
}

template <class I>
std::vector<I*> Enabled(SceneObject* o) {
    std::vector<I*> out;
    for (Component* c : o->GetComponents<Component>())
        if (auto* i = dynamic_cast<I*>(c); i && c->IsActiveAndEnabled())
            out.push_back(i);
    return out;
}

void Calculate(SceneObject* o, bool horizontal) {
    if (!o->ActiveInHierarchy())
        return;
    // Children go first, so a group can add up sizes its children have already calculated.
    for (size_t i = 0; i < o->ChildCount(); ++i)
        Calculate(o->GetChild(i), horizontal);
    for (ILayoutElement* e : Enabled<ILayoutElement>(o)) {
        if (horizontal)
            e->CalculateLayoutInputHorizontal();
        else
            e->CalculateLayoutInputVertical();
    }
}

void Control(SceneObject* o, bool horizontal) {
    if (!o->ActiveInHierarchy())
        return;
    // A rect sizes itself before it places its children.
    auto controllers = Enabled<ILayoutController>(o);
    // Pass 0 runs the self controllers and pass 1 the others, each in list order.
    for (int pass = 0; pass < 2; ++pass)
        for (ILayoutController* c : controllers) {
            bool self = dynamic_cast<ILayoutSelfController*>(c) != nullptr;
            if (self != (pass == 0))
                continue;
            if (horizontal)
                c->SetLayoutHorizontal();
            else
                c->SetLayoutVertical();
        }
    // Children follow their parent's controllers, because a nested group divides up the size it
    // has just been given.
    for (size_t i = 0; i < o->ChildCount(); ++i)
        Control(o->GetChild(i), horizontal);
}

bool HasGroup(SceneObject* o) { return !Enabled<ILayoutGroup>(o).empty(); }
bool HasController(SceneObject* o) { return !Enabled<ILayoutController>(o).empty(); }

} // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    if (!root || !root->GetSceneObject())
        return;
    SceneObject* o = root->GetSceneObject();
    Calculate(o, true);
    Control(o, true);
    Calculate(o, false);
    Control(o, false);
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
    if (!rect || !rect->GetSceneObject())
        return;
    SceneObject* root = rect->GetSceneObject();
    // For an image in a row inside a column, the climb passes the row and ends at the column. A
    // parent without an enabled group stops it, even if another group sits higher up.
    for (SceneObject* p = root->Parent(); p && HasGroup(p); p = p->Parent())
        root = p;
    if (root == rect->GetSceneObject() && !HasController(root)) {
        // A plain child of no group: its parent may still be a fitter that measures it.
        SceneObject* parent = root->Parent();
        if (!parent || !HasController(parent))
            return;
        root = parent;
    }
    auto* rootRect = dynamic_cast<RectTransform*>(root->GetTransform());
    if (!rootRect)
        return;
    // A root already waiting is not queued again, so many changed children cost one rebuild.
    for (const auto& h : Dirty())
        if (h.Get() == rootRect)
            return;
    Dirty().emplace_back(rootRect);
}

void LayoutRebuilder::RebuildDirty() {
    // A rebuild may mark more (a fitter growing its parent); those wait for the next call.
    std::vector<Handle<RectTransform>> dirty;
    // Marks made during a rebuild append to the static vector; walking a swapped-out copy keeps
    // this loop's iterators valid.
    dirty.swap(Dirty());
    for (const auto& h : dirty)
        if (RectTransform* r = h.Get(); r && r->GetSceneObject() && r->GetSceneObject()->ActiveInHierarchy())
            ForceRebuildLayoutImmediate(r);
}

// Counts queued entries, including rects deactivated since they were marked, which RebuildDirty
// will drop.
size_t LayoutRebuilder::PendingCount() { return Dirty().size(); }

} // namespace eng
