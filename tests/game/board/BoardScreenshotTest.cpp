// Pictures of the board drawn offscreen: at rest, a tube tilted mid-pour with its stream, and a
// completed tube under its cap. Written next to the build's resource folder, never to git.
#include <filesystem>

#include "engine/backend/sdl2/Screenshot.h"
#include "engine/render/DrawList.h"
#include "engine/ui/UIRenderer.h"
#include "tests/game/board/BoardWorld.h"

namespace boardtest {
namespace {

constexpr int R = 1, B = 2, G = 3, Y = 4, P = 5, C = 6;

std::filesystem::path Shot(const std::string& name) {
    std::filesystem::path folder = vw::test::AssetBuildDir().parent_path() / "screenshots";
    std::filesystem::create_directories(folder);
    return folder / name;
}

bool Capture(BoardWorld& world, const std::string& name) {
    eng::DrawList list;
    eng::UIRenderer renderer;
    renderer.Build(world.Scene(), list);
    return eng::Screenshot::Capture(list, 1080, 1920, Shot(name).string(), eng::Color(0.16f, 0.2f, 0.32f, 1));
}

TEST(BoardPictures, AtRestMidPourAndCompleted) {
    BoardWorld world;
    world.Lay({R, B, G, Y, B, R, Y, G, G, Y, R, B, Y, G, B, R, P, P, P, C, P, C, C, C, 0, 0, 0, 0});
    EXPECT_TRUE(Capture(world, "board_at_rest.png"));

    // Tube 4 pours its three units of colour 5 into the empty tube; tube 5's one more completes it.
    world.Tap(world.P(4));
    world.Tap(world.P(6));
    world.Run(0.35f);
    EXPECT_EQ(world.P(4)->status, PipeStatusEnum::Pouring);
    EXPECT_TRUE(Capture(world, "board_mid_pour.png"));

    world.Settle();
    world.Tap(world.P(5));
    world.Tap(world.P(6));
    world.Settle();
    world.Run(0.5f);
    EXPECT_EQ(world.P(6)->status, PipeStatusEnum::Completed);
    EXPECT_TRUE(Capture(world, "board_completed.png"));
}

TEST(BoardPictures, ASteepPourOfTheLastUnit) {
    BoardWorld world;
    world.Lay({0, 0, 0, R, 0, 0, 0, 0, B, B, G, G, 0, Y, Y, Y});
    world.Tap(world.P(0));
    world.Tap(world.P(1));
    world.Run(0.3f);
    EXPECT_EQ(world.P(0)->status, PipeStatusEnum::Pouring);
    EXPECT_TRUE(Capture(world, "board_mid_pour_steep.png"));
}

} // namespace
} // namespace boardtest
