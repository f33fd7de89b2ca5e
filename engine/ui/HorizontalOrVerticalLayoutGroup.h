#pragma once
// The shared half of the horizontal and vertical layout groups: children in a row or column,
// with spacing, and per axis whether the group sets the children's sizes and whether they
// expand to fill spare room. A component base; its object owns it.
#include "engine/ui/LayoutGroup.h"

namespace eng {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return m_Spacing; }
    void SetSpacing(float spacing) { m_Spacing = spacing; SetDirty(); }

    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = true;
    bool childControlHeight = true;

    void CalculateLayoutInputHorizontal() override {
        LayoutGroup::CalculateLayoutInputHorizontal();
        CalcAlongAxis(0);
    }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1); }

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool isVertical) : m_IsVertical(isVertical) {}

    float m_Spacing = 0.0f;

private:
    void CalcAlongAxis(int axis);
    void SetChildrenAlongAxis(int axis);
    LayoutChildSize ChildSizes(RectTransform* child, int axis) const;

    const bool m_IsVertical;
};

} // namespace eng
