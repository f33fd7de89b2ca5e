// The completion and win effects as the player sees them: where their particles land on the
// screen, how big they are and how fast they fly, in canvas units of the game screen (a tube is
// 120 x 420 there); and pictures of each mid-effect, written next to the build's resource folder.
#include <algorithm>
#include <cmath>
#include <map>

#include "engine/fx/ParticleSystem.h"
#include "tests/game/board/BoardPicture.h"

namespace boardtest {
namespace {

constexpr int R = 1, B = 2, G = 3;

// What one effect showed over the frames it was watched.
struct Seen {
    int Particles = 0;  // particle-frames
    int OnScreen = 0;
    int NearTube = 0;
    float MinSize = 1e9f, MaxSize = 0;
    float MaxSpeed = 0; // canvas units a second
};

class EffectWatch {
public:
    explicit EffectWatch(BoardWorld& world) : m_World(world) {}

    // One look at every effect now playing under the particle player.
    void Look(Pipe* tube) {
        eng::SceneObject* root = ParticleManager::I().ParticlesObject();
        ASSERT_TRUE(root);
        float pixelsPerUnit = m_World.Canvas->ScaleFactor();
        eng::Vector2 screen = eng::Camera::ScreenSize();
        eng::Vector2 middle = ScreenOf(*m_World.Canvas, tube->pipeMiddlePos->Position());
        for (eng::ParticleSystem* system : root->GetComponentsInChildren<eng::ParticleSystem>()) {
            eng::Canvas* canvas = eng::Canvas::Of(system->GetSceneObject());
            ASSERT_TRUE(canvas);
            Seen& seen = m_Seen[system->GetSceneObject()->Name()];
            for (const eng::Particle& p : system->Particles()) {
                eng::Vector2 at = canvas->WorldToScreen(p.Position);
                float size = (canvas->WorldToScreen(p.Position + eng::Vector2{system->SizeOf(p), 0}) - at).Magnitude() / pixelsPerUnit;
                float speed = (canvas->WorldToScreen(p.Position + p.Velocity) - at).Magnitude() / pixelsPerUnit;
                ++seen.Particles;
                seen.OnScreen += at.x >= 0 && at.y >= 0 && at.x <= screen.x && at.y <= screen.y;
                seen.NearTube += (at - middle).Magnitude() / pixelsPerUnit < 500.0f;
                seen.MinSize = std::min(seen.MinSize, size);
                seen.MaxSize = std::max(seen.MaxSize, size);
                seen.MaxSpeed = std::max(seen.MaxSpeed, speed);
            }
        }
    }

    // Looks at every frame for `seconds`.
    void Watch(Pipe* tube, float seconds) {
        for (float t = 0; t < seconds; t += kDt) {
            m_World.Engine.Step(kDt);
            Look(tube);
        }
    }

    const Seen& Of(const std::string& name) { return m_Seen[name]; }

private:
    static eng::Vector2 ScreenOf(const eng::Canvas& canvas, eng::Vector3 world) { return canvas.WorldToScreen({world.x, world.y}); }

