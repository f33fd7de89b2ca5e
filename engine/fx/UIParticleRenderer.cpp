#include "engine/fx/UIParticleRenderer.h"

#include "engine/fx/ParticleSystem.h"
#include "engine/scene/Transform.h"

namespace eng {

ParticleSystem* UIParticleRenderer::System() const { return GetComponent<ParticleSystem>(); }

TextureId UIParticleRenderer::MainTexture() const {
    ParticleSystem* system = System();
    return system ? system->Texture : WhiteTexture;
}

void UIParticleRenderer::PopulateMesh(UIMesh& mesh) const {
    mesh.Clear();
    ParticleSystem* system = System();
    if (!system) return;
    // The mesh is in the object's own space: local particles already are, world ones are mapped back.
    const Matrix2D toLocal = system->SimulationSpace == ParticleSimulationSpace::World
                                 ? GetTransform()->WorldToLocalMatrix()
                                 : Matrix2D::Identity();
    system->BuildMesh(mesh, toLocal);
    mesh.MultiplyTint(GetColor());
}

} // namespace eng
