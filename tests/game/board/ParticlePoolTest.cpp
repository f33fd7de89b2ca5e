// The particle player's three ways of playing an effect.
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "game/ParticleControl/ParticleTemplates.h"
#include "tests/game/board/BoardWorld.h"

namespace boardtest {
namespace {

// Plays named effects through the one shared ParticleManager and checks who owns the instance
// afterwards. AddParticle queues requests that take turns on a single shared instance, one per
// frame. AllocateParticle takes an instance from a pool and gives it back when the effect stops,
// and CreateAndPlayParticle makes a new one that is switched off at its end. A BoardWorld is set
// up first in each test, and its frames drive the queue and let the effects run out.
TEST(ParticlePools, QueuedRequestsPlayOnePerFrameOnTheSharedInstance) {
    BoardWorld world;
    ParticleManager& player = ParticleManager::I();
    player.AddParticle("LevelWinStreamers", {1, 2, 0}, 1.0f, nullptr);
    player.AddParticle("LevelWinStreamers", {3, 4, 0}, 1.0f, nullptr);
    world.Engine.Step(kDt);
    eng::ParticleSystem* shared = player.GetParticleSystem("LevelWinStreamers");
    ASSERT_TRUE(shared);
    EXPECT_TRUE(shared->IsPlaying());
    EXPECT_NEAR(shared->GetTransform()->Position().x, 1.0f, 1e-4f);
    EXPECT_EQ(player.QueuedCount("LevelWinStreamers"), 1u);
    world.Engine.Step(kDt);
    EXPECT_EQ(player.GetParticleSystem("LevelWinStreamers"), shared) << "the same instance";
    EXPECT_NEAR(shared->GetTransform()->Position().x, 3.0f, 1e-4f) << "at its own position";
    EXPECT_EQ(player.QueuedCount("LevelWinStreamers"), 0u);
}

TEST(ParticlePools, AtMostThreeIdleInstancesStay) {
    BoardWorld world;
    ParticleManager& player = ParticleManager::I();
    int stops = 0;
    // None of the four is released in between, so the pool has to create four. When they stop,
    // three are kept idle and CountAll falls from 4 to 3.
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(player.AllocateParticle("PipeComplete3", {0, 0, 0}, nullptr, [&](eng::ParticleSystem&) { ++stops; }));
    EXPECT_EQ(player.GetPool("PipeComplete3").CountAll(), 4);
    world.Run(1.5f);
    EXPECT_EQ(stops, 4);
    EXPECT_EQ(player.GetPool("PipeComplete3").CountInactive(), 3);
    EXPECT_EQ(player.GetPool("PipeComplete3").CountAll(), 3) << "the fourth was destroyed";
    // No stop callback this time: the effect is still playing when the test ends, and the earlier
    // callback refers to the local counter.
    eng::ParticleSystem* again = player.AllocateParticle("PipeComplete3", {0, 0, 0}, nullptr, nullptr);
    EXPECT_EQ(player.GetPool("PipeComplete3").CountAll(), 3) << "reused, not made";
    EXPECT_TRUE(again->GetSceneObject()->ActiveSelf());
}

TEST(ParticlePools, ACreatedInstanceDeactivatesWhenItStopsAndIsNotReused) {
    BoardWorld world;
    ParticleManager& player = ParticleManager::I();
    eng::ParticleSystem* own = player.CreateAndPlayParticle("PipeComplete2", {0, 0, 0}, 2.0f, nullptr);
    ASSERT_TRUE(own);
    EXPECT_FLOAT_EQ(own->GetTransform()->LocalScale().x, 2.0f);
    world.Run(1.0f);
    EXPECT_FALSE(own->GetSceneObject()->ActiveSelf());
    // The first instance is idle by now, so a pool would hand it out again; a different pointer
    // shows that a new one was made.
    eng::ParticleSystem* other = player.CreateAndPlayParticle("PipeComplete2", {0, 0, 0}, 1.0f, nullptr);
    EXPECT_NE(other, own);
}

TEST(ParticlePools, EveryNamedEffectHasATemplate) {
    BoardWorld world;
    for (const char* name : {"LevelWinStreamers", "Firework", "PipeComplete4", "PipeComplete1_6", "PipeComplete1_7",
                             "PipeComplete2", "PipeComplete3", "PipeCompleteStreamersWithTrail",
                             "SpPipeCompleteStreamersWithTrail", "SpPipeCompleteFireStreamer12_2", "SpPipeCompleteLoop2"})
        EXPECT_TRUE(ParticleManager::I().HasTemplate(name)) << name;
    eng::LogCapture log;
    // An unknown name gives null and a log entry that contains the name, so callers have to expect
    // null.
    EXPECT_EQ(ParticleManager::I().CreateAndPlayParticle("NoSuchEffect", {}, 1, nullptr), nullptr);
    EXPECT_TRUE(log.Contains("NoSuchEffect"));
}

} // namespace
} // namespace boardtest
