/*
 * Collects the children a group lays out, stores the totals it reports and polls for changes. Each
 * LateUpdate hashes the group's rect and its children; when the hash differs from the stored one,
 * the group is queued and the queue is rebuilt at once. CalculateLayoutInputHorizontal refills the
 * child list, so it has to run before anything reads RectChildren in the same rebuild.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {

bool Ignored(SceneObject* o) {
    for (Component* c : o->GetComponents<Component>())
        if (auto* i = dynamic_cast<ILayoutIgnorer*>(c); i && c->IsActiveAndEnabled() && i->IgnoreLayout())
            return true;
    return false;
}

// An FNV-1a style step on whole 64-bit values. The multiply makes order count, so swapping two
// siblings gives a different signature.
uint64_t Mix(uint64_t h, uint64_t v) { return (h ^ v) * 1099511628211ull; }

} // namespace

RectTransform* LayoutGroup::Rect() const { return dynamic_cast<RectTransform*>(GetTransform()); }

void LayoutGroup::CalculateLayoutInputHorizontal() {
    m_RectChildren.clear();
    SceneObject* o = GetSceneObject();
    for (size_t i = 0; i < o->ChildCount(); ++i) {
        SceneObject* child = o->GetChild(i);
        // Children skipped here get no entry in the list, so they neither add to the totals nor
        // take up a slot.
        if (!child->ActiveInHierarchy() || Ignored(child))
            continue;
        if (auto* r = dynamic_cast<RectTransform*>(child->GetTransform()))
            m_RectChildren.push_back(r);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    (axis == 0 ? m_TotalMin.x : m_TotalMin.y) = totalMin;
    (axis == 0 ? m_TotalPreferred.x : m_TotalPreferred.y) = totalPreferred;
    (axis == 0 ? m_TotalFlexible.x : m_TotalFlexible.y) = totalFlexible;
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float inset) {
    // The size delta is passed on as the length: the inset call puts both anchors on one edge,
    // where the two are equal.
    SetChildAlongAxis(child, axis, inset, axis == 0 ? child->SizeDelta().x : child->SizeDelta().y);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float inset, float size) {
    child->SetInsetAndSizeFromParentEdge(axis == 0 ? RectEdge::Left : RectEdge::Top, inset, size);
}

void LayoutGroup::SetDirty() {
    if (RectTransform* r = Rect(); r && IsActiveAndEnabled())
        LayoutRebuilder::MarkLayoutForRebuild(r);
}

void LayoutGroup::OnEnable() {
    // A real signature is practically never 0, so the first LateUpdate after enabling lays the
    // group out.
    m_LastSignature = 0;
    SetDirty();
}

void LayoutGroup::OnDisable() {
    // Marks directly instead of through SetDirty, whose enabled check could drop the request while
    // the component is being turned off.
    if (RectTransform* r = Rect())
        LayoutRebuilder::MarkLayoutForRebuild(r);
}

// What the layout depends on: the group's own rect and every child's place in it, active flag
// and size. Children moved by this group change it too, so it is taken after each rebuild.
uint64_t LayoutGroup::Signature() const {
    uint64_t h = 1469598103934665603ull;
    RectTransform* r = Rect();
    if (!r)
        return h;
    h = Mix(h, r->LayoutVersion());
    SceneObject* o = GetSceneObject();
    h = Mix(h, o->ChildCount());
    for (size_t i = 0; i < o->ChildCount(); ++i) {
        SceneObject* child = o->GetChild(i);
        h = Mix(h, child->GetObjectId().Index);
        h = Mix(h, child->ActiveInHierarchy() ? 1 : 2);
        if (auto* cr = dynamic_cast<RectTransform*>(child->GetTransform()))
            h = Mix(h, cr->LayoutVersion());
    }
    return h;
}

void LayoutGroup::LateUpdate() {
    uint64_t s = Signature();
    if (s != m_LastSignature) {
        SetDirty();
        // Flushes the whole queue, so layouts marked elsewhere are rebuilt here too.
        LayoutRebuilder::RebuildDirty();
        m_LastSignature = Signature();
    }
}

} // namespace eng
