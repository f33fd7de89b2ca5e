#pragma once
// The base of the layout groups: padding, child alignment, the active children it places, and
// the totals it reports as a layout element of its own (so groups nest). A component; its object
// owns it. It notices changes to itself and its children in LateUpdate and marks itself dirty,
// so the next rebuild before drawing lays it out again.
#include <cstdint>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutCalculator.h"

namespace eng {

class RectTransform;

class LayoutGroup : public Component, public ILayoutElement, public ILayoutGroup {
public:
    RectOffset Padding() const { return m_Padding; }
    void SetPadding(RectOffset padding) { m_Padding = padding; SetDirty(); }
    TextAnchor ChildAlignment() const { return m_ChildAlignment; }
    void SetChildAlignment(TextAnchor alignment) { m_ChildAlignment = alignment; SetDirty(); }

    void CalculateLayoutInputHorizontal() override;
    float MinWidth() const override { return m_TotalMin.x; }
    float PreferredWidth() const override { return m_TotalPreferred.x; }
    float FlexibleWidth() const override { return m_TotalFlexible.x; }
    float MinHeight() const override { return m_TotalMin.y; }
    float PreferredHeight() const override { return m_TotalPreferred.y; }
    float FlexibleHeight() const override { return m_TotalFlexible.y; }
    int LayoutPriority() const override { return 0; }

    // Marks this group's layout for the rebuild before the next draw.
    void SetDirty();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    RectTransform* Rect() const;
    const std::vector<RectTransform*>& RectChildren() const { return m_RectChildren; }
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    // Places a child at `inset` from the group's left (axis 0) or top (axis 1) edge; with a size
    // the group also sets its length on that axis.
    static void SetChildAlongAxis(RectTransform* child, int axis, float inset);
    static void SetChildAlongAxis(RectTransform* child, int axis, float inset, float size);

    RectOffset m_Padding;
    TextAnchor m_ChildAlignment = TextAnchor::UpperLeft;

private:
    uint64_t Signature() const;

    std::vector<RectTransform*> m_RectChildren; // valid during one rebuild only
    Vector2 m_TotalMin, m_TotalPreferred, m_TotalFlexible;
    uint64_t m_LastSignature = 0;
};

} // namespace eng
