#pragma once
// The arithmetic of the layout groups, free of scene objects so it can be checked on its own:
// along one axis it sums the children's min, preferred and flexible sizes and places them.
// Positions are insets from the group's left edge (axis 0) or top edge (axis 1). Used by
// HorizontalLayoutGroup, VerticalLayoutGroup and GridLayoutGroup; owns nothing.
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/ui/Text.h" // TextAnchor, shared with text alignment

namespace eng {

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    int Horizontal() const { return left + right; }
    int Vertical() const { return top + bottom; }
};

// One child's sizes along an axis as the group sees them (already adjusted for "control child
// size" and "force expand").
struct LayoutChildSize {
    float min = 0.0f;
    float preferred = 0.0f;
    float flexible = 0.0f;
    float current = 0.0f; // its own size, kept when the group does not control sizes
};

// Where a child goes along an axis: inset from the start edge and size.
struct LayoutPlacement {
    float inset = 0.0f;
    float size = 0.0f;
};

struct LayoutTotals {
    float min = 0.0f;
    float preferred = 0.0f;
    float flexible = 0.0f;
};

enum class GridCorner : int { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
enum class GridAxis : int { Horizontal = 0, Vertical = 1 };
enum class GridConstraint : int { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

class LayoutCalculator {
public:
    // 0 for left/top, 0.5 for centre, 1 for right/bottom.
    static float AlignmentOnAxis(TextAnchor alignment, int axis);
    static float PaddingOnAxis(const RectOffset& padding, int axis) {
        return static_cast<float>(axis == 0 ? padding.Horizontal() : padding.Vertical());
    }

    // Totals of a row or column (alongOtherAxis: the children are stacked on the other axis,
    // so this axis takes the largest child rather than the sum).
    static LayoutTotals Totals(const std::vector<LayoutChildSize>& children, float padding, float spacing,
                               bool alongOtherAxis);

    // Places a row or column's children along one axis inside a group of `size`.
    static std::vector<LayoutPlacement> Place(const std::vector<LayoutChildSize>& children, float size,
                                              const RectOffset& padding, float spacing, TextAnchor alignment,
                                              int axis, bool alongOtherAxis, bool controlSize);

    // Grid: columns and rows actually used for `count` cells inside `size`.
    struct GridShape {
        int cellsPerMainAxis = 1;
        int columns = 1;
        int rows = 1;
    };
    static GridShape GridLayoutShape(int count, Vector2 size, const RectOffset& padding, Vector2 cellSize,
                                     Vector2 spacing, GridConstraint constraint, int constraintCount,
                                     GridAxis startAxis);
    // Top-left insets of every cell.
    static std::vector<Vector2> GridCells(int count, Vector2 size, const RectOffset& padding, Vector2 cellSize,
                                          Vector2 spacing, GridConstraint constraint, int constraintCount,
                                          GridAxis startAxis, GridCorner startCorner, TextAnchor alignment);
    // Min and preferred width (axis 0) or height (axis 1) of a grid of `count` cells; the height
    // of a flexible grid depends on the width it was given.
    static LayoutTotals GridTotals(int count, int axis, float width, const RectOffset& padding, Vector2 cellSize,
                                   Vector2 spacing, GridConstraint constraint, int constraintCount);
};

} // namespace eng
