// The puzzle's state, its move rule, its heuristic and the search on real levels.
#include <gtest/gtest.h>

#include "engine/core/Assert.h"
#include "engine/core/Random.h"
#include "game/AStar/Main/AStar.h"
#include "game/AStar/Zembra/Command.h"
#include "game/AStar/Zembra/GameHelper.h"
#include "game/AStar/Zembra/ZembraSolver.h"
#include "game/Debug/ZembraLevelGenerator.h"
#include "tests/game/astar/PourCheck.h"

using namespace AStar::Zembra;

namespace {

// Tubes given bottom first, as the solver keeps them.
GameState Make(const std::vector<std::vector<int>>& tubes) {
    // The number of tubes is fixed on construction, and rows shorter than four leave their upper
    // slots empty.
    GameState s(static_cast<int>(tubes.size()));
    for (size_t t = 0; t < tubes.size(); ++t)
        s.SetWater(static_cast<int>(t), tubes[t]);
    return s;
}

} // namespace

TEST(ZembraState, TubeQueries) {
    GameState s = Make({{1, 2, 2, 0}, {}, {3, 3, 3, 3}, {4}});
    struct Case {
        int tube, empty, top;
    };
    // Each case lists the tube, its free slots and the length of its top run. Tube 0 is 1,2,2,0
    // from the bottom: one free slot and a run of two. An empty tube has four free slots and a run
    // of 0.
    for (Case c : {Case{0, 1, 2}, Case{1, 4, 0}, Case{2, 0, 4}, Case{3, 3, 1}}) {
        SCOPED_TRACE(c.tube);
        EXPECT_EQ(s.EmptyNum(c.tube), c.empty);
        EXPECT_EQ(s.TopNum(c.tube), c.top);
    }
    EXPECT_TRUE(s.IsTopSame(0, 1));  // an empty tube matches anything
    EXPECT_FALSE(s.IsTopSame(0, 2));
    // Indices past the end are clamped, not refused: layer 9 reads layer 3 of tube 0, which is
    // empty, and tube 9 below reads tube 3, whose bottom is 4.
    EXPECT_EQ(s.WaterColor(0, 9), 0);  // layer held to 3
    EXPECT_EQ(s.WaterColor(9, 0), 4);  // tube held to the last
    EXPECT_EQ(Make({{1, 1, 2}, {}}).ToString(), "1,1,2,0;0,0,0,0;");
    EXPECT_EQ(Make({{1, 1, 2}, {}}).LogText(), "{{1,1,2,0,}, {0,0,0,0,}, }");
}

TEST(ZembraState, PourAndCommandUndo) {
    GameState s = Make({{1, 2, 2, 0}, {3, 2}});
    // Source, target and number of units, tubes counted from zero.
    Command c{0, 1, 2};
    c.Do(s);
    EXPECT_EQ(s, Make({{1}, {3, 2, 2, 2}}));
    // After the pour the target shows three 2s in a row. Only the count kept in the command tells
    // Undo that two of them go back and one stays.
    c.Undo(s);
    EXPECT_EQ(s, Make({{1, 2, 2}, {3, 2}}));
    s.SwapPipe(0, 1);
    // States compare tube by tube, so the same tubes in another order are a different position.
    EXPECT_EQ(s, Make({{3, 2}, {1, 2, 2}}));
}

TEST(ZembraState, EqualSlotsMakeEqualStatesAndHashes) {
    GameState a = Make({{1, 2}, {2, 1, 1}});
    GameState b(2);
    // Written-out trailing zeros must store the same slots as the shorter row above.
    b.SetWater(0, {1, 2, 0, 0});
    b.SetWater(1, {2, 1, 1});
    EXPECT_EQ(a, b);
    // A hashed container finds a repeated position only if equal states hash alike. Otherwise the
    // search could make the same position twice.
    EXPECT_EQ(std::hash<GameState>{}(a), std::hash<GameState>{}(b));
    EXPECT_FALSE(a == Make({{2, 1}, {2, 1, 1}}));
    // Slots past the last tube are empty too: a tube more is a different position.
    EXPECT_FALSE(GameState(2) == GameState(3));
    EXPECT_FALSE(Make({{1}, {}}) == Make({{1}, {}, {}}));
}

