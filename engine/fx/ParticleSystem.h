#pragma once
// A particle effect on a scene object: emits by rate and bursts, moves, fades and shrinks its
// particles, and builds their quads for the UI (through a UIParticleRenderer on the same object)
// or for a world-space draw list. Owned by its scene object. Child systems play, stop and clear
// with their parent. Settings are public fields, filled in by the effect's template.
//
// Sections: settings - control - state - drawing.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Matrix2D.h"
#include "engine/core/Random.h"
#include "engine/fx/ParticleModules.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Component.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/ui/UIMesh.h"

namespace eng {

class ParticleSystem : public Component {
public:
    // ---- Settings ---------------------------------------------------------------------------
    float Duration = 5.0f; // seconds of one loop
    bool Looping = true;
    bool PlayOnAwake = true; // plays whenever the object becomes active
    MinMaxFloat StartDelay = 0.0f;
    MinMaxFloat StartLifetime = 5.0f;
    MinMaxFloat StartSpeed = 5.0f;
    MinMaxFloat StartSize = 1.0f;
    MinMaxFloat StartRotation = 0.0f; // degrees
    MinMaxFloat AngularVelocity = 0.0f;
    MinMaxColor StartColor;
    float GravityModifier = 0.0f;           // times Gravity
    Vector2 Gravity = {0.0f, -9.81f};       // units per second squared; a UI effect sets its own scale
    ParticleSimulationSpace SimulationSpace = ParticleSimulationSpace::Local;
    float SimulationSpeed = 1.0f;
    bool UseUnscaledTime = false;
    int MaxParticles = 1000;

    float RateOverTime = 10.0f; // particles per second while emitting
    std::vector<ParticleBurst> Bursts;
    ParticleShape Shape;

    bool ColorOverLifetimeEnabled = false;
    ParticleGradient ColorOverLifetime; // multiplies the start colour
    bool SizeOverLifetimeEnabled = false;
    AnimationCurve SizeOverLifetime;    // over life 0..1, multiplies the start size

    ParticleStopAction StopAction = ParticleStopAction::None;
    // Runs once each time the system stops (every stop action, not only Callback).
    std::function<void(ParticleSystem&)> OnStopped;

    std::string SortingLayerName = "UI"; // with SortingOrder, orders world-space drawing
    int SortingOrder = 0;
    TextureId Texture = WhiteTexture;
    Vector2 UvMin = {0, 0};
    Vector2 UvMax = {1, 1};
    BlendMode Blend = BlendMode::Alpha;

    // ---- Control ----------------------------------------------------------------------------
    // Starts from the beginning unless already playing (a playing system carries on).
    void Play(bool withChildren = true);
    // Ends emission; with StopEmitting the live particles finish their lives first.
    void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    // Removes the live particles; emission goes on.
    void Clear(bool withChildren = true);
    // Adds `count` particles now, playing or not.
    void Emit(int count);
    // Advances by `deltaTime` seconds (Update does this with the frame time). Long steps are
    // handled in one go: bursts and loop restarts inside them are not skipped.
    void Simulate(float deltaTime);
    // Seeds the system's own random source (effects are deterministic under test).
    void SetRandomSeed(uint64_t seed) { m_Random.Seed(seed); }

    // ---- State ------------------------------------------------------------------------------
    // From Play until the last particle has died after emission ended.
    bool IsPlaying() const { return m_Playing; }
    bool IsEmitting() const { return m_Emitting; }
    bool IsStopped() const { return !m_Playing; }
    int ParticleCount() const { return static_cast<int>(m_Particles.size()); }
    // Seconds into the current loop.
    float Time() const { return m_Time; }
    const std::vector<Particle>& Particles() const { return m_Particles; }
    // A particle's colour and size now, after the over-lifetime modules.
    Color ColorOf(const Particle& p) const;
    float SizeOf(const Particle& p) const;

    // ---- Drawing ----------------------------------------------------------------------------
    // One quad per particle into `mesh`, in the space `toTarget` maps into from the system's
    // simulation space (local: the object's own space; world: world space).
    void BuildMesh(UIMesh& mesh, const Matrix2D& toTarget) const;
    // The quads in screen pixels for a world-space system outside any canvas; `worldToScreen`
    // is the camera's mapping.
    void AppendTo(DrawList& drawList, const Matrix2D& worldToScreen) const;
    // Maps the simulation space into world space.
    Matrix2D SimulationToWorld() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    std::vector<ParticleSystem*> Family(bool withChildren);
    void PlaySelf();
    void StopSelf(ParticleStopBehavior behavior);
    void SpawnOne();
    void EmitOverSpan(float to, float dt);
    void FinishIfDone();
    void Record(bool play);

    std::vector<Particle> m_Particles;
    Random m_Random;
    bool m_Playing = false;
    bool m_Emitting = false;
    float m_Time = 0.0f;
    float m_Delay = 0.0f;
    float m_RateCarry = 0.0f;
    std::vector<int> m_BurstFired;
    bool m_DisablingSelf = false;
};

} // namespace eng
