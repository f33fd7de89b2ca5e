// Shipped side levels played on the real board by touches, each hint pour by pour to the won
// sequence, and pictures of special levels and a challenge scene laid out on the board
// (written next to the build's resource folder, never to git).
#include <filesystem>

#include "engine/backend/sdl2/Screenshot.h"
#include "engine/render/DrawList.h"
#include "engine/ui/UIRenderer.h"
#include "game/Manager/FileLevelTextSource.h"
#include "tests/game/board/BoardWorld.h"
#include "tools/levelpack/SideLevelPacker.h"

namespace boardtest {
namespace {

// The mode must fit what read loads, because LayCurrent picks the tube layout from the mode and
// not from the level's type. The result of read is tested as a success flag.
struct SideLine {
    const char* name;
    GameMode mode;
    std::function<LevelReadResult(DataManager&)> read;
};

// Lays the level the data service holds now, as the level start of its mode would.
void LayCurrent(BoardWorld& world, GameMode mode) {
    world.Game->Mode = mode;
    world.Board->RevealLevel = false;
    world.Board->Init();
    LevelData& level = world.Data->LevelData();
    // Bonus levels are laid as special levels are, from the level's own tube data. New and
    // challenge levels take the ordinary layout.
    if (mode == GameMode::SpecialLevel || mode == GameMode::BonusLevel)
        world.Board->InitSpecialLevelPipes(&level);
    else
        world.Board->InitNewPipe(level);
    world.Engine.RunFrames(1, kDt);
}

// The folder is a sibling of the asset build folder, so assets in build/x give pictures in
// build/screenshots. It is created on first use, and a folder that is already there is left as it
// is.
std::filesystem::path Shot(const std::string& name) {
    std::filesystem::path folder = vw::test::AssetBuildDir().parent_path() / "screenshots";
    std::filesystem::create_directories(folder);
    return folder / name;
}

// The first special line of a kind, or with a tube of a kind.
int FirstSpecial(DataManager& data, const std::function<bool(const SpecialLevelData&)>& wanted) {
    // Each try loads its level into the data service, so the service holds the last level tried
    // afterwards. The read has to succeed before the cast, since a cast to a reference throws when
    // the held level is of another type.
    for (int n = 1; n <= 169; ++n)
        if (data.ReadSpecialLevel(n) && wanted(dynamic_cast<SpecialLevelData&>(data.LevelData())))
            return n;
    // When no level matches, the case falls back to level 1, so the table keeps its length and its
    // indices.
    return 1;
}

// The parameter is an index into the table returned by Lines, not a level number.
class SideLevelOnTheBoard : public ::testing::TestWithParam<int> {};

// Builds the whole table anew on each call, with a data service of its own for the scans. The
// entries capture level numbers by value and get the service to read from as an argument, so they
// stay usable after the local service and its folder are gone. The folder is declared before the
// service and so is removed after it.
std::vector<SideLine> Lines() {
    DataManagerSettings settings;
    vw::test::TempDir folder;
    settings.SaveFolder = folder.Path();
    DataManager data(settings, std::make_shared<FileLevelTextSource>(vw::test::AssetBuildDir()));
    auto type = [&](SpecialLevelType t) {
        return FirstSpecial(data, [t](const SpecialLevelData& l) { return l.specialLevelType == t; });
    };
    const int timed = type(SpecialLevelType::TimeLimit), counted = type(SpecialLevelType::MoveLimit),
              tap = type(SpecialLevelType::TapLevel);
    const int tapTube = FirstSpecial(data, [](const SpecialLevelData& l) {
        return std::count(l.pipesProperty.begin(), l.pipesProperty.end(), PipeProperty::TapPipe) > 0;
    });
    // A level has a filled extra tube when it lists more ids than its own tubes have slots: tubes
    // of 4, 4 and 6 give 14 slots, so 18 ids leave 4 for the extra tube.
    const int prefilled = FirstSpecial(data, [](const SpecialLevelData& l) {
        int slots = 0;
        for (int c : l.pipesMaxVolume)
            slots += c;
        return static_cast<int>(l.ids.size()) > slots;
    });
    auto special = [](int n) { return [n](DataManager& d) { return d.ReadSpecialLevel(n); }; };
    return {
        {"special, plain", GameMode::SpecialLevel, special(1)},
        {"special, time limit", GameMode::SpecialLevel, special(timed)},
        {"special, move limit", GameMode::SpecialLevel, special(counted)},
        {"special, tap level", GameMode::SpecialLevel, special(tap)},
        {"special, tap tubes", GameMode::SpecialLevel, special(tapTube)},
        {"special, pre-filled extra tube", GameMode::SpecialLevel, special(prefilled)},
        {"bonus, first half", GameMode::BonusLevel, [](DataManager& d) { return d.ReadBonusLevel(1); }},
        {"bonus, second half", GameMode::BonusLevel, [](DataManager& d) { return d.ReadBonusLevel(14); }},
        // Set A's first covered level with hidden units, and its first with marks forced on.
        {"new A, hidden and covered", GameMode::NewLevel, [](DataManager& d) { return d.ReadNewLevelA(17); }},
        {"new A, marks forced on", GameMode::NewLevel, [](DataManager& d) { return d.ReadNewLevelA(60); }},
        {"new B, covered", GameMode::NewLevel, [](DataManager& d) { return d.ReadNewLevelB(61); }},
        {"challenge 6, scene 2", GameMode::ChallengeLevel,
         [](DataManager& d) {
             // A scene is read from a challenge level that is already loaded, so a failed first
             // read is returned at once and the scene is not tried.
             LevelReadResult r = d.ReadChallengeLevel(6);
             return r ? d.ReadChallengeLevelScene(2) : r;
         }},
    };
}

TEST_P(SideLevelOnTheBoard, ItsHintWinsThroughTouches) {
    const SideLine line = Lines()[static_cast<size_t>(GetParam())];
    SCOPED_TRACE(line.name);
    BoardWorld world(std::make_shared<FileLevelTextSource>(vw::test::AssetBuildDir()));
    ASSERT_TRUE(line.read(*world.Data));
    LayCurrent(world, line.mode);
    // A reference into the data service: nothing may load another level while the moves are
    // played.
    const LevelData& level = world.Data->LevelData();
    // A board that counted as won before the first move would let the last check pass without a
    // single pour proving anything.
    ASSERT_FALSE(world.Board->CheckWin());
    // The path is a flat list of pairs, source then target, with tubes counted from 1. The path 1,
    // 3, 2, 3 means tube 1 into 3, then tube 2 into 3, and the board is asked for tubes 0, 2, 1
    // and 2.
    for (size_t m = 0; m + 1 < level.hintPath.size(); m += 2) {
        SCOPED_TRACE(::testing::Message() << "move " << m / 2 + 1);
        Pipe* from = world.P(level.hintPath[m] - 1);
        Pipe* to = world.P(level.hintPath[m + 1] - 1);
        ASSERT_TRUE(from && to);
        // A cloth keeps its tube until it has dissolved.
        ASSERT_TRUE(world.Engine.RunUntil(
            [&] { return world.Board->CheckCanUseTool() && UIManagerExtension::LockCount() == 0 && from->ClothType == 0 && to->ClothType == 0; },
            600, kDt));
        world.Run(2.0f);
        // The count is taken before both taps. Selecting the source must add nothing and the tap
        // on the target exactly one move, so a refused pour fails here, at its own move number,
        // and not at the end.
        const size_t before = world.Game->Moves.size();
        world.Tap(from);
        ASSERT_EQ(from->status, PipeStatusEnum::Selected);
        world.Tap(to);
        ASSERT_EQ(world.Game->Moves.size(), before + 1) << "the touch started the pour";
    }
    // The last pour is still running when the loop ends, so the board has to come to rest before
    // the win is judged.
    ASSERT_TRUE(world.Engine.RunUntil([&] { return world.Board->CheckCanUseTool() && world.Board->pipeAnimLock == 0; }, 600, kDt));
    world.Run(1.0f);
    // Either sign is enough: a win the game has already counted, or a board that still stands in
    // its won state.
    EXPECT_TRUE(world.Game->LevelWins > 0 || world.Board->CheckWin()) << "every tube completed or empty";
}

// The end of the range is left out, giving indices 0 to 11 for the twelve entries of Lines. An
// entry added there is played only when this end grows too, and an end beyond the table would
// index past it.
INSTANTIATE_TEST_SUITE_P(Side, SideLevelOnTheBoard, ::testing::Range(0, 12));

bool Capture(BoardWorld& world, const std::string& name, int width, int height) {
    eng::DrawList list;
    eng::UIRenderer renderer;
    renderer.Build(world.Scene(), list);
    return eng::Screenshot::Capture(list, width, height, Shot(name).string(), eng::Color(0.16f, 0.2f, 0.32f, 1));
}

// Nothing is compared with a stored picture. The test proves that each level loads, lays out and
// can be saved as an image; the look is left to whoever opens the files.
TEST(SideLevelPictures, SpecialShapesAndAChallengeSceneOnTheBoard) {
    struct Screen {
        const char* name;
        int width, height;
    };
    for (Screen screen : {Screen{"9x16", 1080, 1920}, Screen{"3x4", 1440, 1920}, Screen{"9x21", 1080, 2520}}) {
        eng::Camera::SetScreenSize({static_cast<float>(screen.width), static_cast<float>(screen.height)});
        for (int n : {2, 19, 44, 77, 121, 167}) {
            BoardWorld world(std::make_shared<FileLevelTextSource>(vw::test::AssetBuildDir()));
            // Set again once the world exists and before the level is laid, so that the layout
            // uses this screen's size whatever the world's construction did to it.
            eng::Camera::SetScreenSize({static_cast<float>(screen.width), static_cast<float>(screen.height)});
            ASSERT_TRUE(world.Data->ReadSpecialLevel(n));
            LayCurrent(world, GameMode::SpecialLevel);
            world.Run(0.5f);
            EXPECT_TRUE(Capture(world, "special_" + std::to_string(n) + "_" + screen.name + ".png", screen.width, screen.height));
        }
        BoardWorld world(std::make_shared<FileLevelTextSource>(vw::test::AssetBuildDir()));
        eng::Camera::SetScreenSize({static_cast<float>(screen.width), static_cast<float>(screen.height)});
        ASSERT_TRUE(world.Data->ReadChallengeLevel(9));
        ASSERT_TRUE(world.Data->ReadChallengeLevelScene(2));
        LayCurrent(world, GameMode::ChallengeLevel);
        world.Run(0.5f);
        EXPECT_TRUE(Capture(world, std::string("challenge_9_2_") + screen.name + ".png", screen.width, screen.height));
    }
    // The screen size is static and outlives this test, so tests that run later in the same
    // process would otherwise get the 9x21 size.
    eng::Camera::SetScreenSize({1080, 1920});
}

} // namespace
} // namespace boardtest
