#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <functional>
#include <limits>

#include "engine/scene/SceneObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {

// The value of the highest-priority element with a non-negative opinion; ties take the largest.
float Property(RectTransform* rect, const std::function<float(const ILayoutElement&)>& get, float fallback) {
    if (!rect || !rect->GetSceneObject())
        return fallback;
    int bestPriority = std::numeric_limits<int>::min();
    float best = fallback;
    for (Component* c : rect->GetSceneObject()->GetComponents<Component>()) {
        auto* e = dynamic_cast<ILayoutElement*>(c);
        if (!e || !c->IsActiveAndEnabled())
            continue;
        float v = get(*e);
        if (v < 0.0f)
            continue;
        int p = e->LayoutPriority();
        if (p > bestPriority) {
            bestPriority = p;
            best = v;
        } else if (p == bestPriority && v > best) {
            best = v;
        }
    }
    return best;
}

} // namespace

float LayoutUtility::GetMinSize(RectTransform* rect, int axis) {
    return axis == 0 ? Property(rect, [](const ILayoutElement& e) { return e.MinWidth(); }, 0.0f)
                     : Property(rect, [](const ILayoutElement& e) { return e.MinHeight(); }, 0.0f);
}

float LayoutUtility::GetPreferredSize(RectTransform* rect, int axis) {
    float pref = axis == 0 ? Property(rect, [](const ILayoutElement& e) { return e.PreferredWidth(); }, 0.0f)
                           : Property(rect, [](const ILayoutElement& e) { return e.PreferredHeight(); }, 0.0f);
    return std::max(GetMinSize(rect, axis), pref);
}

float LayoutUtility::GetFlexibleSize(RectTransform* rect, int axis) {
    return axis == 0 ? Property(rect, [](const ILayoutElement& e) { return e.FlexibleWidth(); }, 0.0f)
                     : Property(rect, [](const ILayoutElement& e) { return e.FlexibleHeight(); }, 0.0f);
}

} // namespace eng
