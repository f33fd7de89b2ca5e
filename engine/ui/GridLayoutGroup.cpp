/*
 * Feeds the grid settings and the number of children to LayoutCalculator and applies the cells it
 * returns. The width pass reports widths and gives the children their cell size; the height pass
 * reports heights and then moves the children to their places.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/ui/RectTransform.h"

namespace eng {

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    LayoutTotals t = LayoutCalculator::GridTotals(static_cast<int>(RectChildren().size()), 0, 0.0f, m_Padding,
                                                  cellSize, spacing, constraint, constraintCount);
    SetLayoutInputForAxis(t.min, t.preferred, t.flexible, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    RectTransform* r = Rect();
    // The total height is worked out from the group's present width, so the width pass has to be
    // done first.
    float width = r ? r->GetRect().width : 0.0f;
    LayoutTotals t = LayoutCalculator::GridTotals(static_cast<int>(RectChildren().size()), 1, width, m_Padding,
                                                  cellSize, spacing, constraint, constraintCount);
    SetLayoutInputForAxis(t.min, t.preferred, t.flexible, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() {
    // Cells get their size in the width pass so that children measuring themselves see it.
    for (RectTransform* c : RectChildren()) {
        // The zero insets are placeholders that SetLayoutVertical replaces with the real
        // positions.
        SetChildAlongAxis(c, 0, 0.0f, cellSize.x);
        SetChildAlongAxis(c, 1, 0.0f, cellSize.y);
    }
}

// Places the children on both axes, because the cell positions are computed from the group's full
// size and its height is not settled in the width pass.
void GridLayoutGroup::SetLayoutVertical() {
    RectTransform* r = Rect();
    if (!r)
        return;
    ::eng::Rect own = r->GetRect();
    auto cells = LayoutCalculator::GridCells(static_cast<int>(RectChildren().size()), own.Size(), m_Padding, cellSize,
                                             spacing, constraint, constraintCount, startAxis, startCorner,
                                             m_ChildAlignment);
    for (size_t i = 0; i < cells.size(); ++i) {
        SetChildAlongAxis(RectChildren()[i], 0, cells[i].x, cellSize.x);
        SetChildAlongAxis(RectChildren()[i], 1, cells[i].y, cellSize.y);
    }
}

} // namespace eng
