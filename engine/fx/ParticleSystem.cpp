/*
 * Runs a particle effect from start to stop and turns its live particles into quads. Playing
 * resets the clock, delay and burst counters; each Update then goes through Simulate, which ages
 * and moves the live particles, emits new ones over the rest of the step and checks whether the
 * effect has ended. Two flags carry the state: emission can end while the system still counts as
 * playing, until the last particle is gone. The drawing methods only read the particle list, so
 * they show the state left by the latest step.
 */
#include "engine/fx/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/fx/ParticleRecorder.h"
#include "engine/scene/Scene.h"

namespace eng {

namespace {
// Turns anticlockwise with y up: {1, 0} by 90 degrees gives {0, 1}.
Vector2 Rotate(Vector2 v, float degrees) {
    const float c = std::cos(degrees * Mathf::Deg2Rad), s = std::sin(degrees * Mathf::Deg2Rad);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
} // namespace

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) {
    if (!withChildren || !GetSceneObject()) return {this};
    return GetSceneObject()->GetComponentsInChildren<ParticleSystem>(true);
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren)) system->PlaySelf();
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
    for (ParticleSystem* system : Family(withChildren)) system->StopSelf(behavior);
}

// Leaves the playing flags alone, so a system that was only waiting for its last particles ends in
// its next Simulate step.
void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren)) system->m_Particles.clear();
}

void ParticleSystem::PlaySelf() {
    // A system that has stopped emitting but still has live particles passes this check and
    // restarts; the old particles live on beside the new ones.
    if (m_Playing && m_Emitting) return;
    m_Playing = true;
    m_Emitting = true;
    m_Time = 0.0f;
    m_RateCarry = 0.0f;
    // The delay is drawn anew for each start, and a negative draw counts as none.
    m_Delay = std::max(0.0f, StartDelay.Sample(m_Random));
    m_BurstFired.assign(Bursts.size(), 0);
    Record(true);
}

void ParticleSystem::StopSelf(ParticleStopBehavior behavior) {
    if (!m_Playing) return;
    m_Emitting = false;
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) m_Particles.clear();
    // After a clear the list is empty, so the stop completes within this call. Otherwise a later
    // Simulate step completes it once the last particle dies.
    FinishIfDone();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) SpawnOne();
}

void ParticleSystem::SpawnOne() {
    // At the cap a birth is dropped, not postponed: the rate carry and burst counters have already
    // counted it.
    if (static_cast<int>(m_Particles.size()) >= MaxParticles) return;
    Vector2 position{0, 0};
    Vector2 direction{0, 1};
    switch (Shape.Type) {
    case ParticleShapeType::Point: {
        float a = m_Random.Range(0.0f, 360.0f);
        direction = Rotate({1, 0}, a);
        break;
    }
    case ParticleShapeType::Circle: {
        float a = m_Random.Range(0.0f, Shape.ArcDegrees);
        direction = Rotate({1, 0}, a);
        // The square root spreads births evenly over the area. A draw of 0.25 lands at half the
        // radius, and that inner circle holds a quarter of the area; without the root, particles
        // would crowd the centre.
        float r = Shape.FromEdge ? Shape.Radius : Shape.Radius * std::sqrt(m_Random.Value());
        position = direction * r;
        break;
    }
    case ParticleShapeType::Cone: {
        // Angle is the half-angle, so 25 gives directions from -25 to 25 degrees around up. The
        // place on the base is drawn separately and does not affect the direction.
        float a = m_Random.Range(-Shape.Angle, Shape.Angle);
        direction = Rotate({0, 1}, a);
        position = {m_Random.Range(-Shape.Radius, Shape.Radius), 0.0f};
        break;
    }
    case ParticleShapeType::Box:
        position = {m_Random.Range(-0.5f, 0.5f) * Shape.BoxSize.x, m_Random.Range(-0.5f, 0.5f) * Shape.BoxSize.y};
        direction = {0, 1};
        break;
    case ParticleShapeType::Edge:
        position = {m_Random.Range(-0.5f, 0.5f) * Shape.EdgeLength, 0.0f};
        direction = Shape.EdgeDirection.Normalized();
        break;
    }
    Particle p;
    p.Position = position;
    // The order of these draws is part of the seeded result: swapping two lines changes what a
    // given seed produces. A constant setting draws nothing.
    p.Velocity = direction * StartSpeed.Sample(m_Random);
    // The floor keeps the age-to-lifetime division in ColorOf and SizeOf away from zero.
    p.Lifetime = std::max(0.0001f, StartLifetime.Sample(m_Random));
    p.StartSize = StartSize.Sample(m_Random);
    p.Rotation = StartRotation.Sample(m_Random);
    p.AngularVelocity = AngularVelocity.Sample(m_Random);
    p.StartColor = StartColor.Sample(m_Random);
    if (SimulationSpace == ParticleSimulationSpace::World && GetTransform()) {
        // Born where the emitter is now; it may move away without dragging them along.
        const Matrix2D m = GetTransform()->LocalToWorldMatrix();
        p.Position = m.TransformPoint(p.Position);
        // Velocity is mapped as a vector, so the emitter's rotation and scale apply but its
        // position does not.
        p.Velocity = m.TransformVector(p.Velocity);
        // Only the x scale counts for size, and its sign is dropped so a mirrored emitter still
        // gives positive sizes.
        p.StartSize *= std::abs(GetTransform()->LossyScale().x);
    }
    m_Particles.push_back(p);
}

