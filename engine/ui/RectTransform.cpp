/*
 * Keeps two descriptions of one place in step: the anchored layout and the transform's local
 * position. m_WrittenLocal holds the local position last matched to the layout, so a different one
 * means the transform was moved directly, and SyncAnchored folds that move into the anchored
 * position. Changes to anchors, pivot, size or offsets go through ChangeLayout, which syncs the
 * subtree, applies the change and writes new local positions downward.
 */
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {

Vector2 XY(Vector3 v) { return {v.x, v.y}; }

} // namespace

RectTransform* RectTransform::Of(Transform* transform) {
    // The part bit stands in for a dynamic_cast, so the static_cast relies on only RectTransforms
    // carrying it.
    return transform && (transform->PartBits() & UIPart::RectTransform) ? static_cast<RectTransform*>(transform)
                                                                         : nullptr;
}

RectTransform* RectTransform::ParentRect() const { return Of(Parent()); }

Rect RectTransform::ParentRectValue() const {
    // Only the direct parent counts; under a plain Transform the layout is resolved against a
    // default Rect.
    RectTransform* parent = ParentRect();
    return parent ? parent->GetRect() : Rect{};
}

Rect RectTransform::GetRect() const { return m_Layout.ComputeRect(ParentRectValue()); }

void RectTransform::SyncAnchored() const {
    // Before the first placement there is no written position to compare with, so the layout
    // decides and is pushed out to the transform.
    if (!m_Placed) {
        const_cast<RectTransform*>(this)->ApplyLocal();
        return;
    }
    Vector2 local = XY(LocalPosition());
    if (local == m_WrittenLocal)
        return;
    m_Layout.SetLocalPosition(local, ParentRectValue());
    m_WrittenLocal = local;
}

void RectTransform::Awake() { SyncAnchored(); }

void RectTransform::ApplyLocal() {
    m_Placed = true;
    Vector2 local = m_Layout.LocalPosition(ParentRectValue());
    m_WrittenLocal = local;
    Vector3 current = LocalPosition();
    // The layout has no depth, so z is kept, and an unchanged position is not written again.
    if (current.x != local.x || current.y != local.y)
        SetLocalPosition({local.x, local.y, current.z});
}

void RectTransform::SyncSubtree() const {
    SyncAnchored();
    for (size_t i = 0; i < ChildCount(); ++i)
        if (auto* child = Of(GetChild(i)))
            child->SyncSubtree();
}

void RectTransform::ApplySubtree() {
    ApplyLocal();
    for (size_t i = 0; i < ChildCount(); ++i)
        if (auto* child = Of(GetChild(i)))
            child->ApplySubtree();
}

template <class Fn>
void RectTransform::ChangeLayout(Fn&& change) {
    // Must come before the change: direct moves not yet read back are measured against the old
    // rects, and ApplySubtree would otherwise overwrite them.
    SyncSubtree();
    change();
    // LayoutGroup hashes the layout version to notice changes; SetAnchoredPosition does not raise
    // this counter.
    ++m_LayoutVersion;
    // Children depend on this rect: when a centred-pivot parent grows from 100 to 200 wide, the
    // reference of a left-anchored child moves from -50 to -100.
    ApplySubtree();
    MarkChanged();
}

void RectTransform::SetAnchorMin(Vector2 value) { ChangeLayout([&] { m_Layout.AnchorMin = value; }); }
void RectTransform::SetAnchorMax(Vector2 value) { ChangeLayout([&] { m_Layout.AnchorMax = value; }); }
void RectTransform::SetPivot(Vector2 value) { ChangeLayout([&] { m_Layout.Pivot = value; }); }
void RectTransform::SetSizeDelta(Vector2 value) {
    // An equal size returns early, sparing a version bump and a walk over the subtree.
    if (value == m_Layout.SizeDelta)
        return;
    ChangeLayout([&] { m_Layout.SizeDelta = value; });
}

Vector2 RectTransform::AnchoredPosition() const {
    SyncAnchored();
    return m_Layout.AnchoredPosition;
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    SyncAnchored();
    m_Layout.AnchoredPosition = value;
    // Children need no update, since this rect in its own space does not depend on the anchored
    // position.
    ApplyLocal();
}

Vector2 RectTransform::OffsetMin() const {
    SyncAnchored();
    return m_Layout.OffsetMin();
}
Vector2 RectTransform::OffsetMax() const {
    SyncAnchored();
    return m_Layout.OffsetMax();
}
void RectTransform::SetOffsetMin(Vector2 value) { ChangeLayout([&] { m_Layout.SetOffsetMin(value); }); }
void RectTransform::SetOffsetMax(Vector2 value) { ChangeLayout([&] { m_Layout.SetOffsetMax(value); }); }

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
    Rect parent = ParentRectValue();
    // In a parent 400 wide with anchors at 0.25 and 0.75, a size of 300 stores a size delta of
    // 100.
    ChangeLayout([&] { m_Layout.SetSizeWithCurrentAnchors(axis, size, parent); });
}

void RectTransform::SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size) {
    // For the top edge, inset 10, size 40 and pivot 0.5 give an anchored y of -30.
    ChangeLayout([&] { m_Layout.SetInsetAndSizeFromParentEdge(edge, inset, size); });
}

std::array<Vector2, 4> RectTransform::WorldQuad() const {
    Rect r = GetRect();
    Matrix2D m = LocalToWorldMatrix();
    // The corners run lower-left, upper-left, upper-right, lower-right in the rect's own space, so
    // they form a closed outline in order.
    return {m.TransformPoint({r.XMin(), r.YMin()}), m.TransformPoint({r.XMin(), r.YMax()}),
            m.TransformPoint({r.XMax(), r.YMax()}), m.TransformPoint({r.XMax(), r.YMin()})};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    auto quad = WorldQuad();
    float z = Position().z;
    return {Vector3{quad[0].x, quad[0].y, z}, Vector3{quad[1].x, quad[1].y, z}, Vector3{quad[2].x, quad[2].y, z},
            Vector3{quad[3].x, quad[3].y, z}};
}

void RectTransform::GetWorldCorners(Vector3 (&corners)[4]) const {
    auto c = GetWorldCorners();
    for (int i = 0; i < 4; ++i)
        corners[i] = c[i];
}

void RectTransform::OnTransformParentChanged() {
    // Kept local values (a re-parent without world values) keep the anchored position and take
    // their place in the new parent; world values kept were written as a new local position and
    // are read back into the anchored position instead.
    if (XY(LocalPosition()) == m_WrittenLocal)
        ApplyLocal();
    else
        SyncAnchored();
}

} // namespace eng
