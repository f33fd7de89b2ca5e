/*
 * Builds three particle effects in code and registers their builders by path, so they can be
 * created like other templates. Each builder gets a fresh object from NewSystem, fills in its
 * particle system and returns the object that holds it. Register only stores the functions;
 * nothing is created until a builder is called with a scene and a parent.
 */
#include "engine/fx/DemoEffects.h"

#include "engine/fx/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TemplateRegistry.h"

namespace eng {

namespace {

// Returns the component rather than the object, since the builders mostly set fields on it and
// reach the object again through GetSceneObject.
ParticleSystem* NewSystem(Scene& scene, const char* name, SceneObject* parent) {
    SceneObject* object = scene.CreateObject(name, parent);
    return object->AddComponent<ParticleSystem>();
}

SceneObject* BuildSparkles(Scene& scene, SceneObject* parent) {
    ParticleSystem* p = NewSystem(scene, "DemoSparkles", parent);
    p->Duration = 1.0f;
    p->Looping = false;
    // With no steady rate, the particles come from the bursts alone.
    p->RateOverTime = 0.0f;
    p->Bursts = {{0.0f, {36.0f, 44.0f}, 1, 0.0f}, {0.15f, 12.0f, 2, 0.1f}};
    p->StartLifetime = {0.6f, 1.2f};
    p->StartSpeed = {1.0f, 3.2f};
    p->StartSize = {0.08f, 0.22f};
    p->StartRotation = {0.0f, 90.0f};
    p->AngularVelocity = {-180.0f, 180.0f};
    p->StartColor = {Color{1.0f, 0.85f, 0.3f, 1.0f}, Color{1.0f, 1.0f, 0.9f, 1.0f}};
    p->GravityModifier = 0.25f;
    p->Shape.Type = ParticleShapeType::Circle;
    p->Shape.Radius = 0.25f;
    p->ColorOverLifetimeEnabled = true;
    // Colour holds until 0.6 of a particle's life and then fades out: one that lives 1 second
    // starts to fade at 0.6 seconds.
    p->ColorOverLifetime.Keys = {{0.0f, Color::White()}, {0.6f, Color::White()}, {1.0f, Color::Clear()}};
    p->SizeOverLifetimeEnabled = true;
    p->SizeOverLifetime = AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.2f);
    // Particles already emitted stay where they are in the world if the effect's object moves.
    p->SimulationSpace = ParticleSimulationSpace::World;
    p->StopAction = ParticleStopAction::Disable;
    p->Blend = BlendMode::Additive;
    return p->GetSceneObject();
}

// One system per colour pair. The first becomes the root and the other two its children, so the
// single returned object carries the whole effect.
SceneObject* BuildStreamers(Scene& scene, SceneObject* parent) {
    const Color colours[3][2] = {{{0.95f, 0.25f, 0.45f, 1}, {1.0f, 0.5f, 0.6f, 1}},
                                 {{0.2f, 0.75f, 0.95f, 1}, {0.45f, 0.9f, 1.0f, 1}},
                                 {{1.0f, 0.8f, 0.15f, 1}, {1.0f, 0.95f, 0.45f, 1}}};
    ParticleSystem* root = nullptr;
    for (int i = 0; i < 3; ++i) {
        ParticleSystem* p = NewSystem(scene, i == 0 ? "DemoStreamers" : "Colour", root ? root->GetSceneObject() : parent);
        if (!root) root = p;
        p->Duration = 3.0f;
        p->Looping = false;
        // At 25 a second for 3 seconds, each system emits about 75 particles on top of its burst.
        p->RateOverTime = 25.0f;
        p->Bursts = {{0.0f, 12.0f, 1, 0.0f}};
        p->StartLifetime = {3.0f, 4.0f};
        p->StartSpeed = {1.5f, 3.0f};
        p->StartSize = {0.12f, 0.28f};
        p->StartRotation = {0.0f, 360.0f};
        p->AngularVelocity = {-400.0f, 400.0f};
        p->StartColor = {colours[i][0], colours[i][1]};
        p->GravityModifier = 0.05f;
        p->Shape.Type = ParticleShapeType::Edge;
        p->Shape.EdgeLength = 9.0f;
        p->Shape.EdgeDirection = {0.0f, -1.0f};
        p->ColorOverLifetimeEnabled = true;
        p->ColorOverLifetime.Keys = {{0.0f, Color::White()}, {0.8f, Color::White()}, {1.0f, Color::Clear()}};
        p->SimulationSpace = ParticleSimulationSpace::World;
        // The three systems share all settings but colour, so equal seeds would give them matching
        // motion. Seeds 101, 102 and 103 keep them apart and the effect repeatable.
        p->SetRandomSeed(101 + i);
    }
    // Set on the root alone, as it is the object handed to the caller.
    root->StopAction = ParticleStopAction::Disable;
    return root->GetSceneObject();
}

SceneObject* BuildGlow(Scene& scene, SceneObject* parent) {
    ParticleSystem* p = NewSystem(scene, "DemoGlow", parent);
    p->Duration = 2.0f;
    // Runs until something stops it, so unlike the other two effects it sets no stop action.
    p->Looping = true;
    p->RateOverTime = 5.0f;
    p->Bursts = {{0.0f, 3.0f, 1, 0.0f}};
    p->StartLifetime = 1.6f;
    // Zero speed and a point shape keep the particles stacked on the emitter, where they only
    // turn, grow and fade. At 5 a second and 1.6 seconds of life, the steady rate keeps about 8
    // overlapping.
    p->StartSpeed = 0.0f;
    p->StartSize = {0.9f, 1.2f};
    p->StartRotation = {0.0f, 90.0f};
    p->AngularVelocity = {-20.0f, 20.0f};
    p->StartColor = Color{1.0f, 0.9f, 0.5f, 0.35f};
    p->Shape.Type = ParticleShapeType::Point;
    p->ColorOverLifetimeEnabled = true;
    // Starts clear as well as ending clear, so that new particles don't pop into view in a loop.
    // Full strength comes at 0.4 of life, or 0.64 seconds.
    p->ColorOverLifetime.Keys = {{0.0f, Color::Clear()}, {0.4f, Color::White()}, {1.0f, Color::Clear()}};
    p->SizeOverLifetimeEnabled = true;
    p->SizeOverLifetime = AnimationCurve::EaseInOut(0.0f, 0.6f, 1.0f, 1.1f);
    p->Blend = BlendMode::Additive;
    return p->GetSceneObject();
}

} // namespace

// Has to run before one of these paths is asked for. The builders are local to this source file,
// so the registry is how other code reaches them.
void DemoEffects::Register() {
    TemplateRegistry& registry = TemplateRegistry::Instance();
    registry.Register(SparklesPath, &BuildSparkles);
    registry.Register(StreamersPath, &BuildStreamers);
    registry.Register(GlowPath, &BuildGlow);
}

} // namespace eng
