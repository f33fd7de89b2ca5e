#pragma once
// Draws the ParticleSystem on the same object inside a canvas, at the object's place in the UI
// tree (so an effect under a tube sorts with the tube's canvas). Owned by the scene object;
// needs a RectTransform, as every graphic does.
#include "engine/ui/Graphic.h"

namespace eng {

class ParticleSystem;

class UIParticleRenderer : public Graphic {
public:
    UIParticleRenderer() { RaycastTarget = false; }
    TextureId MainTexture() const override;
    // Particles never catch touches.
    bool ContainsWorldPoint(Vector2) const override { return false; }

protected:
    void PopulateMesh(UIMesh& mesh) const override;

private:
    ParticleSystem* System() const;
};

} // namespace eng
