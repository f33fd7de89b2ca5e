// Particle systems stepped by hand with a fixed step: how many particles live when, the stop
// action, children, simulation space and the over-lifetime modules.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Time.h"
#include "engine/fx/ParticleRecorder.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/scene/Scene.h"

using namespace eng;

namespace {

// Gives each test its own scene holding one stopped, empty system that emits nothing by itself, so
// a test sees only the particles it asks for through Bursts, RateOverTime or Emit.
class ParticleTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The clock and the recorder are static and outlive a test, so what an earlier test left
        // in them is dropped first.
        Time::Reset();
        ParticleRecorder::Clear();
        object = scene.CreateObject("Effect");
        system = object->AddComponent<ParticleSystem>();
        system->Stop(true, ParticleStopBehavior::StopEmittingAndClear); // it played on awake
        // With no rate, only bursts and Emit make particles; with no start speed, a particle moves
        // only if a test gives it a reason to.
        system->RateOverTime = 0.0f;
        system->StartSpeed = 0.0f;
        system->SetRandomSeed(7);
    }
    // Steps of `dt` for `seconds` (rounded to whole steps).
    void Run(ParticleSystem* s, float seconds, float dt = 0.05f) {
        // Rounds rather than truncates: a float quotient such as 0.35 / 0.05 may fall just short
        // of 7, and a cast alone would then lose a step.
        int steps = static_cast<int>(std::lround(seconds / dt));
        for (int i = 0; i < steps; ++i) s->Simulate(dt);
    }

    Scene scene;
    SceneObject* object = nullptr;
    ParticleSystem* system = nullptr;
};

} // namespace

TEST_F(ParticleTest, BurstCountsOverTime) {
    system->Looping = false;
    system->Duration = 2.0f;
    system->StartLifetime = 1.0f;
    // The second burst gives 10 particles in each of 3 cycles 0.2 s apart, at 0.5, 0.7 and 0.9,
    // which takes the count from 30 to 40, 50 and 60.
    system->Bursts = {{0.0f, 30.0f, 1, 0.0f}, {0.5f, 10.0f, 3, 0.2f}};
    system->Play();
    struct Step { float until; int count; };
    // t: 0.05 only the first burst; 0.55 the second's first cycle; 0.75 and 0.95 its others;
    // at 1.05 the 30 born at 0 have died.
    const Step steps[] = {{0.05f, 30}, {0.45f, 30}, {0.55f, 40}, {0.75f, 50}, {0.95f, 60}, {1.05f, 30}, {2.1f, 0}};
    float now = 0.0f;
    for (const Step& s : steps) {
        // Runs only the time since the previous row, so the whole table checks one continuous
        // play.
        Run(system, s.until - now);
        now = s.until;
        EXPECT_EQ(system->ParticleCount(), s.count) << "at " << s.until;
    }
    // A system that does not loop ends once its duration of 2 s is over and no particle is left;
    // the last ones, born at about 0.9, are dead by about 1.9.
    EXPECT_FALSE(system->IsPlaying());
}

TEST_F(ParticleTest, ALongStepFiresEveryBurstCycleItPasses) {
    system->Looping = true;
    system->Duration = 1.0f;
    // Far longer than the time simulated, so no particle dies and the count is the total ever
    // born.
    system->StartLifetime = 100.0f;
    system->Bursts = {{0.1f, 5.0f, 4, 0.2f}}; // at 0.1, 0.3, 0.5, 0.7 of every loop
    system->Play();
    // A single call, so the step itself has to cross the loop ends. The third loop reaches its
    // bursts at 2.1, 2.3 and 2.5 but not the one at 2.7, which makes 20 + 20 + 15 = 55.
    system->Simulate(2.55f); // two whole loops and into the third past its 0.5 burst
    EXPECT_EQ(system->ParticleCount(), 4 * 5 + 4 * 5 + 3 * 5);
}

TEST_F(ParticleTest, RateOverTimeReachesASteadyCount) {
    system->RateOverTime = 20.0f;
    // At 20 per second and 0.05 s a step, one particle is born per step. A life of 0.52 s outlasts
    // 10 further steps (0.50) but not 11 (0.55), so 11 are alive at a time. Keeping the lifetime
    // off a multiple of the step stops float rounding from deciding the count.
    system->StartLifetime = 0.52f; // dies in the 11th step after its birth
    system->Play();
    Run(system, 0.25f);
    EXPECT_EQ(system->ParticleCount(), 5);
    for (int second = 0; second < 3; ++second) {
        Run(system, 1.0f);
        EXPECT_EQ(system->ParticleCount(), 11);
    }
    system->Stop();
    EXPECT_TRUE(system->IsPlaying()); // the live ones finish their lives
    EXPECT_FALSE(system->IsEmitting());
    // 12 steps, one more than the youngest particle needs to die.
    Run(system, 0.6f);
    EXPECT_EQ(system->ParticleCount(), 0);
    EXPECT_FALSE(system->IsPlaying());
}

