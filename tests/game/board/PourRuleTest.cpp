// Whether the lifted tube may pour into a touched one, and how many units move.
#include "tests/game/board/BoardWorld.h"

namespace boardtest {
namespace {

constexpr int R = 1, B = 2, G = 3, Y = 4;

struct PourCase {
    const char* Name;
    std::vector<int> Ids; // tube 0 pours into tube 1
    bool TapProp;
    bool CanPour;
    int Count;
};

TEST(PourRule, WhatMayPourAndHowMuchMoves) {
    const PourCase cases[] = {
        {"run of two onto its colour", {R, R, B, 0, R, 0, 0, 0}, false, true, 2},
        {"partial fit moves what fits", {R, R, B, 0, R, G, Y, 0}, false, true, 1},
        {"empty target takes the whole run", {R, R, B, 0, 0, 0, 0, 0}, false, true, 2},
        {"other colour on top is refused", {R, R, B, 0, B, 0, 0, 0}, false, false, 0},
        {"full target is refused", {R, 0, 0, 0, R, G, Y, B}, false, false, 0},
        {"tap prop pours the bottom run", {R, R, B, 0, B, 0, 0, 0}, true, true, 1},
        {"tap prop refuses the top colour", {R, R, B, 0, R, 0, 0, 0}, true, false, 0},
    };
    for (const PourCase& c : cases) {
        SCOPED_TRACE(c.Name);
        BoardWorld world;
        // Pad to two tubes of four: the ids name the top first with gaps as 0 on top.
        std::vector<int> ids;
        for (int t = 0; t < 2; ++t) {
            std::vector<int> tube(c.Ids.begin() + 4 * t, c.Ids.begin() + 4 * t + 4);
            std::vector<int> units;
            for (int id : tube)
                if (id)
                    units.push_back(id);
            std::vector<int> slots(4 - units.size(), 0);
            slots.insert(slots.end(), units.begin(), units.end());
            ids.insert(ids.end(), slots.begin(), slots.end());
        }
        ids.insert(ids.end(), {G, G, Y, Y}); // a third tube keeps the board unsolved
        world.Lay(ids);
        world.Board->SetTapShow(c.TapProp);
        world.Board->SelectedPipe = world.P(0);
        world.Board->TargetPipe = world.P(1);
        EXPECT_EQ(world.Board->CheckCanPour(world.P(0), world.P(1)), c.CanPour);
        if (c.CanPour) {
            EXPECT_EQ(world.Board->GetPourCount(), c.Count);
        }
    }
}

TEST(PourRule, TapPropIsUsedUpByThePour) {
    BoardWorld world;
    world.Lay({0, R, R, B, 0, 0, 0, B, G, G, Y, Y});
    world.Board->SetTapShow(true);
    world.Tap(world.P(0));
    world.Tap(world.P(1));
    ASSERT_EQ(world.Game->Moves.size(), 1u);
    EXPECT_EQ(world.Game->Moves[0].count, 1);
    EXPECT_TRUE(world.Game->Moves[0].tap);
    EXPECT_FALSE(world.Board->TapShow());
    EXPECT_EQ(world.UI->TapBtnUpdates, 1);
    world.Settle();
    EXPECT_EQ(world.P(1)->Types(), (std::vector<int>{B, B}));
    EXPECT_EQ(world.P(0)->Types(), (std::vector<int>{R, R}));
}

TEST(PourRule, TapHintsShowWhereTheBottomRunMayGo) {
    // Tube 0 holds blue over red: with the tap on, its red bottom decides where it may pour.
    BoardWorld world;
    world.Lay({0, 0, B, R, 0, 0, 0, R, 0, 0, 0, B, 0, 0, 0, 0, G, G, G, G});
    world.Tap(world.P(0));
    for (Pipe* p : {world.P(1), world.P(2), world.P(3)})
        EXPECT_FALSE(p->check->ActiveSelf() || p->cross->ActiveSelf()) << "no hints without the tap";
    world.Tap(world.P(0));
    world.Board->SetTapShow(true);
    world.Tap(world.P(0));
    struct Hint {
        int Tube;
        bool Check, Cross;
    };
    for (const Hint& h : {Hint{0, false, false}, Hint{1, true, false}, Hint{2, false, true}, Hint{3, true, false},
                          Hint{4, false, true}}) {
        EXPECT_EQ(world.P(h.Tube)->check->ActiveSelf(), h.Check) << "tube " << h.Tube;
        EXPECT_EQ(world.P(h.Tube)->cross->ActiveSelf(), h.Cross) << "tube " << h.Tube;
    }
    world.Tap(world.P(0));
    for (int id : {1, 2, 3, 4})
        EXPECT_FALSE(world.P(id)->check->ActiveSelf() || world.P(id)->cross->ActiveSelf()) << "cancelled, hints gone";
}

TEST(PourRule, TapKindsPourFromTheBottomWithoutTheProp) {
    struct Case {
        PipeProperty Kind;
        bool FromBottom;
    };
    for (const Case& c : {Case{PipeProperty::Default, false}, Case{PipeProperty::TapPipe, true},
                          Case{PipeProperty::HidePipe, false}, Case{PipeProperty::HideWithTapPipe, true}}) {
        SCOPED_TRACE(static_cast<int>(c.Kind));
        BoardWorld world;
        world.Lay({0, 0, B, R, 0, 0, 0, 0, G, G, G, G});
        world.P(0)->pipeProperty = c.Kind;
        world.Tap(world.P(0));
        world.Tap(world.P(1));
        ASSERT_EQ(world.Game->Moves.size(), 1u);
        EXPECT_EQ(world.Game->Moves[0].tap, c.FromBottom);
        world.Settle();
        EXPECT_EQ(world.P(1)->Types(), (std::vector<int>{c.FromBottom ? R : B}));
        EXPECT_EQ(world.P(0)->Types(), (std::vector<int>{c.FromBottom ? B : R}));
        EXPECT_EQ(world.P(0)->tap->ActiveSelf(), c.FromBottom) << "a tap kind keeps its tap on show";
    }
}

TEST(PourRule, HiddenUnitCutsTheTopRun) {
    BoardWorld world;
    // Tube 0: red, red (hidden), blue, blue; only the top red may move.
    world.LayNew({R, R, B, B, 0, 0, 0, R, G, G, Y, Y}, {0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0});
    world.Board->SelectedPipe = world.P(0);
    world.Board->TargetPipe = world.P(1);
    EXPECT_EQ(world.Board->GetPourCount(), 1);
}

TEST(PourRule, HiddenUnitCutsTheBottomRunOfATapPour) {
    BoardWorld world;
    // Tube 0 from the top: green, blue (hidden), blue; with the tap only the bottom blue moves.
    world.LayNew({0, G, B, B, 0, 0, 0, B, G, Y, Y, Y}, {0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    world.Board->SetTapShow(true);
    world.Board->SelectedPipe = world.P(0);
    world.Board->TargetPipe = world.P(1);
    EXPECT_EQ(world.Board->GetPourCount(), 1);
}

TEST(PourRule, APourOfNothingIsRefused) {
    BoardWorld world;
    // Flags not yet refreshed after the top came back hidden: the top run is cut to nothing.
    world.LayNew({R, B, B, G, 0, 0, 0, R, G, G, Y, Y}, {0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0});
    world.Tap(world.P(0));
    world.P(0)->tempMarkData = std::vector<bool>{true, true, true, true};
    ASSERT_EQ(world.P(0)->status, PipeStatusEnum::Selected);
    world.Tap(world.P(1));
    EXPECT_TRUE(world.Game->Moves.empty()) << "no move pushed";
    EXPECT_EQ(world.P(0)->status, PipeStatusEnum::Normal) << "the lifted tube goes back";
    EXPECT_EQ(world.P(0)->GetTotalCount(), 4);
    EXPECT_FALSE(world.Board->SelectedPipe.Get());
}

TEST(PourRule, APourerStillFlyingCountsAsLanded) {
    BoardWorld world;
    // Tube 0 sends two reds into the empty tube 2, which then has room 2 for tube 1's red.
    world.Lay({0, 0, R, R, 0, 0, R, B, 0, 0, 0, 0, G, G, Y, Y});
    Pipe* target = world.P(2);
    world.Tap(world.P(0));
    world.Tap(target);
    ASSERT_EQ(world.P(0)->status, PipeStatusEnum::Preparing);
    EXPECT_EQ(target->GetTotalCount(), 0) << "the liquid has not landed yet";
    // Tube 1's top is red; the flying reds make tube 2 red-topped with room 2.
    world.Board->SelectedPipe = world.P(1);
    world.Board->TargetPipe = target;
    EXPECT_TRUE(world.Board->CheckCanPour(world.P(1), target));
    EXPECT_EQ(world.Board->GetPourCount(), 1);
    // A blue-topped tube may not pour there although the tube still looks empty.
    world.Lay({0, 0, R, R, 0, 0, 0, B, 0, 0, 0, 0, G, G, Y, Y});
    world.Tap(world.P(0));
    world.Tap(world.P(2));
    ASSERT_EQ(world.P(0)->status, PipeStatusEnum::Preparing);
    EXPECT_FALSE(world.Board->CheckCanPour(world.P(1), world.P(2)));
    // And a full landing leaves no room for anything.
    world.Lay({R, R, R, R, 0, 0, 0, R, 0, 0, 0, 0, G, G, Y, Y});
    world.Tap(world.P(0));
    world.Tap(world.P(2));
    ASSERT_EQ(world.P(0)->status, PipeStatusEnum::Preparing);
    EXPECT_FALSE(world.Board->CheckCanPour(world.P(1), world.P(2)));
}

} // namespace
} // namespace boardtest
