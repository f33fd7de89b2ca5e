// The game binary's own board: a won level moves the player on and starts the next one.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/backend/sdl2/SdlImageIO.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Camera.h"
#include "game/InGame/BoardHost.h"
#include "game/Manager/PipeManager.h"
#include "game/Service/IDataService.h"
#include "game/Service/MainServiceLocator.h"
#include "game/ParticleControl/ParticleManager.h"
#include "tests/support/TestSupport.h"

namespace {

// Plays level 1 to a win by following its own hint, then expects the host to have moved on to
// level 2.
TEST(BoardHost, AWonLevelStartsTheNextAndIsSaved) {
    vw::test::TempDir save;
    eng::Resources::SetRoot(vw::test::AssetBuildDir());
    eng::Camera::SetScreenSize({540, 960});
    ParticleManager::ResetForTests();
    eng::Engine engine;
    eng::SdlImageIO::Install();
    {
        // The inner block destroys the host while the engine still exists, and before the locator
        // steps and the particle player are reset below.
        BoardHost host;
        ASSERT_TRUE(host.Start(vw::test::AssetBuildDir(), save.Path(), 1));
        engine.RunFrames(2);
        LevelData& level = MainServiceLocator::I().GetService<IDataService>()->LevelData();
        std::vector<int> path = level.hintPath;
        ASSERT_FALSE(path.empty());
        PipeManager* board = host.Board();
        // The hint is a flat list of moves, source then target, with tubes counted from one. A
        // path starting 3, 1 touches tube 2, then tube 0. A leftover single entry at the end is
        // ignored.
        for (size_t m = 0; m + 1 < path.size(); m += 2) {
            // Each move waits until the board accepts input again, for 300 frames at most.
            ASSERT_TRUE(engine.RunUntil([&] { return board->CheckCanUseTool(); }, 300));
            board->PipeAt(path[m] - 1)->OnPointerDown();
            board->PipeAt(path[m + 1] - 1)->OnPointerDown();
        }
        ASSERT_TRUE(engine.RunUntil([&] { return host.CurrentLevel() == 2; }, 600));
        EXPECT_EQ(MainServiceLocator::I().GetService<IDataService>()->UserData().Level, 2);
        EXPECT_FALSE(board->CheckWin()) << "a fresh level is on the board";
        EXPECT_GT(board->PipeCount(), 0);
    }
    MainServiceLocator::ResetSteps();
    ParticleManager::ResetForTests();
}

} // namespace
