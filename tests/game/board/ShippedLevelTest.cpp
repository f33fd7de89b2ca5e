// Shipped levels played to a win by their stored solutions, through real touches on the tubes,
// frame by frame; then the won sequence hands the level to the game service.
#include "game/Manager/FileLevelTextSource.h"
#include "tests/game/board/BoardWorld.h"

namespace boardtest {
namespace {

// Each value is a shipped level number. The test lays that level out on a board, replays its
// stored hint path as pairs of touches, waits for the pours to finish and then follows the win up
// to the game service's call. Waits are counted in frames, so a board that never comes to rest
// fails the test instead of hanging it.
class ShippedLevel : public ::testing::TestWithParam<int> {};

TEST_P(ShippedLevel, ItsHintPathWinsThroughTouches) {
    BoardWorld world(std::make_shared<FileLevelTextSource>(vw::test::AssetBuildDir()));
    world.Board->RevealLevel = false;
    ASSERT_TRUE(world.Data->ReadLevel(GetParam())) << "level " << GetParam();
    LevelData& level = world.Data->LevelData();
    ASSERT_FALSE(level.hintPath.empty());
    world.Board->Init();
    world.Board->InitNewPipe(level);
    world.Engine.RunFrames(1, kDt);
    ASSERT_FALSE(world.Board->CheckWin());

    // The path is a flat list of from/to pairs with tubes numbered from 1: a path starting 3, 5
    // pours tube index 2 into index 4 as move 1.
    for (size_t m = 0; m + 1 < level.hintPath.size(); m += 2) {
        SCOPED_TRACE(::testing::Message() << "move " << m / 2 + 1);
        Pipe* from = world.P(level.hintPath[m] - 1);
        Pipe* to = world.P(level.hintPath[m + 1] - 1);
        ASSERT_TRUE(from && to);
        ASSERT_TRUE(world.Engine.RunUntil([&] { return world.Board->CheckCanUseTool() && UIManagerExtension::LockCount() == 0; }, 400, kDt));
        size_t before = world.Game->Moves.size();
        world.Tap(from);
        ASSERT_EQ(from->status, PipeStatusEnum::Selected);
        world.Tap(to);
        ASSERT_EQ(world.Game->Moves.size(), before + 1) << "the touch started the pour";
    }
    // No lock check here, unlike before each move: the winning completion holds the screen lock,
    // so waiting for a count of 0 would miss the state checked next.
    ASSERT_TRUE(world.Engine.RunUntil([&] { return world.Board->CheckCanUseTool(); }, 400, kDt));
    EXPECT_TRUE(world.Board->CheckWin()) << "every tube completed or empty";
    EXPECT_GE(UIManagerExtension::LockCount(), 1) << "the winning completion locks the screen";
    ASSERT_TRUE(world.Engine.RunUntil([&] { return world.Board->pipeAnimLock == 0; }, 400, kDt));
    double effectEnd = eng::Time::GameTime();
    ASSERT_TRUE(world.Engine.RunUntil([&] { return world.Game->LevelWins > 0; }, 200, kDt));
    EXPECT_NEAR(world.Game->LevelWinTime - effectEnd, 0.7, 0.05);
    EXPECT_EQ(world.Audio->Count(AudioClipEnum::sfx_normal_victoryStreamers), 1);
    EXPECT_TRUE(world.Board->pipeParticles.empty()) << "the won sequence removes the glows";
    // Running on shows that the win is reported once only and that its lock is released.
    world.Run(0.5f);
    EXPECT_EQ(world.Game->LevelWins, 1);
    EXPECT_EQ(UIManagerExtension::LockCount(), 0);
    EXPECT_EQ(world.Game->Moves.size(), level.hintPath.size() / 2);
}

INSTANTIATE_TEST_SUITE_P(Board, ShippedLevel, ::testing::Values(1, 2, 7, 30));

} // namespace
} // namespace boardtest