TEST_F(ParticleTest, MaxParticlesCapsEmission) {
    system->StartLifetime = 10.0f;
    system->MaxParticles = 25;
    // Asks for 100 at once. The lifetime of 10 s rules out deaths, so the 25 counted are due to
    // the cap alone.
    system->Bursts = {{0.0f, 100.0f, 1, 0.0f}};
    system->Play();
    Run(system, 0.1f);
    EXPECT_EQ(system->ParticleCount(), 25);
}

TEST_F(ParticleTest, StopActionFiresOncePerPlay) {
    // The state expected of the object after the system has stopped by itself.
    struct Case { ParticleStopAction action; bool active; bool destroyed; };
    const Case cases[] = {{ParticleStopAction::None, true, false},
                          {ParticleStopAction::Callback, true, false},
                          {ParticleStopAction::Disable, false, false},
                          {ParticleStopAction::Destroy, false, true}};
    for (const Case& c : cases) {
        SceneObject* o = scene.CreateObject("Once");
        auto* s = o->AddComponent<ParticleSystem>();
        s->Looping = false;
        s->Duration = 0.5f;
        s->RateOverTime = 0.0f;
        s->StartLifetime = 0.3f;
        s->Bursts = {{0.0f, 5.0f, 1, 0.0f}};
        s->StopAction = c.action;
        int stopped = 0;
        s->OnStopped = [&](ParticleSystem&) { ++stopped; };
        // There is no Play call, as adding the component already started it. It ends at about 0.8
        // s (0.5 of duration, and the burst dead by then), and the remaining steps show that a
        // finished system does not report again.
        Run(s, 3.0f);
        EXPECT_EQ(stopped, 1) << int(c.action);
        EXPECT_EQ(o->ActiveInHierarchy(), c.active) << int(c.action);
        // Destroy shows as a mark on the object. The object and its system are still used below,
        // which relies on this test never calling FlushDestroyed on the scene.
        EXPECT_EQ(o->IsDestroyed(), c.destroyed) << int(c.action);
        s->Stop();
        s->Simulate(0.1f);
        EXPECT_EQ(stopped, 1) << "a stopped system does not stop again";
        // The other two actions leave the object inactive or destroyed, so only these cases can be
        // played again.
        if (c.action == ParticleStopAction::None || c.action == ParticleStopAction::Callback) {
            s->Play();
            Run(s, 3.0f);
            EXPECT_EQ(stopped, 2) << "once more for the second play";
        }
    }
}

TEST_F(ParticleTest, StopAndClearStopsAtOnce) {
    int stopped = 0;
    system->OnStopped = [&](ParticleSystem&) { ++stopped; };
    system->StartLifetime = 5.0f;
    system->Bursts = {{0.0f, 10.0f, 1, 0.0f}};
    system->Play();
    system->Simulate(0.1f);
    // Stopping with clear reports within the call: no Simulate follows before the callback count
    // is checked. A plain Stop would wait for the live particles, which have almost 5 s left.
    system->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(system->ParticleCount(), 0);
    EXPECT_FALSE(system->IsPlaying());
    EXPECT_EQ(stopped, 1);
    // Clear alone keeps emitting.
    system->Play();
    system->Simulate(0.1f);
    system->Clear();
    EXPECT_TRUE(system->IsPlaying());
    EXPECT_TRUE(system->IsEmitting());
}

TEST_F(ParticleTest, ChildrenPlayStopAndClearWithTheirParent) {
    SceneObject* childObject = scene.CreateObject("Child", object);
    auto* child = childObject->AddComponent<ParticleSystem>();
    // The child also played on awake. It has to be stopped here, or the check after the parent's
    // Play would pass without the parent having started it.
    child->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    child->StartLifetime = 5.0f;
    child->RateOverTime = 0.0f;
    child->Bursts = {{0.0f, 3.0f, 1, 0.0f}};
    system->Play();
    EXPECT_TRUE(child->IsPlaying());
    // Playing reaches the children but stepping is done per system here, so the child needs its
    // own Simulate to fire its burst.
    child->Simulate(0.1f);
    EXPECT_EQ(child->ParticleCount(), 3);
    system->Clear();
    EXPECT_EQ(child->ParticleCount(), 0);
    system->Stop();
    EXPECT_FALSE(child->IsEmitting());
    // Passing false starts the parent alone, so the child stays as the Stop above left it.
    system->Play(false);
    EXPECT_FALSE(child->IsEmitting());
}

