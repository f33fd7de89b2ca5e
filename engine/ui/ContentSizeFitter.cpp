/*
 * Sets the rect's size on an axis from its minimum or preferred layout size and leaves an
 * unconstrained axis as it is. The resizing sits in the two SetLayout methods; SetDirty and
 * LateUpdate ask for a layout rebuild instead of changing the size themselves.
 */
#include "engine/ui/ContentSizeFitter.h"

#include <cmath>

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void ContentSizeFitter::HandleSelfFittingAlongAxis(int axis) {
    FitMode fit = axis == 0 ? horizontalFit : verticalFit;
    auto* rect = dynamic_cast<RectTransform*>(GetTransform());
    if (!rect || fit == FitMode::Unconstrained)
        return;
    float size = fit == FitMode::MinSize ? LayoutUtility::GetMinSize(rect, axis)
                                         : LayoutUtility::GetPreferredSize(rect, axis);
    rect->SetSizeWithCurrentAnchors(axis == 0 ? RectAxis::Horizontal : RectAxis::Vertical, size);
}

void ContentSizeFitter::SetLayoutHorizontal() { HandleSelfFittingAlongAxis(0); }
void ContentSizeFitter::SetLayoutVertical() { HandleSelfFittingAlongAxis(1); }

void ContentSizeFitter::SetDirty() {
    if (auto* rect = dynamic_cast<RectTransform*>(GetTransform()); rect && IsActiveAndEnabled())
        LayoutRebuilder::MarkLayoutForRebuild(rect);
}

void ContentSizeFitter::LateUpdate() {
    // With a layout group beside it the group notices changes; alone (on a text) we compare the
    // wanted size with the present one.
    if (GetComponent<LayoutGroup>())
        return;
    auto* rect = dynamic_cast<RectTransform*>(GetTransform());
    if (!rect)
        return;
    ::eng::Rect own = rect->GetRect();
    for (int axis = 0; axis < 2; ++axis) {
        FitMode fit = axis == 0 ? horizontalFit : verticalFit;
        if (fit == FitMode::Unconstrained)
            continue;
        float want = fit == FitMode::MinSize ? LayoutUtility::GetMinSize(rect, axis)
                                             : LayoutUtility::GetPreferredSize(rect, axis);
        // The slack keeps float rounding from forcing a rebuild every frame: 120.005 wanted
        // against 120 is left alone, 120.5 is not.
        if (std::fabs(want - (axis == 0 ? own.width : own.height)) > 0.01f) {
            LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
            // The rect was read into own before the rebuild, so checking the second axis against
            // it now would compare with an old size.
            return;
        }
    }
}

} // namespace eng
