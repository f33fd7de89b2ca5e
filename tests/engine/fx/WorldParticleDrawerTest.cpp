// World-space effects draw in sorting layer, then sorting order, then tree order; effects shown
// through a canvas and hidden ones are left out.
#include <gtest/gtest.h>

#include <string>

#include "engine/fx/ParticleSystem.h"
#include "engine/fx/UIParticleRenderer.h"
#include "engine/fx/WorldParticleDrawer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SortingLayers.h"

using namespace eng;

namespace {

ParticleSystem* Effect(Scene& scene, const char* name, Color colour, const char* layer, int order) {
    SceneObject* object = scene.CreateObject(name);
    auto* system = object->AddComponent<ParticleSystem>();
    system->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    system->StartColor = colour;
    system->StartSpeed = 0.0f;
    system->StartLifetime = 10.0f;
    system->SortingLayerName = layer;
    system->SortingOrder = order;
    system->Emit(1);
    return system;
}

} // namespace

TEST(WorldParticleDrawer, DrawsBySortingLayerThenOrderThenTree) {
    SortingLayers::Reset();
    Scene scene;
    Effect(scene, "TopOfUI", Color::Red(), "UI", 5);
    Effect(scene, "Background", Color::Green(), "BG", 100);
    Effect(scene, "UIFirst", Color::Blue(), "UI", 0);
    Effect(scene, "UISecond", Color::Yellow(), "UI", 0);
    Effect(scene, "Hidden", Color::Black(), "Blocker", 0)->GetSceneObject()->SetActive(false);
    SceneObject* ui = scene.CreateObject<RectTransform>("InCanvas");
    auto* uiSystem = ui->AddComponent<ParticleSystem>();
    ui->AddComponent<UIParticleRenderer>();
    uiSystem->Emit(1);

    DrawList list;
    WorldParticleDrawer::Append(scene, list, Matrix2D::Identity());
    ASSERT_EQ(list.Vertices.size(), 16u); // four quads: the hidden one and the canvas one are not here
    const Color expected[] = {Color::Green(), Color::Blue(), Color::Yellow(), Color::Red()};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(list.Vertices[i * 4].Rgba, DrawVertex::Pack(expected[i])) << i;
}
