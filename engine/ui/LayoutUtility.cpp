/*
 * Answers size queries by scanning the components on the rect's object; nothing is cached, so each
 * call scans again. Layout elements answer through the getter passed to Property, while texts and
 * images that are not layout elements are measured directly, and only for preferred sizes.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <functional>
#include <limits>

#include "engine/scene/SceneObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace eng {

namespace {

// The value of the highest-priority element with a non-negative opinion; ties take the largest.
// Texts and images measure themselves at priority 0: a text its preferred size, an image its
// sprite's size; nothing else about them is an opinion.
struct BuiltInSize {
    // -1 means no opinion and is skipped by Property, whereas 0 is a real answer.
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
};

BuiltInSize Measure(Component* c) {
    if (auto* t = dynamic_cast<Text*>(c))
        return {t->PreferredWidth(), t->PreferredHeight()};
    if (auto* i = dynamic_cast<Image*>(c)) {
        // An image without a sprite answers 0 rather than staying silent, so it still beats an
        // element of negative priority.
        if (!i->GetSprite())
            return {0.0f, 0.0f};
        Vector2 n = i->NativeSize();
        return {n.x, n.y};
    }
    return {};
}

// A preferredAxis of 0 or 1 picks the measured width or height of texts and images; -1 leaves them
// out.
float Property(RectTransform* rect, const std::function<float(const ILayoutElement&)>& get, float fallback,
               int preferredAxis = -1) {
    if (!rect || !rect->GetSceneObject())
        return fallback;
    // Starting at the lowest int lets an element with a negative priority still replace the
    // fallback.
    int bestPriority = std::numeric_limits<int>::min();
    float best = fallback;
    for (Component* c : rect->GetSceneObject()->GetComponents<Component>()) {
        if (!c->IsActiveAndEnabled())
            continue;
        auto* e = dynamic_cast<ILayoutElement*>(c);
        float v = -1.0f;
        int p = 0;
        if (e) {
            v = get(*e);
            p = e->LayoutPriority();
        } else if (preferredAxis >= 0) {
            BuiltInSize m = Measure(c);
            v = preferredAxis == 0 ? m.preferredWidth : m.preferredHeight;
        } else {
            continue;
        }
        if (v < 0.0f)
            continue;
        // With values 120, 40 and 60 at priorities 0, 1 and 1, 120 is taken first, 40 replaces it
        // on priority, and 60 then wins the tie.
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
    float pref = axis == 0 ? Property(rect, [](const ILayoutElement& e) { return e.PreferredWidth(); }, 0.0f, 0)
                           : Property(rect, [](const ILayoutElement& e) { return e.PreferredHeight(); }, 0.0f, 1);
    // Min comes from a scan of its own and may be won by a different component. Min 80 with
    // preferred 50 gives 80.
    return std::max(GetMinSize(rect, axis), pref);
}

float LayoutUtility::GetFlexibleSize(RectTransform* rect, int axis) {
    return axis == 0 ? Property(rect, [](const ILayoutElement& e) { return e.FlexibleWidth(); }, 0.0f)
                     : Property(rect, [](const ILayoutElement& e) { return e.FlexibleHeight(); }, 0.0f);
}

} // namespace eng
