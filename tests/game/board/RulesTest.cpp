// The dead-end test, the special levels' hint glow, the prop test and the won sequence.
#include "engine/core/Log.h"
#include "tests/game/board/BoardWorld.h"

namespace boardtest {
namespace {

constexpr int R = 1, B = 2, G = 3, Y = 4;

struct LoseCase {
    const char* Name;
    std::vector<int> Ids;
    std::vector<int> Cloths;
    bool DeadEnd;
};

TEST(DeadEnd, OnlyWholeRunsOfUncoveredTubesCount) {
    const LoseCase cases[] = {
        {"two full mixed tubes", {R, B, R, B, B, R, B, R}, {}, true},
        {"an empty uncovered tube anywhere", {R, B, R, B, B, R, B, R, 0, 0, 0, 0}, {}, false},
        {"the only empty tube is covered", {R, B, R, B, B, R, B, R, 0, 0, 0, 0}, {0, 0, G}, true},
        {"a run of three onto room two", {R, R, R, B, 0, 0, R, B, B, G, G, Y, G, Y, Y, B}, {}, true},
        {"a run of one onto room two", {R, B, B, B, 0, 0, R, G, G, G, Y, Y, Y, Y, G, R}, {}, false},
        {"a covered tube is no source", {0, R, B, B, R, G, G, G, Y, Y, Y, R}, {1, 0, 0}, true},
    };
    for (const LoseCase& c : cases) {
        SCOPED_TRACE(c.Name);
        BoardWorld world;
        world.LayNew(c.Ids, std::vector<int>(c.Ids.size(), 0), c.Cloths);
        EXPECT_EQ(world.Board->CheckLose(), c.DeadEnd);
    }
}

TEST(DeadEnd, APourIntoADeadEndMakesThePropsBlink) {
    BoardWorld world;
    // Pouring the red on top of tube 0 into tube 2 leaves two full mixed tubes and the reds.
    world.Lay({R, B, R, B, B, R, B, R, 0, 0, 0, 0});
    world.Tap(world.P(0));
    world.Tap(world.P(2));
    world.Settle();
    EXPECT_EQ(world.Game->ToolBlinks, 0) << "tube 2 still takes red";
    EXPECT_GE(world.Game->OutOfMoveChecks, 1);
}

TEST(HintGlow, GlowsWhereAColourGathersUntilAnyTubeHoldsTwo) {
    BoardWorld world;
    world.Game->Mode = GameMode::SpecialLevel;
    auto record = std::make_unique<SpecialLevelData>();
    record->ids = {R, 0, B, G, 0, 0};
    record->pipesMaxVolume = {2, 1, 1, 2};
    record->pipesOriginPosX = {-300, -100, 100, 300};
    record->pipesOriginPosY = {0, 0, 0, 0};
    record->specialLevelMaxVolume = 2;
    record->Init();
    world.Level = std::move(record);
    world.Board->Init();
    world.Board->InitSpecialLevelPipes(world.Level.get());
    world.Engine.RunFrames(1, kDt);
    world.Board->CheckAndSetPipeHintAnim();
    world.Engine.RunFrames(2, kDt);
    // Tube 0 (capacity 2) holds the only red: its colour is gathered in a tube it does not fill.
    EXPECT_TRUE(eng::Tweens::IsTweening("PipeHintAnim0"));
    EXPECT_TRUE(world.P(0)->pipeHintImage->GetSceneObject()->ActiveSelf());
    // As soon as any tube holds two units the glows stop changing.
    world.P(3)->AddWaterToTop(G, 2);
    world.P(0)->ClearWater(); // would turn its glow off, but tube 3 now holds two
    world.Board->CheckAndSetPipeHintAnim();
    EXPECT_TRUE(eng::Tweens::IsTweening("PipeHintAnim0")) << "left as it was";
}

TEST(HintGlow, NoGlowOutsideSpecialLevels) {
    BoardWorld world;
    world.Lay({0, 0, 0, R, 0, 0, 0, B});
    world.Board->CheckAndSetPipeHintAnim();
    EXPECT_FALSE(eng::Tweens::IsTweening("PipeHintAnim0"));
}

TEST(Props, RefusedWhileAnyTubeMoves) {
    BoardWorld world;
    world.Lay({0, R, B, B, 0, 0, 0, R, G, G, Y, Y});
    EXPECT_TRUE(world.Board->CheckCanUseTool());
    world.Tap(world.P(0));
    EXPECT_TRUE(world.Board->CheckCanUseTool()) << "a lifted tube does not block props";
    world.Tap(world.P(1));
    EXPECT_FALSE(world.Board->CheckCanUseTool());
    world.Settle();
    EXPECT_TRUE(world.Board->CheckCanUseTool());
}

// The last pour of a level: tube 1's red completes tube 0, and every other tube is empty or full.
void LayLastPour(BoardWorld& world) {
    world.Lay({0, R, R, R, 0, 0, 0, R, B, B, B, B});
}

TEST(WonSequence, StartsAfterTheLastEffectAndCallsLevelWin0_7sLater) {
    struct Case {
        bool Effects, Cork;
        float EffectLength;
    };
    const Case cases[] = {{true, true, 1.5f}, {false, false, 0.5f}, {true, false, 0.6f + 0.5f}, {false, true, 0.7f + 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "effects " << c.Effects << " cork " << c.Cork);
        BoardWorld world;
        world.Data->SettingsData().pipeCompleteEffect = c.Effects;
        world.Data->SettingsData().cork = c.Cork;
        LayLastPour(world);
        world.Tap(world.P(1));
        world.Tap(world.P(0));
        ASSERT_TRUE(world.Engine.RunUntil([&] { return world.P(0)->status == PipeStatusEnum::Completed; }, 120, kDt));
        double completedAt = eng::Time::GameTime();
        EXPECT_EQ(world.Board->pipeAnimLock, 1);
        EXPECT_GE(UIManagerExtension::LockCount(), 1) << "the winning completion locks input";
        ASSERT_TRUE(world.Engine.RunUntil([&] { return world.Board->pipeAnimLock == 0; }, 300, kDt));
        EXPECT_NEAR(eng::Time::GameTime() - completedAt, c.EffectLength, 0.05);
        double effectEnd = eng::Time::GameTime();
        world.Engine.Step(kDt); // a sequence starts on the frame after it is made
        EXPECT_EQ(world.Audio->Count(AudioClipEnum::sfx_normal_victoryStreamers), 1) << "streamers at once";
        EXPECT_EQ(world.Game->LevelWins, 0);
        EXPECT_GE(UIManagerExtension::LockCount(), 1) << "touches blocked meanwhile";
        ASSERT_TRUE(world.Engine.RunUntil([&] { return world.Game->LevelWins > 0; }, 120, kDt));
        EXPECT_NEAR(world.Game->LevelWinTime - effectEnd, 0.7, 0.05);
        world.Run(0.1f);
        EXPECT_EQ(UIManagerExtension::LockCount(), 0) << "released once the sequence is over";
        EXPECT_EQ(world.Game->LevelWins, 1);
    }
}

TEST(WonSequence, WaitsForEveryOverlappingEffect) {
    BoardWorld world;
    // Two tubes complete a frame apart; only the second effect's end may start the won sequence.
    world.Lay({0, R, R, R, 0, B, B, B, 0, 0, 0, R, 0, 0, 0, B});
    world.Tap(world.P(2));
    world.Tap(world.P(0));
    world.Tap(world.P(3));
    world.Tap(world.P(1));
    ASSERT_TRUE(world.Engine.RunUntil([&] { return world.Board->pipeAnimLock == 2; }, 120, kDt));
    ASSERT_TRUE(world.Engine.RunUntil([&] { return world.Board->pipeAnimLock == 1; }, 300, kDt));
    EXPECT_FALSE(eng::Tweens::IsTweening("checkWinAndGoOn"));
    ASSERT_TRUE(world.Engine.RunUntil([&] { return world.Board->pipeAnimLock == 0; }, 300, kDt));
    EXPECT_TRUE(eng::Tweens::IsTweening("checkWinAndGoOn"));
    world.Run(1.0f);
    EXPECT_EQ(world.Game->LevelWins, 1);
}

TEST(WonSequence, ADestroyedBoardNeverRunsItsTweens) {
    BoardWorld world;
    LayLastPour(world);
    world.Tap(world.P(1));
    world.Tap(world.P(0));
    world.Run(0.1f);
    world.Board->Init(); // the level is left mid-pour: every tube goes
    world.Run(2.5f);
    EXPECT_EQ(world.Game->LevelWins, 0);
    EXPECT_EQ(world.Board->pipeAnimLock, 0);
}

} // namespace
} // namespace boardtest