    BoardWorld& m_World;
    std::map<std::string, Seen> m_Seen;
};

// The effect's particles were drawn by the player, on the screen, at a size that reads as what
// they are, and at a speed that keeps them in view.
struct Expect {
    const char* Name;
    float MinSize, MaxSize; // canvas units
    float MaxSpeed;         // canvas units a second
    bool AtTheTube;         // stays within reach of the tube it celebrates
};

void Check(EffectWatch& watch, const Expect& e) {
    SCOPED_TRACE(e.Name);
    const Seen& seen = watch.Of(e.Name);
    ASSERT_GT(seen.Particles, 0) << "it played";
    EXPECT_GE(seen.OnScreen, seen.Particles * 9 / 10) << "on the screen";
    if (e.AtTheTube) {
        EXPECT_GE(seen.NearTube, seen.Particles * 9 / 10) << "by the tube";
    }
    EXPECT_GE(seen.MinSize, e.MinSize * 0.999f);
    EXPECT_LE(seen.MaxSize, e.MaxSize);
    EXPECT_LE(seen.MaxSpeed, e.MaxSpeed);
}

TEST(EffectsOnScreen, NormalCompletionStarsStreamersAndLoop) {
    BoardWorld world;
    world.Lay({0, R, R, R, 0, 0, R, B, 0, 0, G, B, B, G, G, G});
    world.Tap(world.P(1));
    world.Tap(world.P(0));
    ASSERT_TRUE(world.Engine.RunUntil([&] { return world.P(0)->status == PipeStatusEnum::Completed; }, 120, kDt));
    EffectWatch watch(world);
    watch.Watch(world.P(0), 0.25f);
    EXPECT_TRUE(CaptureBoard(world, "effect_stars.png"));
    watch.Watch(world.P(0), 0.6f);
    EXPECT_TRUE(CaptureBoard(world, "effect_streamers.png"));
    watch.Watch(world.P(0), 2.0f);
    EXPECT_TRUE(CaptureBoard(world, "effect_loop.png"));
    const Expect expects[] = {
        {"PipeComplete1_6", 0, 40, 800, true},   // gold stars out of the foot
        {"PipeComplete1_7", 0, 20, 400, true},   // white glints (they shrink away)
        {"PipeComplete2", 0, 340, 1, true},      // the soft flash over the middle, popping in
        {"PipeComplete3", 0, 65, 1, true},       // the stars that pop at the seven points
        {"PipeCompleteStreamersWithTrail", 12, 22, 900, true},
        {"Trail", 0, 11, 400, true},
        {"PipeComplete4", 0, 25, 80, true},      // sparkles rising inside the tube, for good
    };
    for (const Expect& e : expects)
        Check(watch, e);
}

TEST(EffectsOnScreen, SpecialCompletionFireStreamersAndLoop) {
    BoardWorld world;
    world.LaySpecial({0, 0, 0, R, 0, R, R, R, 0, G, G, G, 0, 0, 0, G}, {4, 4, 4, 4}, {-390, -130, 130, 390}, {0, 0, 0, 0});
    world.Tap(world.P(0));
    world.Tap(world.P(1));
    ASSERT_TRUE(world.Engine.RunUntil([&] { return world.P(1)->status == PipeStatusEnum::Completed; }, 120, kDt));
    EffectWatch watch(world);
    watch.Watch(world.P(1), 0.3f);
    EXPECT_TRUE(CaptureBoard(world, "effect_special_fire.png"));
    watch.Watch(world.P(1), 1.0f);
    EXPECT_TRUE(CaptureBoard(world, "effect_special_streamers.png"));
    watch.Watch(world.P(1), 1.0f);
    const Expect expects[] = {
        {"SpPipeCompleteFireStreamer4_1", 0, 30, 700, true},
        {"SpPipeCompleteFireStreamer4_2", 0, 30, 700, true},
        {"SpPipeCompleteStreamersWithTrail", 12, 22, 500, true},
        {"SpPipeCompleteLoop4", 0, 25, 80, true},
    };
    for (const Expect& e : expects)
        Check(watch, e);
}

TEST(EffectsOnScreen, WinStreamersRiseOverTheBoard) {
    BoardWorld world;
    world.Lay({0, R, R, R, 0, 0, 0, R});
    world.Tap(world.P(1));
    world.Tap(world.P(0));
    ASSERT_TRUE(world.Engine.RunUntil([&] { return eng::Tweens::IsTweening("checkWinAndGoOn"); }, 400, kDt));
    EffectWatch watch(world);
    watch.Watch(world.P(0), 0.5f);
    Seen early = watch.Of("LevelWinStreamers");
    watch.Watch(world.P(0), 0.5f);
    EXPECT_TRUE(CaptureBoard(world, "effect_win_streamers.png"));
    watch.Watch(world.P(0), 1.0f);
    const Seen& seen = watch.Of("LevelWinStreamers");
    ASSERT_GT(early.Particles, 0);
    EXPECT_GE(seen.OnScreen - early.OnScreen, (seen.Particles - early.Particles) * 8 / 10)
        << "once thrown up they fly over the screen";
    EXPECT_GE(seen.MinSize, 17.9f);
    EXPECT_LE(seen.MaxSize, 33.0f);
    EXPECT_LE(seen.MaxSpeed, 1800.0f);
}

} // namespace
} // namespace boardtest
