// The puzzle's state, its move rule, its heuristic and the search on real levels.
#include <gtest/gtest.h>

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
    for (Case c : {Case{0, 1, 2}, Case{1, 4, 0}, Case{2, 0, 4}, Case{3, 3, 1}}) {
        SCOPED_TRACE(c.tube);
        EXPECT_EQ(s.EmptyNum(c.tube), c.empty);
        EXPECT_EQ(s.TopNum(c.tube), c.top);
    }
    EXPECT_TRUE(s.IsTopSame(0, 1));  // an empty tube matches anything
    EXPECT_FALSE(s.IsTopSame(0, 2));
    EXPECT_EQ(s.WaterColor(0, 9), 0);  // layer held to 3
    EXPECT_EQ(s.WaterColor(9, 0), 4);  // tube held to the last
    EXPECT_EQ(Make({{1, 1, 2}, {}}).ToString(), "1,1,2,0;0,0,0,0;");
    EXPECT_EQ(Make({{1, 1, 2}, {}}).LogText(), "{{1,1,2,0,}, {0,0,0,0,}, }");
}

TEST(ZembraState, PourAndCommandUndo) {
    GameState s = Make({{1, 2, 2, 0}, {3, 2}});
    Command c{0, 1, 2};
    c.Do(s);
    EXPECT_EQ(s, Make({{1}, {3, 2, 2, 2}}));
    c.Undo(s);
    EXPECT_EQ(s, Make({{1, 2, 2}, {3, 2}}));
    s.SwapPipe(0, 1);
    EXPECT_EQ(s, Make({{3, 2}, {1, 2, 2}}));
}

TEST(ZembraState, EqualSlotsMakeEqualStatesAndHashes) {
    GameState a = Make({{1, 2}, {2, 1, 1}});
    GameState b(2);
    b.SetWater(0, {1, 2, 0, 0});
    b.SetWater(1, {2, 1, 1});
    EXPECT_EQ(a, b);
    EXPECT_EQ(std::hash<GameState>{}(a), std::hash<GameState>{}(b));
    EXPECT_FALSE(a == Make({{2, 1}, {2, 1, 1}}));
}

TEST(ZembraRule, SuccessorsInOrder) {
    struct Case {
        const char* name;
        std::vector<std::vector<int>> start;
        std::vector<std::vector<std::vector<int>>> successors;
    };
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
        EXPECT_EQ(GameHelper::AvavilablePour(Make(c.start)), want);
    }
}

TEST(ZembraRule, FinishedAndHeuristic) {
    struct Case {
        std::vector<std::vector<int>> tubes;
        bool finished;
        float h;
    };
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
        EXPECT_EQ(ZembraComparable::Heuristic(s), c.h);
    }
}

TEST(ZembraSearch, SolvedPathsReplayUnderTheBoardRule) {
    eng::Random random(7);
    ZembraLevelGenerator generator(random);
    struct Size {
        int colours, empty;
    };
    for (Size size : {Size{2, 1}, Size{4, 2}, Size{7, 2}, Size{9, 2}}) {
        for (int round = 0; round < 5; ++round) {
            ZembraLevelGenerator::Level level = generator.GetRandomLevelWithMinSteps(size.colours, size.empty);
            SCOPED_TRACE(testing::Message() << size.colours << " colours, round " << round);
            if (level.minSteps < 0) {
                EXPECT_TRUE(level.hintPath.empty());
                continue;
            }
            EXPECT_EQ(static_cast<int>(level.hintPath.size()), 2 * level.minSteps);
            astartest::Replay r = astartest::ReplayHint(level.ids, level.hintPath);
            EXPECT_TRUE(r.Won) << r.Fault;
        }
    }
}

TEST(ZembraSearch, APositionReachedTwiceIsOneNode) {
    // Three units of each colour never fill a tube, so the search walks the whole space: every
    // position is made and expanded exactly once, however many ways lead to it.
    GameState start = Make({{1, 2, 1}, {2, 1, 2}, {}});
    std::vector<GameState> seen = {start};
    for (size_t i = 0; i < seen.size(); ++i)
        for (GameState& s : GameHelper::AvavilablePour(seen[i]))
            if (std::find(seen.begin(), seen.end(), s) == seen.end())
                seen.push_back(s);
    ZembraSolver solver;
    AStar::Main::AStar<GameState, ZembraComparable> search(solver);
    auto r = search.Solve(start);
    EXPECT_FALSE(r.Success);
    EXPECT_EQ(r.StepCount, -1);
    EXPECT_EQ(search.NodeCount(), seen.size());
    EXPECT_EQ(search.ClosedCount(), seen.size());
    EXPECT_EQ(r.UseLoop, static_cast<int>(seen.size()));
}
