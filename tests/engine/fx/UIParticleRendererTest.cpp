// Particles inside a canvas: the UI graphic on a particle object hands the UI one quad per
// particle in the object's own space, whichever space the system simulates in.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/fx/ParticleSystem.h"
#include "engine/fx/UIParticleRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"

using namespace eng;

TEST(UIParticleRenderer, MeshHoldsAQuadPerParticleInTheObjectsOwnSpace) {
    for (ParticleSimulationSpace space : {ParticleSimulationSpace::Local, ParticleSimulationSpace::World}) {
        Scene scene;
        SceneObject* panel = scene.CreateObject<RectTransform>("Panel");
        panel->GetTransform()->SetLocalPosition({100, 50, 0});
        SceneObject* effect = scene.CreateObject<RectTransform>("Effect", panel);
        auto* system = effect->AddComponent<ParticleSystem>();
        auto* renderer = effect->AddComponent<UIParticleRenderer>();
        system->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
        system->SimulationSpace = space;
        system->StartSpeed = 0.0f;
        system->StartSize = 20.0f;
        system->StartLifetime = 10.0f;
        system->Shape.Type = ParticleShapeType::Point;
        system->Emit(3);
        renderer->SetColor({1, 1, 1, 0.5f});

        UIMesh mesh;
        renderer->BuildMesh(mesh);
        ASSERT_EQ(mesh.VertexCount(), 12u) << int(space);
        // Born at the emitter: centred on the object's own origin, 20 units across, tinted.
        float minX = 1e9f, maxX = -1e9f;
        for (size_t i = 0; i < 4; ++i) {
            minX = std::min(minX, mesh.Vertices[i].Position.x);
            maxX = std::max(maxX, mesh.Vertices[i].Position.x);
        }
        EXPECT_NEAR(minX + maxX, 0.0f, 1e-3f) << int(space);
        EXPECT_NEAR(maxX - minX, 20.0f, 1e-3f) << int(space);
        EXPECT_FLOAT_EQ(mesh.Vertices[0].Tint.a, 0.5f);
        EXPECT_FALSE(renderer->ContainsWorldPoint({100, 50}));
    }
}
