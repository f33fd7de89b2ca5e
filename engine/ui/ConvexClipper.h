#pragma once
// Cuts UI triangles to a convex polygon on the CPU (Sutherland-Hodgman), interpolating colour
// and uv along the cut edges. The renderer uses it for masks, whose outline may be rotated; the
// draw list itself only knows scissor rects. Stateless; callers own the meshes.
#include <vector>

#include "engine/core/Rect.h"
#include "engine/ui/UIMesh.h"

namespace eng {

class ConvexClipper {
public:
    // Keeps the parts of mesh's triangles inside `polygon` (convex, either winding, in the same
    // space as the vertices). A polygon with fewer than three corners or no area clips everything.
    static void Clip(UIMesh& mesh, const std::vector<Vector2>& polygon);
    static void ClipToRect(UIMesh& mesh, const Rect& rect);
    // True when p lies inside or on the edge of the convex polygon.
    static bool Contains(const std::vector<Vector2>& polygon, Vector2 p);
    // The part of `subject` (convex) inside `clip` (convex); empty when they do not overlap.
    // Nested masks intersect their outlines with it.
    static std::vector<Vector2> Intersect(const std::vector<Vector2>& subject, const std::vector<Vector2>& clip);
    // The polygon's corners turned counter-clockwise; empty when it has no area.
    static std::vector<Vector2> CounterClockwise(const std::vector<Vector2>& polygon);
};

} // namespace eng
