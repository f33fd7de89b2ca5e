#pragma once
// The transform of every UI object: a rect placed by anchors in its parent's rect, a pivot it
// turns and scales about, and the anchored position and size delta that the game animates.
// Made with its object (scene.CreateObject<RectTransform>(name, parent)) and owned by it.
//
// The anchored position is kept as set: when the parent's rect changes, the local position
// follows it. A local position written straight through Transform (a move tween, a re-parent
// that keeps world values) is read back into the anchored position on the next read.
#include <array>

#include "engine/scene/Transform.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/UIParts.h"

namespace eng {

class RectTransform : public Transform {
public:
    RectTransform() { AddPartBits(UIPart::RectTransform); }
    Vector2 AnchorMin() const { return m_Layout.AnchorMin; }
    void SetAnchorMin(Vector2 value);
    Vector2 AnchorMax() const { return m_Layout.AnchorMax; }
    void SetAnchorMax(Vector2 value);
    Vector2 Pivot() const { return m_Layout.Pivot; }
    // Keeps the anchored position, so the rect moves around the new pivot.
    void SetPivot(Vector2 value);
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 value);
    void SetAnchoredPositionX(float x) { SetAnchoredPosition({x, AnchoredPosition().y}); }
    void SetAnchoredPositionY(float y) { SetAnchoredPosition({AnchoredPosition().x, y}); }
    Vector2 SizeDelta() const { return m_Layout.SizeDelta; }
    void SetSizeDelta(Vector2 value);
    Vector2 OffsetMin() const;
    void SetOffsetMin(Vector2 value);
    Vector2 OffsetMax() const;
    void SetOffsetMax(Vector2 value);

    // The rect in this object's space (the pivot at the origin), from the parent's rect.
    Rect GetRect() const;
    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetWorldCorners() const;
    void GetWorldCorners(Vector3 (&corners)[4]) const;
    // The same corners as a polygon in the world plane (for masks and ray casts).
    std::array<Vector2, 4> WorldQuad() const;

    void SetSizeWithCurrentAnchors(RectAxis axis, float size);
    void SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size);

    // The parent's rect transform, null under a plain transform or at a root.
    RectTransform* ParentRect() const;
    // `transform` as a rect transform, or null for a plain one (no cast).
    static RectTransform* Of(Transform* transform);
    // Goes up whenever this rect's size, anchors or pivot change (layouts cache against it).
    uint64_t LayoutVersion() const { return m_LayoutVersion; }

protected:
    void Awake() override;
    void OnTransformParentChanged() override;

private:
    Rect ParentRectValue() const;
    // Reads a local position written behind our back into the anchored position.
    void SyncAnchored() const;
    // Places the local position from the anchored position.
    void ApplyLocal();
    // Runs a change of anchors, pivot or size: everything below keeps its anchored position.
    template <class Fn>
    void ChangeLayout(Fn&& change);
    void SyncSubtree() const;
    void ApplySubtree();

    mutable RectLayout m_Layout;
    mutable Vector2 m_WrittenLocal{0, 0};
    // False until the local position was first placed from the layout (a new object's default
    // anchored position means the centre of its parent, wherever the parent's pivot is).
    mutable bool m_Placed = false;
    uint64_t m_LayoutVersion = 0;
};

} // namespace eng