// Emission in a step of dt seconds that ends at loop time `to` (<= Duration). A burst fires in
// the step its time falls in, so a long step still fires every burst cycle it passed.
void ParticleSystem::EmitOverSpan(float to, float dt) {
    // The fraction of a particle left over waits for later steps. At 10 per second and steps of
    // 0.016 s each adds 0.16, so the seventh reaches 1.12, emits one and keeps 0.12.
    m_RateCarry += RateOverTime * dt;
    int count = static_cast<int>(m_RateCarry);
    m_RateCarry -= static_cast<float>(count);
    Emit(count);
    if (m_BurstFired.size() != Bursts.size()) m_BurstFired.resize(Bursts.size(), 0); // bursts set after Play
    for (size_t i = 0; i < Bursts.size(); ++i) {
        const ParticleBurst& b = Bursts[i];
        while (b.Cycles <= 0 || m_BurstFired[i] < b.Cycles) {
            // The counter gives the time of the next cycle. With Time 0, Interval 0.5 and 3
            // cycles, a first step ending at 0.6 fires those at 0 and 0.5 and leaves 1.0 for
            // later. The floor on the interval keeps the time advancing, so an endless burst still
            // reaches the break.
            const float at = b.Time + static_cast<float>(m_BurstFired[i]) * std::max(0.0001f, b.Interval);
            // A burst due exactly at the end of the step belongs to the next one, so it can't fire
            // twice; one due at Duration or later never fires.
            if (at >= to || at >= Duration) break;
            Emit(static_cast<int>(std::lround(b.Count.Sample(m_Random))));
            ++m_BurstFired[i];
        }
    }
}

void ParticleSystem::Simulate(float deltaTime) {
    float dt = deltaTime * SimulationSpeed;
    // A paused or zero-speed system stops here, before ageing, emission and the check for the end.
    if (dt <= 0.0f) return;

    // Age and move the live ones first; those born in this step start at age 0.
    const Vector2 pull = Gravity * GravityModifier;
    for (size_t i = 0; i < m_Particles.size();) {
        Particle& p = m_Particles[i];
        p.Age += dt;
        if (p.Age >= p.Lifetime) {
            // The last particle fills the gap and i stays put, so the moved one is still handled
            // in this step. Removal is cheap but does not keep the particles in birth order.
            p = m_Particles.back();
            m_Particles.pop_back();
            continue;
        }
        p.Velocity += pull * dt;
        p.Position += p.Velocity * dt;
        p.Rotation += p.AngularVelocity * dt;
        ++i;
    }

    if (m_Emitting) {
        if (m_Delay > 0.0f) {
            // Only the unused part of the step emits: a delay of 0.1 in a step of 0.25 leaves
            // 0.15.
            const float used = std::min(m_Delay, dt);
            m_Delay -= used;
            dt -= used;
        }
        while (dt > 0.0f && m_Emitting) {
            // Steps are cut at the end of the loop. With Duration 1, time 0.9 and 0.3 left, 0.1
            // finishes this loop and 0.2 opens the next with its burst counters back at zero.
            const float step = std::min(dt, Duration - m_Time);
            EmitOverSpan(m_Time + step, step);
            m_Time += step;
            dt -= step;
            if (m_Time >= Duration) {
                if (Looping && Duration > 0.0f) {
                    m_Time = 0.0f;
                    std::fill(m_BurstFired.begin(), m_BurstFired.end(), 0);
                } else {
                    m_Time = Duration;
                    // Ends the while loop too, dropping the rest of the step; live particles go on
                    // ageing in later steps.
                    m_Emitting = false;
                }
            }
        }
    }
    FinishIfDone();
}