TEST_F(ParticleTest, WorldSpaceParticlesStayBehindAMovingEmitter) {
    SceneObject* worldObject = scene.CreateObject("World");
    auto* world = worldObject->AddComponent<ParticleSystem>();
    world->SimulationSpace = ParticleSimulationSpace::World;
    for (ParticleSystem* s : {system, world}) {
        s->RateOverTime = 0.0f;
        s->StartSpeed = 0.0f;
        s->StartLifetime = 10.0f;
        // The second system played when it was added, so it is emptied to make the emitted
        // particle the one at index 0.
        s->Clear();
        s->Emit(1);
    }
    object->GetTransform()->SetPosition({3, 4, 0});
    worldObject->GetTransform()->SetPosition({3, 4, 0});
    auto worldPosition = [](ParticleSystem* s) {
        // Positions are kept in simulation space, which differs between the two systems. Going
        // through SimulationToWorld makes them comparable.
        return s->SimulationToWorld().TransformPoint(s->Particles()[0].Position);
    };
    EXPECT_NEAR(worldPosition(system).x, 3.0f, 1e-5f); // local: moves with the emitter
    EXPECT_NEAR(worldPosition(world).x, 0.0f, 1e-5f);  // world: stays where it was born
    // Born after the move, a world particle starts at the emitter.
    world->Emit(1);
    EXPECT_NEAR(world->SimulationToWorld().TransformPoint(world->Particles()[1].Position).y, 4.0f, 1e-5f);
}

TEST_F(ParticleTest, GravityAndOverLifetimeModules) {
    system->StartLifetime = 2.0f;
    system->StartSize = 10.0f;
    system->GravityModifier = 1.0f;
    system->ColorOverLifetimeEnabled = true;
    system->ColorOverLifetime.Keys = {{0.0f, Color::White()}, {1.0f, Color::Clear()}};
    system->SizeOverLifetimeEnabled = true;
    system->SizeOverLifetime = AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
    // The system was stopped in SetUp and Play is not called: a particle made by Emit is aged and
    // moved all the same.
    system->Emit(1);
    Run(system, 1.0f, 0.01f);
    const Particle& p = system->Particles()[0];
    // Semi-implicit Euler over 100 steps: 9.81 * 0.01^2 * (100 * 101 / 2).
    EXPECT_NEAR(p.Position.y, -9.81f * 0.0001f * 5050.0f, 1e-3f);
    // After 1 s of a 2 s life both modules are read at 0.5: alpha halfway from 1 to 0, and size 10
    // * 0.5 = 5.
    EXPECT_NEAR(system->ColorOf(p).a, 0.5f, 1e-3f);
    EXPECT_NEAR(system->SizeOf(p), 5.0f, 1e-3f);
    UIMesh mesh;
    system->BuildMesh(mesh, Matrix2D::Identity());
    ASSERT_EQ(mesh.VertexCount(), 4u);
    EXPECT_EQ(mesh.TriangleCount(), 2u);
    EXPECT_NEAR(mesh.Vertices[2].Position.x - mesh.Vertices[0].Position.x, 5.0f, 1e-3f);
    EXPECT_NEAR(mesh.Vertices[0].Tint.a, 0.5f, 1e-3f);
}

TEST_F(ParticleTest, PlaysAndStopsAreRecordedWithPlaceAndTime) {
    // Cleared again because SetUp adds and stops the system after its own Clear, and those events
    // must not count here.
    ParticleRecorder::Clear();
    object->GetTransform()->SetPosition({1, 2, 0});
    // The first frame after the reset, so records carry frame 1 and time 0.5. Simulate does not
    // move this clock.
    Time::BeginFrame(0.5f);
    system->Looping = false;
    system->Duration = 0.1f;
    system->StartLifetime = 0.1f;
    system->Bursts = {{0.0f, 1.0f, 1, 0.0f}};
    system->Play();
    Run(system, 0.5f);
    auto plays = ParticleRecorder::Find("Effect");
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].Frame, 1);
    EXPECT_DOUBLE_EQ(plays[0].Time, 0.5);
    EXPECT_FLOAT_EQ(plays[0].Position.y, 2.0f);
    EXPECT_EQ(ParticleRecorder::Find("Effect", ParticleRecord::Kind::Stop).size(), 1u);
}

TEST_F(ParticleTest, DeactivatingTheObjectEndsTheEffectAndActivatingReplaysIt) {
    system->StartLifetime = 5.0f;
    system->RateOverTime = 10.0f;
    system->Play();
    Run(system, 0.5f);
    // The system loops on and its particles have seconds to live, so only the deactivation can
    // explain the empty, stopped state.
    object->SetActive(false);
    EXPECT_FALSE(system->IsPlaying());
    EXPECT_EQ(system->ParticleCount(), 0);
    object->SetActive(true); // PlayOnAwake
    EXPECT_TRUE(system->IsPlaying());
    // Time back at 0 shows a replay from the start, not a resumption at 0.5.
    EXPECT_FLOAT_EQ(system->Time(), 0.0f);
}
