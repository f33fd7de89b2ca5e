#pragma once
// Where a widget lands on the screen: the screen rect (pixels, origin bottom-left) of a rect
// transform's corners, through its canvas. Header only.
#include <algorithm>
#include <cmath>

#include "engine/core/Rect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace vw::test {

inline eng::Rect ScreenRect(eng::RectTransform* rect) {
    eng::Rect local = rect->GetRect();
    eng::Canvas* canvas = eng::Canvas::Of(rect->GetSceneObject());
    eng::Vector3 a = rect->TransformPoint({local.x, local.y, 0});
    eng::Vector3 b = rect->TransformPoint({local.x + local.width, local.y + local.height, 0});
    eng::Vector2 p = canvas->WorldToScreen({a.x, a.y});
    eng::Vector2 q = canvas->WorldToScreen({b.x, b.y});
    return {std::min(p.x, q.x), std::min(p.y, q.y), std::abs(q.x - p.x), std::abs(q.y - p.y)};
}

} // namespace vw::test
