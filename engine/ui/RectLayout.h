#pragma once
// The arithmetic of a rect transform: anchors, pivot, anchored position and size delta against
// the parent's rect, and the offsets and rect that follow from them. A plain value so that the
// rules can be checked with tables; RectTransform keeps one and ties it to the scene.
#include "engine/core/Rect.h"

namespace eng {

enum class RectAxis { Horizontal = 0, Vertical = 1 };
enum class RectEdge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

struct RectLayout {
    Vector2 AnchorMin{0.5f, 0.5f};
    Vector2 AnchorMax{0.5f, 0.5f};
    Vector2 Pivot{0.5f, 0.5f};
    Vector2 AnchoredPosition{0.0f, 0.0f};
    Vector2 SizeDelta{100.0f, 100.0f};

    // The rect in the object's own space: the pivot is the origin.
    Rect ComputeRect(const Rect& parentRect) const {
        Vector2 size = Size(parentRect);
        return {{-Pivot.x * size.x, -Pivot.y * size.y}, size};
    }
    Vector2 Size(const Rect& parentRect) const {
        return {parentRect.width * (AnchorMax.x - AnchorMin.x) + SizeDelta.x,
                parentRect.height * (AnchorMax.y - AnchorMin.y) + SizeDelta.y};
    }
    // The point of the parent's rect that the anchored position is measured from: between the
    // anchors, as far along as the pivot.
    Vector2 AnchorReference(const Rect& parentRect) const {
        return {parentRect.x + parentRect.width * Mathf::LerpUnclamped(AnchorMin.x, AnchorMax.x, Pivot.x),
                parentRect.y + parentRect.height * Mathf::LerpUnclamped(AnchorMin.y, AnchorMax.y, Pivot.y)};
    }
    // Where the pivot sits in the parent's space (the transform's local position).
    Vector2 LocalPosition(const Rect& parentRect) const { return AnchorReference(parentRect) + AnchoredPosition; }
    void SetLocalPosition(Vector2 local, const Rect& parentRect) { AnchoredPosition = local - AnchorReference(parentRect); }

    // Lower-left and upper-right corners relative to the lower-left and upper-right anchors.
    Vector2 OffsetMin() const { return AnchoredPosition - Vector2::Scale(SizeDelta, Pivot); }
    Vector2 OffsetMax() const { return AnchoredPosition + Vector2::Scale(SizeDelta, Vector2::One() - Pivot); }
    // Moving one corner keeps the other where it is.
    void SetOffsetMin(Vector2 value) {
        Vector2 d = value - OffsetMin();
        SizeDelta -= d;
        AnchoredPosition += Vector2::Scale(d, Vector2::One() - Pivot);
    }
    void SetOffsetMax(Vector2 value) {
        Vector2 d = value - OffsetMax();
        SizeDelta += d;
        AnchoredPosition += Vector2::Scale(d, Pivot);
    }

    // Makes the rect `size` long on one axis, keeping its anchors and the pivot's place.
    void SetSizeWithCurrentAnchors(RectAxis axis, float size, const Rect& parentRect) {
        if (axis == RectAxis::Horizontal)
            SizeDelta.x = size - parentRect.width * (AnchorMax.x - AnchorMin.x);
        else
            SizeDelta.y = size - parentRect.height * (AnchorMax.y - AnchorMin.y);
    }
    // Anchors the rect to one parent edge, `inset` in from it and `size` long across it.
    void SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size) {
        bool vertical = edge == RectEdge::Top || edge == RectEdge::Bottom;
        bool fromMax = edge == RectEdge::Top || edge == RectEdge::Right;
        float anchor = fromMax ? 1.0f : 0.0f;
        float& aMin = vertical ? AnchorMin.y : AnchorMin.x;
        float& aMax = vertical ? AnchorMax.y : AnchorMax.x;
        float& sd = vertical ? SizeDelta.y : SizeDelta.x;
        float& pos = vertical ? AnchoredPosition.y : AnchoredPosition.x;
        float pivot = vertical ? Pivot.y : Pivot.x;
        aMin = aMax = anchor;
        sd = size;
        pos = fromMax ? -inset - size * (1.0f - pivot) : inset + size * pivot;
    }
};

} // namespace eng
