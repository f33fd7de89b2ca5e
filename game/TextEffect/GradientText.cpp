/*
 * Makes two passes over the mesh: the first finds its vertical extent, the second multiplies each
 * vertex's tint by its shade.
 */
#include "game/TextEffect/GradientText.h"

#include <algorithm>

void GradientText::ModifyMesh(eng::UIMesh& mesh) {
    if (!IsActiveAndEnabled() || mesh.Vertices.empty())
        return;
    float low = mesh.Vertices.front().Position.y, high = low;
    for (const eng::UIVertex& v : mesh.Vertices) {
        low = std::min(low, v.Position.y);
        high = std::max(high, v.Position.y);
    }
    // With vertices from y 10 to 30 the span is 20, and one at 25 gets t = 0.25; a flat mesh takes
    // topColor throughout.
    const float span = high - low;
    for (eng::UIVertex& v : mesh.Vertices) {
        // y grows upwards: the highest vertex takes the top colour.
        const float t = span > 0 ? (high - v.Position.y) / span : 0.0f;
        const eng::Color shade = eng::Color::LerpUnclamped(topColor, bottomColor, t);
        v.Tint = eng::Color(v.Tint.r * shade.r, v.Tint.g * shade.g, v.Tint.b * shade.b, v.Tint.a * shade.a);
    }
}
