/*
 * Finds the graphic a mask depends on and turns the mask's outline into a world-space polygon.
 * WorldPolygon does not consult IsMasking, so it returns a shape even while nothing is clipped.
 */
#include "engine/ui/Mask.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace eng {

Graphic* Mask::GetGraphic() const {
    SceneObject* object = GetSceneObject();
    if (!object)
        return nullptr;
    for (Graphic* graphic : object->GetComponents<Graphic>())
        if (graphic->IsEnabled())
            return graphic;
    return nullptr;
}

bool Mask::IsMasking() const { return IsEnabled() && GetGraphic() != nullptr; }

std::vector<Vector2> Mask::WorldPolygon() const {
    auto* rt = dynamic_cast<RectTransform*>(GetTransform());
    if (!rt)
        return {};
    // One or two points enclose no area, so they fall back to the rect just as an empty outline
    // does.
    if (Outline.size() < 3) {
        auto quad = rt->WorldQuad();
        return {quad.begin(), quad.end()};
    }
    Rect r = rt->GetRect();
    Matrix2D m = rt->LocalToWorldMatrix();
    std::vector<Vector2> poly;
    poly.reserve(Outline.size());
    // In a rect with x -100 and width 200, an outline x of 0.25 becomes -50 before the world
    // transform.
    for (Vector2 p : Outline)
        poly.push_back(m.TransformPoint({r.x + p.x * r.width, r.y + p.y * r.height}));
    return poly;
}

} // namespace eng