void ParticleSystem::FinishIfDone() {
    // Reached from both StopSelf and Simulate, so it must do nothing until emission is off and the
    // list is empty.
    if (!m_Playing || m_Emitting || !m_Particles.empty()) return;
    m_Playing = false;
    Record(false);
    // The stop action runs once per play: m_Playing is already false, so nothing below re-enters.
    if (OnStopped) OnStopped(*this);
    SceneObject* object = GetSceneObject();
    if (!object) return;
    switch (StopAction) {
    case ParticleStopAction::Disable:
        m_DisablingSelf = true;
        object->SetActive(false);
        m_DisablingSelf = false;
        break;
    case ParticleStopAction::Destroy: object->GetScene().Destroy(object); break;
    // None and Callback need nothing more, as OnStopped has already run above.
    default: break;
    }
}

void ParticleSystem::Record(bool play) {
    ParticleRecord r;
    r.What = play ? ParticleRecord::Kind::Play : ParticleRecord::Kind::Stop;
    if (SceneObject* object = GetSceneObject()) {
        r.Name = object->Name();
        r.Position = object->GetTransform()->Position();
    }
    r.Time = Time::GameTime();
    r.Frame = Time::FrameCount();
    ParticleRecorder::Add(std::move(r));
}

void ParticleSystem::OnEnable() {
    // Starts this system alone; a child system decides by its own PlayOnAwake.
    if (PlayOnAwake) PlaySelf();
}

void ParticleSystem::OnDisable() {
    // A hidden effect is over: no particles wait for it to come back, and no stop action runs.
    m_Particles.clear();
    if (m_Playing && !m_DisablingSelf) {
        m_Playing = false;
        m_Emitting = false;
        // The stop is logged here without calling OnStopped.
        Record(false);
    }
}

void ParticleSystem::Update() { Simulate(UseUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime()); }

Color ParticleSystem::ColorOf(const Particle& p) const {
    Color c = p.StartColor;
    if (ColorOverLifetimeEnabled) c = c * ColorOverLifetime.Evaluate(p.Age / p.Lifetime);
    return c;
}

float ParticleSystem::SizeOf(const Particle& p) const {
    float s = p.StartSize;
    // An empty curve leaves the start size as it is.
    if (SizeOverLifetimeEnabled && !SizeOverLifetime.Empty()) s *= SizeOverLifetime.Evaluate(p.Age / p.Lifetime);
    return s;
}

Matrix2D ParticleSystem::SimulationToWorld() const {
    // World-space particles were mapped when born, so mapping them again would apply the emitter's
    // transform twice.
    if (SimulationSpace == ParticleSimulationSpace::World || !GetTransform()) return Matrix2D::Identity();
    return GetTransform()->LocalToWorldMatrix();
}

void ParticleSystem::BuildMesh(UIMesh& mesh, const Matrix2D& toTarget) const {
    mesh.Vertices.reserve(mesh.Vertices.size() + m_Particles.size() * 4);
    mesh.Indices.reserve(mesh.Indices.size() + m_Particles.size() * 6);
    for (const Particle& p : m_Particles) {
        const float half = SizeOf(p) * 0.5f;
        const Color c = ColorOf(p);
        // Half-axes of the turned square, in simulation space; the target matrix then scales and
        // turns the whole quad.
        const Vector2 ax = Rotate({half, 0}, p.Rotation), ay = Rotate({0, half}, p.Rotation);
        auto corner = [&](Vector2 offset) { return toTarget.TransformPoint(p.Position + offset); };
        mesh.AddQuad({corner(-ax - ay), c, {UvMin.x, UvMin.y}}, {corner(-ax + ay), c, {UvMin.x, UvMax.y}},
                     {corner(ax + ay), c, {UvMax.x, UvMax.y}}, {corner(ax - ay), c, {UvMax.x, UvMin.y}});
    }
}

void ParticleSystem::AppendTo(DrawList& drawList, const Matrix2D& worldToScreen) const {
    const Matrix2D toScreen = worldToScreen * SimulationToWorld();
    // Listed in the same order as the corners below, with the top corners taking UvMax.y as in
    // BuildMesh.
    const Vector2 uvs[4] = {{UvMin.x, UvMax.y}, {UvMax.x, UvMax.y}, {UvMax.x, UvMin.y}, {UvMin.x, UvMin.y}};
    for (const Particle& p : m_Particles) {
        const float half = SizeOf(p) * 0.5f;
        const Vector2 ax = Rotate({half, 0}, p.Rotation), ay = Rotate({0, half}, p.Rotation);
        // Top-left, top-right, bottom-right, bottom-left in world (y up) before the camera flips.
        const Vector2 corners[4] = {toScreen.TransformPoint(p.Position - ax + ay), toScreen.TransformPoint(p.Position + ax + ay),
                                    toScreen.TransformPoint(p.Position + ax - ay), toScreen.TransformPoint(p.Position - ax - ay)};
        drawList.AddQuad(corners, uvs, ColorOf(p), Texture, Blend);
    }
}

} // namespace eng
