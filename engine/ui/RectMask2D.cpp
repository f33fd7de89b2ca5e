/*
 * Returns the rect's four world corners as the clipping polygon, or none without a RectTransform.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/ui/RectTransform.h"

namespace eng {

std::vector<Vector2> RectMask2D::WorldPolygon() const {
    auto* rt = dynamic_cast<RectTransform*>(GetTransform());
    if (!rt)
        return {};
    auto quad = rt->WorldQuad();
    return {quad.begin(), quad.end()};
}

} // namespace eng
