/*
 * Measures the children on one axis, then lets LayoutCalculator total the sizes for the group's
 * own report or place the children within the group's rect. Both steps get their figures from
 * ChildSizes, so what is reported and what is laid out follow the same rules.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace eng {

LayoutChildSize HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform* child, int axis) const {
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    LayoutChildSize s;
    s.current = axis == 0 ? child->SizeDelta().x : child->SizeDelta().y;
    // A child the group does not size counts with its present size as both minimum and preferred.
    if (!control) {
        s.min = s.preferred = s.current;
        s.flexible = 0.0f;
    } else {
        s.min = LayoutUtility::GetMinSize(child, axis);
        s.preferred = LayoutUtility::GetPreferredSize(child, axis);
        s.flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Expanding gives the child a share of at least 1: a flexible size of 0 becomes 1, while 3
    // stays 3.
    if (expand)
        s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis) {
    std::vector<LayoutChildSize> sizes;
    for (RectTransform* c : RectChildren())
        sizes.push_back(ChildSizes(c, axis));
    // True when the axis runs across the row or column: axis 0 for a vertical group, axis 1 for a
    // horizontal one.
    bool alongOtherAxis = m_IsVertical != (axis == 1);
    LayoutTotals t = LayoutCalculator::Totals(sizes, LayoutCalculator::PaddingOnAxis(m_Padding, axis), m_Spacing,
                                              alongOtherAxis);
    SetLayoutInputForAxis(t.min, t.preferred, t.flexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis) {
    RectTransform* r = Rect();
    if (!r)
        return;
    float size = axis == 0 ? r->GetRect().width : r->GetRect().height;
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool alongOtherAxis = m_IsVertical != (axis == 1);
    std::vector<LayoutChildSize> sizes;
    for (RectTransform* c : RectChildren())
        sizes.push_back(ChildSizes(c, axis));
    auto placed = LayoutCalculator::Place(sizes, size, m_Padding, m_Spacing, m_ChildAlignment, axis, alongOtherAxis,
                                          control);
    for (size_t i = 0; i < placed.size(); ++i) {
        // Without control just the position is passed on, so the child keeps the size it has.
        if (control)
            SetChildAlongAxis(RectChildren()[i], axis, placed[i].inset, placed[i].size);
        else
            SetChildAlongAxis(RectChildren()[i], axis, placed[i].inset);
    }
}

} // namespace eng
