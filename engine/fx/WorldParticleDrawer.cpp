/*
 * Gathers the live particle systems of a scene that have no UI renderer, sorts them and appends
 * their quads to the draw list. Nothing is kept between calls.
 */
#include "engine/fx/WorldParticleDrawer.h"

#include <algorithm>
#include <vector>

#include "engine/fx/ParticleSystem.h"
#include "engine/fx/UIParticleRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/SortingLayers.h"

namespace eng {

void WorldParticleDrawer::Append(const Scene& scene, DrawList& drawList, const Matrix2D& worldToScreen) {
    // Holds the layer as a number, looked up once per system before sorting.
    struct Entry {
        int Layer;
        int Order;
        const ParticleSystem* System;
    };
    std::vector<Entry> entries;
    // Depth first over the roots gives tree order; the stable sort keeps it for ties.
    for (SceneObject* root : scene.RootObjects())
        for (ParticleSystem* system : root->GetComponentsInChildren<ParticleSystem>())
            if (system->IsEnabled() && system->ParticleCount() > 0 && !system->GetComponent<UIParticleRenderer>())
                entries.push_back({SortingLayers::Order(system->SortingLayerName), system->SortingOrder, system});
    // Layer decides before order: layer 0 with order 5 is drawn ahead of layer 1 with order 0.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.Layer != b.Layer ? a.Layer < b.Layer : a.Order < b.Order;
    });
    for (const Entry& e : entries) e.System->AppendTo(drawList, worldToScreen);
}

} // namespace eng
