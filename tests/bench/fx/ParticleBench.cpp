// Particle update cost: one frame of 5,000 live particles with gravity and both lifetime modules.
#include <benchmark/benchmark.h>

#include "engine/fx/ParticleSystem.h"
#include "engine/scene/Scene.h"

namespace {

// Fills one particle system before the loop, then times a single operation on it: Simulate in one
// benchmark, BuildMesh in the other. Both follow the same order: stop and clear, raise the cap,
// Play, then Emit the whole batch at once. Creating the scene and emitting are never timed.
void BM_Update5000Particles(benchmark::State& state) {
    eng::Scene scene;
    eng::SceneObject* object = scene.CreateObject("Bench");
    auto* system = object->AddComponent<eng::ParticleSystem>();
    system->Stop(true, eng::ParticleStopBehavior::StopEmittingAndClear);
    system->MaxParticles = 5000;
    // With no emission over time, the batch from Emit is the only source of particles.
    system->RateOverTime = 0.0f;
    // At 1/60 a step, a lifetime of 1,000,000 takes 60 million steps to run out.
    system->StartLifetime = 1.0e6f; // nobody dies: the count stays at 5,000
    system->StartSpeed = {1.0f, 3.0f};
    system->GravityModifier = 0.1f;
    system->ColorOverLifetimeEnabled = true;
    system->ColorOverLifetime.Keys = {{0.0f, eng::Color::White()}, {1.0f, eng::Color::Clear()}};
    system->SizeOverLifetimeEnabled = true;
    system->SizeOverLifetime = eng::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
    system->Play();
    system->Emit(5000);
    for (auto _ : state) {
        system->Simulate(1.0f / 60.0f);
        benchmark::DoNotOptimize(system->Particles().data());
    }
    // Read after the last step, so a run that lost particles, or got fewer than it asked for,
    // shows it here.
    state.counters["particles"] = system->ParticleCount();
}
BENCHMARK(BM_Update5000Particles)->Unit(benchmark::kMicrosecond);

// Building their quads for drawing, the other half of a frame's particle work.
void BM_Mesh5000Particles(benchmark::State& state) {
    eng::Scene scene;
    eng::SceneObject* object = scene.CreateObject("Bench");
    auto* system = object->AddComponent<eng::ParticleSystem>();
    system->Stop(true, eng::ParticleStopBehavior::StopEmittingAndClear);
    system->MaxParticles = 5000;
    system->StartLifetime = 1.0e6f;
    system->Play();
    system->Emit(5000);
    eng::UIMesh mesh;
    for (auto _ : state) {
        // One mesh serves every pass and is emptied first, so each build starts from no vertices.
        mesh.Clear();
        system->BuildMesh(mesh, eng::Matrix2D::Identity());
        benchmark::DoNotOptimize(mesh.Vertices.data());
    }
}
BENCHMARK(BM_Mesh5000Particles)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
