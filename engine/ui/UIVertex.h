#pragma once
// One corner of the UI's triangles: position (local space while a graphic builds its mesh,
// world space after the renderer has placed it), tint and texture coordinate.
#include "engine/core/Color.h"
#include "engine/core/Vector2.h"

namespace eng {

struct UIVertex {
    Vector2 Position;
    Color Tint = Color::White();
    Vector2 UV;

    // The vertex a fraction t of the way from a to b; clipping uses it so that colour and uv
    // stay continuous across a cut edge.
    static UIVertex Lerp(const UIVertex& a, const UIVertex& b, float t) {
        return {Vector2::LerpUnclamped(a.Position, b.Position, t), Color::LerpUnclamped(a.Tint, b.Tint, t),
                Vector2::LerpUnclamped(a.UV, b.UV, t)};
    }
};

} // namespace eng
