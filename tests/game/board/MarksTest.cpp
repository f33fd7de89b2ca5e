// Hidden units: reveal mode, new-level marks and the flags that move with a bottom pour.
#include "tests/game/board/BoardWorld.h"

namespace boardtest {
namespace {

// Checks which units are hidden and which marks are drawn, in reveal levels and in levels laid
// with their own mark flags. A test lays a board, changes it by taps or direct calls, and then
// reads two views of the same tube that count in opposite directions. Hidden lists existing units
// from the top down, while MarkAlpha counts slots from the bottom up. Mark flags are given slot by
// slot in the order of the colour ids.
constexpr int R = 1, B = 2, G = 3, Y = 4;

// Gives one entry per unit, top unit first. Empty slots have no entry, so a tube with three units
// yields three values and the length is checked along with the flags.
std::vector<bool> Hidden(Pipe* pipe) {
    std::vector<bool> out;
    for (const auto& h : pipe->Container)
        out.push_back(h->IsHidden());
    return out;
}

TEST(RevealMode, OnlyTheTopRunShowsAndWithTheTapTheBottomRun) {
    BoardWorld world;
    world.Board->RevealLevel = true;
    world.Lay({R, R, B, G, 0, 0, 0, 0, Y, Y, Y, G});
    // Gives the marks time to fade in; the alphas below are compared with exactly 1.
    world.Run(0.5f);
    Pipe* tube = world.P(0);
    EXPECT_EQ(Hidden(tube), (std::vector<bool>{false, false, true, true}));
    EXPECT_EQ(tube->MarkAlpha(0), 1.0f) << "green's mark";
    EXPECT_EQ(tube->MarkAlpha(1), 1.0f) << "blue's mark";
    EXPECT_EQ(tube->MarkAlpha(2), 0.0f);
    EXPECT_EQ(tube->MarkAlpha(3), 0.0f);
    world.Board->SetTapShow(true);
    // SetTapShow is followed by this refresh, which applies the new setting to the tubes. The
    // green at the bottom is then shown, and the blue between the two runs stays hidden.
    world.Board->UpdateAllRevealWater(false);
    world.Run(0.1f);
    EXPECT_EQ(Hidden(tube), (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(tube->MarkAlpha(0), 0.0f);
}

TEST(RevealMode, APartlyFilledTubeCountsItsMarksFromItsOwnUnits) {
    // Three units under one empty slot: the marks sit on the two lower units, and once they
    // have faded in those two stay grey while the top one shows.
    BoardWorld world;
    world.Board->RevealLevel = true;
    world.Lay({0, R, B, G, 0, 0, 0, 0, Y, Y, Y, G});
    world.Run(0.5f);
    Pipe* tube = world.P(0);
    // With three units, unit i from the top has mark 2 - i: green is entry 2 here and mark 0
    // below. Counting from four slots would put green's mark at 1, on the blue.
    EXPECT_EQ(Hidden(tube), (std::vector<bool>{false, true, true}));
    EXPECT_EQ(tube->MarkAlpha(0), 1.0f) << "green's mark";
    EXPECT_EQ(tube->MarkAlpha(1), 1.0f) << "blue's mark";
    EXPECT_EQ(tube->MarkAlpha(2), 0.0f) << "red shows";
    EXPECT_EQ(tube->MarkAlpha(3), 0.0f) << "the empty slot";
    world.Board->SetTapShow(true);
    world.Board->UpdateAllRevealWater(true);
    world.Run(0.5f);
    EXPECT_EQ(Hidden(tube), (std::vector<bool>{false, true, false})) << "the tap shows the bottom run";
    EXPECT_EQ(tube->MarkAlpha(0), 0.0f);
    EXPECT_EQ(tube->MarkAlpha(1), 1.0f);
}

TEST(RevealMode, APourRevealsTheSourcesNewTopAndLeavesTheTargetShown) {
    BoardWorld world;
    world.Board->RevealLevel = true;
    world.Lay({R, B, B, G, 0, 0, 0, 0, Y, Y, Y, G});
    world.Tap(world.P(0));
    world.Tap(world.P(1));
    world.Settle();
    world.Run(0.3f);
    // The red has gone to the empty tube, leaving blue, blue, green. Both blues belong to the new
    // top run, so both are shown at once.
    EXPECT_EQ(Hidden(world.P(0)), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(Hidden(world.P(1)), (std::vector<bool>{false}));
}

TEST(RevealMode, OffOutsideRevealLevelsForPlainTubes) {
    BoardWorld world;
    world.Board->RevealLevel = false;
    world.Lay({R, B, B, G, 0, 0, 0, 0});
    EXPECT_EQ(Hidden(world.P(0)), (std::vector<bool>{false, false, false, false}));
}

TEST(NewLevelMarks, AUnitOnceOnTopStaysRevealed) {
    BoardWorld world;
    world.Board->RevealLevel = false;
    // Tube 0 from the top: red, blue (hidden), green (hidden).
    world.LayNew({0, R, B, G, 0, 0, 0, 0, 0, 0, 0, R, Y, Y, Y, Y}, {0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    Pipe* tube = world.P(0);
    EXPECT_EQ(Hidden(tube), (std::vector<bool>{false, true, true}));
    EXPECT_EQ(tube->MarkAlpha(0), 1.0f);
    EXPECT_EQ(tube->MarkAlpha(1), 1.0f);
    EXPECT_EQ(tube->MarkAlpha(2), 0.0f);
    world.Tap(tube);
    world.Tap(world.P(2)); // the red leaves: blue is on top and revealed for good
    world.Settle();
    EXPECT_EQ(Hidden(tube), (std::vector<bool>{false, true}));
    world.Tap(world.P(2));
    world.Tap(world.P(1)); // the two reds go elsewhere; pour one red back onto the blue later
    world.Settle();
    // Puts the red on directly, without a pour, so the marks have to be refreshed by hand. Blue
    // was flagged hidden at the start, and its first entry after the red must still read false.
    tube->AddWaterToTop(R, 1);
    tube->UpdateNewPipeMark(false);
    EXPECT_EQ(Hidden(tube), (std::vector<bool>{false, false, true})) << "the revealed blue stays visible beneath";
}

TEST(NewLevelMarks, ForceMarkOnHidesTheTopUntilSelected) {
    BoardWorld world;
    world.Board->RevealLevel = false;
    // All flags are 0, so the last argument alone is what hides the three units.
    world.LayNew({0, R, B, G, 0, 0, 0, 0, Y, Y, Y, R}, std::vector<int>(12, 0), {}, true);
    Pipe* tube = world.P(0);
    EXPECT_EQ(Hidden(tube), (std::vector<bool>{true, true, true}));
    world.Tap(tube);
    EXPECT_EQ(Hidden(tube), (std::vector<bool>{false, true, true})) << "selection shows the top";
    EXPECT_EQ(tube->MarkAlpha(2), 0.0f);
    world.Tap(tube);
    EXPECT_EQ(Hidden(tube), (std::vector<bool>{true, true, true})) << "cancelling hides it again";
}

TEST(NewLevelMarks, ACompletedTubeShowsNoMarksAndSpecialLevelsNone) {
    BoardWorld world;
    world.Board->RevealLevel = false;
    world.LayNew({R, R, R, R, 0, 0, 0, 0}, {0, 1, 1, 1, 0, 0, 0, 0});
    EXPECT_EQ(world.P(0)->status, PipeStatusEnum::Completed);
    // Recomputing the marks must not bring them back: three of the four units carry a flag, and
    // being completed outweighs it.
    world.P(0)->UpdateNewPipeMark(false);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(world.P(0)->MarkAlpha(k), 0.0f);
    EXPECT_EQ(Hidden(world.P(0)), (std::vector<bool>{false, false, false, false}));

    // The mode is set before the next board is laid. The lowest blue is flagged and would have
    // mark 0, which must stay at zero alpha here.
    world.Game->Mode = GameMode::SpecialLevel;
    world.LayNew({0, R, B, B, 0, 0, 0, 0}, {0, 0, 1, 1, 0, 0, 0, 0});
    world.P(0)->UpdateNewPipeMark(false);
    EXPECT_EQ(world.P(0)->MarkAlpha(0), 0.0f);
}

TEST(NewLevelMarks, ABottomPourShiftsTheFlags) {
    BoardWorld world;
    world.LayNew({R, B, B, G, 0, 0, 0, 0}, std::vector<int>(8, 0));
    Pipe* tube = world.P(0);
    tube->tempMarkData = std::vector<bool>{false, true, true, false};
    // The flags run from top to bottom, so removing two at the bottom drops the last two, moves
    // the rest towards the end and fills the front with false: {0,1,1,0} becomes {0,0,0,1}.
    tube->RemoveBottomMarkData(2);
    EXPECT_EQ(*tube->tempMarkData, (std::vector<bool>{false, false, false, true}));
    tube->RemoveBottomMarkData(0);
    tube->RemoveBottomMarkData(9);
    EXPECT_EQ(*tube->tempMarkData, (std::vector<bool>{false, false, false, true})) << "out-of-range shifts do nothing";
    // The opposite shift: flags move one place towards the top and the new bottom slot starts as
    // not hidden.
    tube->AddBottomMarkData(1);
    EXPECT_EQ(*tube->tempMarkData, (std::vector<bool>{false, false, true, false}));
}

} // namespace
} // namespace boardtest
