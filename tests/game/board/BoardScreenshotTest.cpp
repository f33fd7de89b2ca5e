// Pictures of the board drawn offscreen: at rest, a tube tilted mid-pour with its stream, a steep
// pour of the last unit, and a completed tube under its cap.
#include "tests/game/board/BoardPicture.h"

namespace boardtest {
namespace {

constexpr int R = 1, B = 2, G = 3, Y = 4, P = 5, C = 6;

TEST(BoardPictures, AtRestMidPourAndCompleted) {
    BoardWorld world;
    world.Lay({R, B, G, Y, B, R, Y, G, G, Y, R, B, Y, G, B, R, P, P, P, C, P, C, C, C, 0, 0, 0, 0});
    EXPECT_TRUE(CaptureBoard(world, "board_at_rest.png"));

    // Tube 4 pours its three units of colour 5 into the empty tube; tube 5's one more completes it.
    world.Tap(world.P(4));
    world.Tap(world.P(6));
    world.Run(0.35f);
    EXPECT_EQ(world.P(4)->status, PipeStatusEnum::Pouring);
    EXPECT_TRUE(CaptureBoard(world, "board_mid_pour.png"));

    world.Settle();
    world.Tap(world.P(5));
    world.Tap(world.P(6));
    world.Settle();
    world.Run(0.5f);
    EXPECT_EQ(world.P(6)->status, PipeStatusEnum::Completed);
    EXPECT_TRUE(CaptureBoard(world, "board_completed.png"));
}

TEST(BoardPictures, ASteepPourOfTheLastUnit) {
    BoardWorld world;
    world.Lay({0, 0, 0, R, 0, 0, 0, 0, B, B, G, G, 0, Y, Y, Y});
    world.Tap(world.P(0));
    world.Tap(world.P(1));
    world.Run(0.3f);
    EXPECT_EQ(world.P(0)->status, PipeStatusEnum::Pouring);
    EXPECT_TRUE(CaptureBoard(world, "board_mid_pour_steep.png"));
}

} // namespace
} // namespace boardtest
