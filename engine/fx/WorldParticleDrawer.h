#pragma once
// Draws the particle systems that live outside any canvas (world-space effects seen by the
// camera): active systems without a UIParticleRenderer, ordered by sorting layer, then sorting
// order, then place in the tree. Static; the frame driver's draw phase calls it.
#include "engine/core/Matrix2D.h"
#include "engine/render/DrawList.h"

namespace eng {

class Scene;

class WorldParticleDrawer {
public:
    static void Append(const Scene& scene, DrawList& drawList, const Matrix2D& worldToScreen);
};

} // namespace eng
