/*
 * Tests a point against the collector's draw list, read backwards so that the top-most graphic
 * comes first. RaycastAll collects afresh and then runs the same test that Raycast offers on a
 * list already collected.
 */
#include "engine/ui/UIRaycaster.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ConvexClipper.h"
#include "engine/ui/Graphic.h"

namespace eng {

std::vector<UIRaycastResult> UIRaycaster::Raycast(const UICollector& collected, Vector2 screenPoint) {
    std::vector<UIRaycastResult> hits;
    const auto& items = collected.Items();
    for (int i = static_cast<int>(items.size()) - 1; i >= 0; --i) {
        const UIDrawItem& item = items[i];
        Graphic& graphic = *item.Target;
        // Visible is not checked, so a mask's hidden graphic still catches the point.
        if (!graphic.RaycastTarget || !item.BlocksRaycasts)
            continue;
        // Converted for each item, since items may belong to different root canvases.
        Vector2 world = item.Root->ScreenToWorld(screenPoint);
        if (!graphic.ContainsWorldPoint(world))
            continue;
        // Clip polygons are in world space, hence the world point here.
        if (item.Clip >= 0 && !ConvexClipper::Contains(collected.Clips()[item.Clip], world))
            continue;
        hits.push_back({&graphic, graphic.GetSceneObject(), item.Root, screenPoint, world, item.SortingLayer,
                        item.SortingOrder, i});
    }
    return hits;
}

std::vector<UIRaycastResult> UIRaycaster::RaycastAll(Scene& scene, Vector2 screenPoint) {
    m_Collector.Collect(scene);
    return Raycast(m_Collector, screenPoint);
}

std::vector<UIRaycastResult> UIRaycaster::RaycastAll(SceneObject& root, Vector2 screenPoint) {
    m_Collector.Collect(root);
    return Raycast(m_Collector, screenPoint);
}

} // namespace eng