TEST(ZembraState, KeepsItsLimits) {
    EXPECT_THROW(GameState(GameState::MaxPipes + 1), eng::AssertionError);
    GameState s(GameState::MaxPipes);
    // The last tube and the highest colour are both still valid. The checks below go one step past
    // each limit, and below zero for the colour.
    s.SetWater(GameState::MaxPipes - 1, {GameState::MaxColour, 1});
    EXPECT_EQ(s.WaterColor(GameState::MaxPipes - 1, 0), GameState::MaxColour);
    EXPECT_THROW(s.SetWater(0, {GameState::MaxColour + 1}), eng::AssertionError);
    EXPECT_THROW(s.SetWater(0, {-1}), eng::AssertionError);
    EXPECT_THROW(s.SetWater(GameState::MaxPipes, {1}), eng::AssertionError);
}

TEST(ZembraRule, SuccessorsInOrder) {
    struct Case {
        const char* name;
        std::vector<std::vector<int>> start;
        std::vector<std::vector<std::vector<int>>> successors;
    };
    // Sources are tried in tube order. In the first case tube 0 pours into tube 1 before tube 1
    // pours into tube 0. A pour must move the whole top run: three units onto two free slots give
    // no successor, although the replay in PourCheck.h would allow a partial pour.
    const std::vector<Case> cases = {
        {"both ways, source first", {{1, 2, 2}, {2}}, {{{1}, {2, 2, 2}}, {{1, 2, 2, 2}, {}}}},
        {"a full one-colour tube never pours", {{3, 3, 3, 3}, {}}, {}},
        {"a one-colour tube that is not full may pour into an empty one", {{3, 3, 3}, {}}, {{{}, {3, 3, 3}}}},
        {"a run of 3 never onto 2 free slots of its colour", {{1, 2, 2, 2}, {4, 2}}, {}},
        {"three free slots take the run of 3", {{1, 2, 2, 2}, {2}}, {{{1}, {2, 2, 2, 2}}}},
        {"two empty targets give one position each", {{1, 2}, {}, {}}, {{{1}, {2}, {}}, {{1}, {}, {2}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<GameState> want;
        for (const auto& s : c.successors)
            want.push_back(Make(s));
        // The lists are compared in order, not as sets, because the order of successors affects
        // which position the search expands next.
        EXPECT_EQ(GameHelper::AvavilablePour(Make(c.start)), want);
    }
}

TEST(ZembraRule, FinishedAndHeuristic) {
    struct Case {
        std::vector<std::vector<int>> tubes;
        bool finished;
        float h;
    };
    // The estimate adds one per colour change inside a tube and one per bottom colour that repeats
    // an earlier tube's, then takes off one per full one-colour tube. Two finished tubes therefore
    // give -2, so it can be negative. A half-full tube of one colour is not finished, while a
    // board with no tubes is.
    const std::vector<Case> cases = {
        {{{1, 1, 1, 1}, {2, 2, 2, 2}, {}}, true, -2},
        {{{2, 2}}, false, 0},
        {{}, true, 0},
        // changes 2 + 1, no full tube, bottoms 1 and 1 share: +1
        {{{1, 2, 1}, {1, 3}, {}}, false, 4},
        // one full tube (-1), bottoms 2, 2, 2: +2, one change in tube 1
        {{{2, 2, 2, 2}, {2, 3}, {2}}, false, 2},
    };
    for (const Case& c : cases) {
        GameState s = Make(c.tubes);
        SCOPED_TRACE(s.ToString());
        EXPECT_EQ(s.IsFinished(), c.finished);
        // The estimate is a whole number held in a float, so exact comparison works.
        EXPECT_EQ(ZembraComparable::Heuristic(s), c.h);
    }
}

TEST(ZembraSearch, SolvedPathsReplayUnderTheBoardRule) {
    eng::Random random(7);
    ZembraLevelGenerator generator(random);
    struct Size {
        int colours, empty;
    };
    // All sizes and rounds draw from the one generator seeded above, so changing the sizes or the
    // round count changes the boards that follow.
    for (Size size : {Size{2, 1}, Size{4, 2}, Size{7, 2}, Size{9, 2}}) {
        for (int round = 0; round < 5; ++round) {
            ZembraLevelGenerator::Level level = generator.GetRandomLevelWithMinSteps(size.colours, size.empty);
            SCOPED_TRACE(testing::Message() << size.colours << " colours, round " << round);
            // A random board may have no solution. That is a valid answer, but its empty hint
            // would not replay to a win, so the round ends here.
            if (level.minSteps < 0) {
                EXPECT_TRUE(level.hintPath.empty());
                continue;
            }
            EXPECT_EQ(static_cast<int>(level.hintPath.size()), 2 * level.minSteps);
            // ReplayHint works on its own copy of the ids and shares no code with the solver, so a
            // mistake in the solver's move rule cannot hide itself.
            astartest::Replay r = astartest::ReplayHint(level.ids, level.hintPath);
            EXPECT_TRUE(r.Won) << r.Fault;
        }
    }
}

TEST(ZembraSearch, APositionReachedTwiceIsOneNode) {
    // Three units of each colour never fill a tube, so the search walks the whole space: every
    // position is made and expanded exactly once, however many ways lead to it.
    GameState start = Make({{1, 2, 1}, {2, 1, 2}, {}});
    // This list grows while the loop below walks it. The loop goes by index because push_back may
    // move the elements, which would invalidate iterators.
    std::vector<GameState> seen = {start};
    for (size_t i = 0; i < seen.size(); ++i)
        for (GameState& s : GameHelper::AvavilablePour(seen[i]))
            if (std::find(seen.begin(), seen.end(), s) == seen.end())
                seen.push_back(s);
    ZembraSolver solver;
    AStar::Main::AStar<GameState, ZembraComparable> search(solver);
    auto r = search.Solve(start);
    // A finished board needs full tubes, which three units of a colour cannot make, so the search
    // must end by running out of positions.
    EXPECT_FALSE(r.Success);
    EXPECT_EQ(r.StepCount, -1);
    // The list built above by plain exploration gives the expected size, and the counts of nodes,
    // closed nodes and loops must all match it.
    EXPECT_EQ(search.NodeCount(), seen.size());
    EXPECT_EQ(search.ClosedCount(), seen.size());
    EXPECT_EQ(r.UseLoop, static_cast<int>(seen.size()));
}

TEST(ZembraSearch, ExactAnswersOnShippedBoards) {
    // Six shipped normal boards (top-first ids). The iterations and the nodes made pin the order
    // of expansion, so a change to a tie rule, the estimate or the successor order shows here
    // even where the step count happens to stay the same.
    struct Case {
        const char* name;
        std::vector<int> ids;
        // Loops counts expansions and nodes counts positions made, so nodes is normally larger: 44
        // against 119 for the first board.
        int steps, loops;
        size_t nodes;
        std::vector<int> hint;
    };
    const std::vector<Case> cases = {
        {"normal 4", {11, 9, 11, 5, 9, 9, 5, 9, 11, 5, 11, 5, 0, 0, 0, 0, 0, 0, 0, 0}, 10, 44, 119,
         {1, 5, 1, 4, 2, 4, 1, 5, 2, 1, 2, 4, 3, 5, 3, 1, 3, 5, 1, 3}},
        {"normal 17", {5, 6, 5, 10, 6, 2, 5, 6, 2, 2, 10, 5, 2, 10, 6, 10, 0, 0, 0, 0, 0, 0, 0, 0}, 12, 17, 82,
         {3, 5, 4, 5, 3, 4, 1, 3, 2, 1, 2, 5, 2, 3, 1, 2, 1, 3, 4, 1, 4, 2, 1, 4}},
        {"normal 60",
         {4, 8, 8, 6, 8, 4, 9, 4, 6, 5, 10, 5, 9, 10, 9, 5, 4, 5, 8, 10, 10, 6, 6, 9, 0, 0, 0, 0, 0, 0, 0, 0}, 18, 55, 224,
         {2, 7, 1, 2, 1, 7, 3, 1, 2, 8, 5, 8, 5, 3, 5, 7, 6, 5, 6, 1, 2, 6, 2, 8, 4, 6, 4, 5, 4, 6, 3, 4, 3, 5, 3, 4}},
        {"normal 150",
         {3, 7, 3, 7, 8, 2, 8, 9, 10, 10, 7, 10, 10, 1, 1, 8, 9, 7, 9, 8, 1, 3, 1, 2, 2, 9, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0},
         23, 106, 333,
         {6, 9, 1, 6, 6, 8, 6, 9, 7, 6, 5, 7, 1, 5, 1, 8, 5, 1, 7, 5, 7, 6, 7, 8,
          2, 7, 2, 6, 2, 7, 5, 2, 5, 7, 3, 5, 3, 1, 3, 5, 4, 5, 4, 9, 4, 7}},
        {"normal 333",
         {6, 5, 4, 8, 3, 4, 5, 2, 6, 7, 4, 7, 7, 5, 4, 9, 8, 3, 2, 8, 3, 6,
          2, 9, 12, 12, 12, 2, 3, 9, 9, 8, 5, 7, 6, 12, 0, 0, 0, 0, 0, 0, 0, 0},
         29, 128, 454,
         {1, 11, 6, 10, 3, 6, 6, 11, 9, 1, 9, 3, 9, 11, 7, 9, 2, 10, 6, 7, 8, 10, 8, 6, 5, 8, 5, 10, 7,
          5, 1, 7, 2, 1, 2, 7, 5, 2, 5, 8, 1, 5, 1, 8, 4, 1, 4, 7, 4, 5, 4, 6, 3, 1, 3, 5, 1, 3}},
        {"normal 777",
         {2, 8, 1, 4, 6, 9, 2, 2, 11, 6, 3, 4, 4, 5, 12, 11, 3, 12, 9, 4, 8, 2, 10, 10, 1, 12, 5, 8,
          1, 3, 10, 7, 8, 12, 1, 9, 7, 6, 5, 6, 11, 9, 7, 3, 11, 10, 7, 5, 0, 0, 0, 0, 0, 0, 0, 0},
         39, 591, 1125,
         {8, 14, 5, 8, 7, 14, 7, 5, 7, 13, 9, 7, 6, 7, 1, 6, 1, 7, 1, 14, 4, 1, 13, 4, 9, 13,
          9, 14, 5, 13, 5, 9, 1, 5, 4, 1, 4, 13, 3, 4, 11, 4, 12, 4, 2, 3, 2, 9, 6, 2, 11, 9,
          12, 6, 11, 12, 8, 11, 8, 6, 10, 8, 12, 8, 1, 12, 3, 1, 3, 11, 3, 5, 10, 1, 10, 12, 1, 10}},
    };
    ZembraSolver solver;
    // One search object serves all the boards, so Solve must start afresh each time. The second
    // board expects 82 nodes, fewer than the 119 of the first, which a running total could not
    // give.
    AStar::Main::AStar<GameState, ZembraComparable> search(solver);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = search.Solve(ZembraLevelGenerator::InitGameState(c.ids));
        // The checks below need a real path, so a failed search stops the test here.
        ASSERT_TRUE(r.Success);
        EXPECT_EQ(r.StepCount, c.steps);
        EXPECT_EQ(r.UseLoop, c.loops);
        EXPECT_EQ(search.NodeCount(), c.nodes);
        // The hint holds two numbers per step, so the first board's 10 steps give 20. The exact
        // list also pins which of several equally short solutions is found.
        EXPECT_EQ(ZembraLevelGenerator::GetHintPath(r.Path), c.hint);
    }
}
