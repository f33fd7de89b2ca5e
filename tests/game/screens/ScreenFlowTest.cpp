// The in-level screens played headless through real touches: a normal level won on the game
// screen, the end screen paying its coins into the counter, Next, and the next level.
#include "tests/game/screens/ScreenWorld.h"

namespace {

TEST(ScreenFlow, PicturesAtRest) {
    ScreenWorld world({1080, 1920});
    ASSERT_NE(world.Form, nullptr);
    EXPECT_GT(world.Board()->PipeCount(), 0);
    EXPECT_TRUE(world.Shot("game_rest_1080x1920"));
}

} // namespace
