/*
 * Works out positions and sizes for row, column and grid layouts from plain numbers, and touches
 * no objects. For rows and columns, Totals sums up what the children ask for and Place turns a
 * given size into one slot per child, in the children's order. For grids, GridTotals gives the
 * wanted size, GridLayoutShape the rows and columns, and GridCells the cell positions. Axis 0 is
 * horizontal and 1 vertical, and offsets are measured from the left or top edge. StartOffset does
 * the alignment for both kinds.
 */
#include "engine/ui/LayoutCalculator.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/Mathf.h"

namespace eng {

float LayoutCalculator::AlignmentOnAxis(TextAnchor alignment, int axis) {
    int a = static_cast<int>(alignment);
    // The anchors are numbered row by row, three to a row. Value 5 has column 2 and row 1, which
    // gives 1.0 across and 0.5 down.
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

LayoutTotals LayoutCalculator::Totals(const std::vector<LayoutChildSize>& children, float padding, float spacing,
                                      bool alongOtherAxis) {
    // Starts from the padding, so a group without children still asks for that much.
    LayoutTotals t{padding, padding, 0.0f};
    for (const auto& c : children) {
        if (alongOtherAxis) {
            // Across the layout direction the children lie side by side, so the largest one
            // decides and spacing plays no part.
            t.min = std::max(c.min + padding, t.min);
            t.preferred = std::max(c.preferred + padding, t.preferred);
            t.flexible = std::max(c.flexible, t.flexible);
        } else {
            t.min += c.min + spacing;
            t.preferred += c.preferred + spacing;
            t.flexible += c.flexible;
        }
    }
    // Each child added a spacing, but there is one gap fewer than children. With padding 8,
    // spacing 5 and minimums 10 and 20 the total is 48 - 5 = 43. An empty list added none, so
    // nothing is taken off.
    if (!alongOtherAxis && !children.empty()) {
        t.min -= spacing;
        t.preferred -= spacing;
    }
    t.preferred = std::max(t.min, t.preferred);
    return t;
}

namespace {

float StartOffset(float size, float requiredWithoutPadding, const RectOffset& padding, TextAnchor alignment,
                  int axis) {
    float required = requiredWithoutPadding + LayoutCalculator::PaddingOnAxis(padding, axis);
    // With size 100, padding 10 on both sides and content of 40 the surplus is 40, so centred
    // content starts at 10 + 20 = 30. Content that is too big makes the surplus negative, and
    // centring then lets it stick out equally on both sides.
    float surplus = size - required;
    float start = static_cast<float>(axis == 0 ? padding.left : padding.top);
    return start + surplus * LayoutCalculator::AlignmentOnAxis(alignment, axis);
}

} // namespace

// With `controlSize` a placement is the computed slot; otherwise the child keeps its current size
// and is only aligned within that slot.
std::vector<LayoutPlacement> LayoutCalculator::Place(const std::vector<LayoutChildSize>& children, float size,
                                                     const RectOffset& padding, float spacing, TextAnchor alignment,
                                                     int axis, bool alongOtherAxis, bool controlSize) {
    std::vector<LayoutPlacement> out;
    out.reserve(children.size());
    float pad = PaddingOnAxis(padding, axis);
    float alignOnAxis = AlignmentOnAxis(alignment, axis);
    if (alongOtherAxis) {
        float inner = size - pad;
        for (const auto& c : children) {
            // A flexible child may fill the whole cross size; otherwise it stops at its preferred.
            float upper = c.flexible > 0.0f ? size : c.preferred;
            // With 80 inside the padding, a child of min 20 and preferred 50 gets 50, or 80 if
            // flexible. With only 10 inside, the minimum wins and the child overflows.
            float required = std::max(c.min, std::min(inner, upper));
            float start = StartOffset(size, required, padding, alignment, axis);
            if (controlSize)
                out.push_back({start, required});
            else
                out.push_back({start + (required - c.current) * alignOnAxis, c.current});
        }
        return out;
    }

    LayoutTotals t = Totals(children, pad, spacing, false);
    float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
    float flexMultiplier = 0.0f;
    // The totals already contain the padding, so they are compared with the full size.
    float surplus = size - t.preferred;
    if (surplus > 0.0f) {
        // With no flexible child the block keeps its preferred size and is aligned as a whole; the
        // padding is taken off because StartOffset adds it again. Otherwise the children share the
        // surplus by weight: 60 over weights 1 and 2 gives 20 and 40.
        if (t.flexible == 0.0f)
            pos = StartOffset(size, t.preferred - pad, padding, alignment, axis);
        else if (t.flexible > 0.0f)
            flexMultiplier = surplus / t.flexible;
    }
    // Between min and preferred, every child shrinks by the same fraction of its range.
    float minMaxLerp = 0.0f;
    // Equal totals leave no range to divide by. For totals of 40 and 80 a size of 60 gives 0.5;
    // the clamp holds children at their minimum below 40 and at their preferred size above 80.
    if (t.min != t.preferred)
        minMaxLerp = Mathf::Clamp01((size - t.min) / (t.preferred - t.min));
    for (const auto& c : children) {
        float childSize = c.min + (c.preferred - c.min) * minMaxLerp + c.flexible * flexMultiplier;
        if (controlSize)
            out.push_back({pos, childSize});
        else
            out.push_back({pos + (childSize - c.current) * alignOnAxis, c.current});
        // Moves on by the slot, not by the child's current size, so the slots lie the same with or
        // without `controlSize`.
        pos += childSize + spacing;
    }
    return out;
}

LayoutCalculator::GridShape LayoutCalculator::GridLayoutShape(int count, Vector2 size, const RectOffset& padding,
                                                              Vector2 cellSize, Vector2 spacing,
                                                              GridConstraint constraint, int constraintCount,
                                                              GridAxis startAxis) {
    // Keeps a count of zero or less from becoming a divisor below.
    constraintCount = std::max(1, constraintCount);
    int cellCountX = 1, cellCountY = 1;
    if (constraint == GridConstraint::FixedColumnCount) {
        cellCountX = constraintCount;
        // Rounds up, so 7 children in 3 columns need 3 rows.
        if (count > cellCountX)
            cellCountY = count / cellCountX + (count % cellCountX > 0 ? 1 : 0);
    } else if (constraint == GridConstraint::FixedRowCount) {
        cellCountY = constraintCount;
        if (count > cellCountY)
            cellCountX = count / cellCountY + (count % cellCountY > 0 ? 1 : 0);
    } else {
        auto fit = [](float avail, float cell, float gap) {
            if (cell + gap <= 0.0f)
                return INT_MAX;
            // n cells have only n - 1 gaps, so one gap is added to the space first: 320 with cells
            // of 100 and gaps of 10 gives 330 / 110 = 3. The 0.001 keeps a rounding error from
            // losing a cell that just fits.
            return std::max(1, static_cast<int>(std::floor((avail + gap + 0.001f) / (cell + gap))));
        };
        cellCountX = fit(size.x - static_cast<float>(padding.Horizontal()), cellSize.x, spacing.x);
        cellCountY = fit(size.y - static_cast<float>(padding.Vertical()), cellSize.y, spacing.y);
    }
    GridShape s;
    // At least 1 even for an empty grid, because std::clamp needs an upper bound no lower than its
    // lower one.
    int n = std::max(count, 1);
    if (startAxis == GridAxis::Horizontal) {
        // The wrap length stays as computed, while the column count is cut to what is in use. Two
        // children in a grid of five columns give columns = 2, so the alignment centres those two
        // and not five.
        s.cellsPerMainAxis = cellCountX;
        s.columns = std::clamp(cellCountX, 1, n);
        s.rows = std::clamp(cellCountY, 1, (n + s.cellsPerMainAxis - 1) / s.cellsPerMainAxis);
    } else {
        s.cellsPerMainAxis = cellCountY;
        s.rows = std::clamp(cellCountY, 1, n);
        s.columns = std::clamp(cellCountX, 1, (n + s.cellsPerMainAxis - 1) / s.cellsPerMainAxis);
    }
    return s;
}

std::vector<Vector2> LayoutCalculator::GridCells(int count, Vector2 size, const RectOffset& padding, Vector2 cellSize,
                                                 Vector2 spacing, GridConstraint constraint, int constraintCount,
                                                 GridAxis startAxis, GridCorner startCorner, TextAnchor alignment) {
    GridShape s = GridLayoutShape(count, size, padding, cellSize, spacing, constraint, constraintCount, startAxis);
    // The block without padding, as StartOffset expects it: 3 columns of 100 with spacing 10 take
    // 320.
    float requiredX = static_cast<float>(s.columns) * cellSize.x + static_cast<float>(s.columns - 1) * spacing.x;
    float requiredY = static_cast<float>(s.rows) * cellSize.y + static_cast<float>(s.rows - 1) * spacing.y;
    float startX = StartOffset(size.x, requiredX, padding, alignment, 0);
    float startY = StartOffset(size.y, requiredY, padding, alignment, 1);
    // An odd corner value mirrors the columns and a value of 2 or more mirrors the rows.
    int cornerX = static_cast<int>(startCorner) % 2;
    int cornerY = static_cast<int>(startCorner) / 2;
    std::vector<Vector2> out;
    out.reserve(static_cast<size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        int px, py;
        // With 3 cells to the main axis, child 4 lands in column 1 of row 1. Child 5 shows the
        // difference: column 2, row 1 when filling rows, and column 1, row 2 when filling columns.
        if (startAxis == GridAxis::Horizontal) {
            px = i % s.cellsPerMainAxis;
            py = i / s.cellsPerMainAxis;
        } else {
            px = i / s.cellsPerMainAxis;
            py = i % s.cellsPerMainAxis;
        }
        // Mirrored within the columns in use: of 3, column 0 becomes 2.
        if (cornerX == 1)
            px = s.columns - 1 - px;
        if (cornerY == 1)
            py = s.rows - 1 - py;
        out.push_back({startX + (cellSize.x + spacing.x) * static_cast<float>(px),
                       startY + (cellSize.y + spacing.y) * static_cast<float>(py)});
    }
    return out;
}

// `width` matters only for the row count of a grid without a fixed count, so the width has to be
// settled before the vertical totals are asked for.
LayoutTotals LayoutCalculator::GridTotals(int count, int axis, float width, const RectOffset& padding,
                                          Vector2 cellSize, Vector2 spacing, GridConstraint constraint,
                                          int constraintCount) {
    constraintCount = std::max(1, constraintCount);
    auto ceilDiv = [](int a, int b) { return (a + b - 1) / b; };
    if (axis == 0) {
        int minColumns, preferredColumns;
        if (constraint == GridConstraint::FixedColumnCount) {
            minColumns = preferredColumns = constraintCount;
        } else if (constraint == GridConstraint::FixedRowCount) {
            minColumns = preferredColumns = ceilDiv(count, constraintCount);
        } else {
            minColumns = 1;
            // Prefers a roughly square grid: 7 children have a root of about 2.65, so 3 columns.
            // The minimum is a single column.
            preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
        }
        float pad = static_cast<float>(padding.Horizontal());
        // Each column brings a spacing and the last one is taken off again: padding 20, cells of
        // 100, spacing 10 and 3 columns give 20 + 330 - 10 = 340.
        return {pad + (cellSize.x + spacing.x) * static_cast<float>(minColumns) - spacing.x,
                pad + (cellSize.x + spacing.x) * static_cast<float>(preferredColumns) - spacing.x, -1.0f};
    }
    int minRows;
    if (constraint == GridConstraint::FixedColumnCount) {
        minRows = ceilDiv(count, constraintCount);
    } else if (constraint == GridConstraint::FixedRowCount) {
        minRows = constraintCount;
    } else {
        int cellCountX = 1;
        // The same fit as in GridLayoutShape, but cells that take up no space leave one column
        // here.
        if (cellSize.x + spacing.x > 0.0f)
            cellCountX = std::max(1, static_cast<int>(std::floor((width - static_cast<float>(padding.Horizontal()) +
                                                                  spacing.x + 0.001f) /
                                                                 (cellSize.x + spacing.x))));
        minRows = ceilDiv(count, cellCountX);
    }
    // The row count is fixed by now, so minimum and preferred height are the same.
    float space = static_cast<float>(padding.Vertical()) + (cellSize.y + spacing.y) * static_cast<float>(minRows) -
                  spacing.y;
    return {space, space, -1.0f};
}

} // namespace eng
