// The solver that plays by the board's own rules: on plain four-unit levels it is the normal
// solver exactly, and on the other kinds it honours capacities, covers, hidden units, forced
// marks and bottom pours.
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "game/AStar/Main/AStar.h"
#include "game/AStar/Rules/BoardSolver.h"
#include "game/AStar/Zembra/ZembraSolver.h"
#include "game/Data/NewLevelData.h"
#include "game/Data/SpecialLevelData.h"
#include "game/Debug/ZembraLevelGenerator.h"
#include "tests/game/astar/PourCheck.h"

using namespace AStar::Rules;

namespace {

// A special level from its tubes (capacity and top-first units) and kinds.
SpecialLevelData Special(const std::vector<std::pair<int, std::vector<int>>>& tubes,
                         std::vector<PipeProperty> kinds = {}, SpecialLevelType type = SpecialLevelType::Default) {
    // Units are given top first without their empty room. Zeros for the room go in front, so {4,
    // {2}} becomes 0, 0, 0, 2 in ids, and every tube takes exactly its capacity in slots.
    SpecialLevelData level;
    for (size_t t = 0; t < tubes.size(); ++t) {
        const auto& [capacity, units] = tubes[t];
        for (int k = 0; k < capacity - static_cast<int>(units.size()); ++k)
            level.ids.push_back(0);
        level.ids.insert(level.ids.end(), units.begin(), units.end());
        level.pipesMaxVolume.push_back(capacity);
        // The kinds list may be shorter than the tubes; the rest are Default.
        level.pipesProperty.push_back(t < kinds.size() ? kinds[t] : PipeProperty::Default);
        level.pipesOriginPosX.push_back(static_cast<float>(t) * 150);
        level.pipesOriginPosY.push_back(0);
    }
    level.specialLevelType = type;
    // Init comes last, once every field it may read is filled.
    level.Init();
    return level;
}

// Lists every position one pour away as text, in the order the solver yields them. The tests
// compare the whole list, so a missing pour, an extra one or a changed order fails.
std::vector<std::string> Successors(const LevelData& level, bool tapLevel) {
    const BoardRules rules = BoardRules::ForLevel(level, tapLevel);
    // Only a NewLevelData carries marks for hidden units; for other levels the cast gives null and
    // an empty list is passed.
    const auto* newLevel = dynamic_cast<const Data::NewLevelData*>(&level);
    BoardSolver solver(rules);
    std::vector<std::string> out;
    for (const BoardState& s : solver.Successors(BoardState::FromIds(rules, level.ids, newLevel ? newLevel->markIds : std::vector<int>{})))
        out.push_back(s.ToString(rules));
    return out;
}

} // namespace

TEST(BoardSolver, IsTheNormalSolverOnPlainLevels) {
    // Same position order, estimate and ties: the same step count, path and even iterations.
    eng::Random random(2026);
    ZembraLevelGenerator generator(random);
    AStar::Zembra::ZembraSolver zembra;
    AStar::Main::AStar<AStar::Zembra::GameState, AStar::Zembra::ZembraComparable> search(zembra);
    struct Size {
        int colours, empty;
    };
    for (Size size : {Size{3, 2}, Size{5, 2}, Size{7, 2}, Size{9, 2}, Size{8, 3}, Size{10, 2}}) {
        for (int round = 0; round < 6; ++round) {
            // Only the ids are set: no capacities, kinds, covers or marks, so the board's rules
            // have nothing to add to the normal solver's.
            LevelData level;
            level.ids = generator.RandomLevel(size.colours, size.empty).ids;
            SCOPED_TRACE(testing::Message() << size.colours << " colours, round " << round);
            auto normal = search.Solve(ZembraLevelGenerator::InitGameState(level.ids));
            BoardSolution mine = SolveLevel(level, false, INT_MAX);
            EXPECT_EQ(mine.minSteps, normal.StepCount);
            EXPECT_EQ(mine.hintPath, ZembraLevelGenerator::GetHintPath(normal.Path));
            // Equal loop counts ask more than equal paths: both searches must take the same number
            // of positions off the open set.
            EXPECT_EQ(mine.loops, normal.UseLoop);
        }
    }
}

TEST(BoardSolver, MovesAsTheBoardAllows) {
    // Each position as tubes bottom first, ';' after each; hidden units negative.
    struct Case {
        const char* name;
        std::unique_ptr<LevelData> level;
        bool tapLevel;
        std::vector<std::string> successors;
    };
    // Builds a level with marks, covers and the forced-mark switch. An empty marks or cloths list
    // means none; ids hold four slots per tube, top first.
    auto newLevel = [](std::vector<int> ids, std::vector<int> marks, std::vector<int> cloths, bool force) {
        auto level = std::make_unique<Data::NewLevelData>();
        level->ids = std::move(ids);
        level->markIds = std::move(marks);
        level->clothIds = std::move(cloths);
        level->forceMarkOn = force;
        level->Init();
        return level;
    };
    std::vector<Case> cases;
    // Tubes are written top first here but bottom first in the results: {4, {2, 2, 2, 1}} starts
    // as 1,2,2,2. Its three 2s go only to the tube of capacity 3; no partial pour of two into the
    // smaller tube appears.
    cases.push_back({"the whole run must fit: a run of 3 never into a tube of capacity 2",
                     std::make_unique<SpecialLevelData>(Special({{4, {2, 2, 2, 1}}, {2, {}}, {3, {}}})), false,
                     {"1,0,0,0;0,0;2,2,2;"}});
    // The 2 may still move to the empty tube, though it is alone in its own.
    cases.push_back({"a complete tube of capacity 3 is never lifted",
                     std::make_unique<SpecialLevelData>(Special({{3, {1, 1, 1}}, {4, {2}}, {3, {}}})), false,
                     {"1,1,1;0,0,0,0;2,0,0;"}});
    // Colour 1 has three units, two in the first tube and one on top of the second, so the full
    // first tube is not complete and may pour into either other tube.
    cases.push_back({"a full one-colour tube that is not all of its colour pours",
                     std::make_unique<SpecialLevelData>(Special({{2, {1, 1}}, {4, {1, 2}}, {2, {}}})), false,
                     {"0,0;2,1,1,1;0,0;", "0,0;2,1,0,0;1,1;", "1,1;2,0,0,0;1,0;"}});
    // Bottom first the tap tube is 2,2,1,0: its two 2s leave from below and the 1 drops to the
    // bottom. The way back is closed, as a 2 does not match the 1 on top.
    cases.push_back({"a tap tube pours its bottom run onto the other's top",
                     std::make_unique<SpecialLevelData>(Special({{4, {1, 2, 2}}, {4, {2}}}, {PipeProperty::TapPipe})), false,
                     {"1,0,0,0;2,2,2,0;"}});
    // The first tube, 2,1,0 bottom first, would have to give its 2, which does not match the 1 on
    // the other. Only the second tube's 1 can move.
    cases.push_back({"in a tap level every tube pours from its bottom",
                     std::make_unique<SpecialLevelData>(Special({{3, {1, 2}}, {3, {1}}}, {}, SpecialLevelType::TapLevel)), true,
                     {"2,1,1;0,0,0;"}});
    // From the top both tubes offer a 1, so each can pour onto the other.
    cases.push_back({"the same level read as a bonus level pours from the top",
                     std::make_unique<SpecialLevelData>(Special({{3, {1, 2}}, {3, {1}}}, {}, SpecialLevelType::TapLevel)), false,
                     {"2,0,0;1,1,0;", "2,1,1;0,0,0;"}});
    // The hidden red shows once it is on top, and stays shown.
    cases.push_back({"a hidden unit cuts the run: only the shown red moves",
                     newLevel({0, 1, 1, 2, 0, 0, 0, 1, 0, 0, 0, 0}, {0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {}, false), false,
                     {"2,1,0,0;1,1,0,0;0,0,0,0;", "2,1,0,0;1,0,0,0;1,0,0,0;", "2,-1,1,1;0,0,0,0;0,0,0,0;",
                      "2,-1,1,0;0,0,0,0;1,0,0,0;"}});
    // The first tube starts as 2,1,1,0. One 1 moves although two lie together; the next 1 is then
    // on top and shown, while the 2 below it is written as -2.
    cases.push_back({"with marks forced on every pour moves one unit and all below a top stays hidden",
                     newLevel({0, 1, 1, 2, 0, 0, 0, 0}, {}, {}, true), false, {"-2,1,0,0;1,0,0,0;"}});
    // The third tube is empty and would take either 1, but its cover of colour 2 shuts it out,
    // leaving only the pours between the first two.
    cases.push_back({"a covered tube is neither source nor target",
                     newLevel({0, 0, 1, 2, 0, 0, 0, 1, 0, 0, 0, 0}, {}, {0, 0, 2}, false), false,
                     {"2,0,0,0;1,1,0,0;0,0,0,0;", "2,1,1,0;0,0,0,0;0,0,0,0;"}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Successors(*c.level, c.tapLevel), c.successors);
    }
}

TEST(BoardSolver, ACoverFallsWhenItsColourCompletes) {
    // Tube 3 is covered by blue and holds the red the level needs: the blue must be gathered
    // first; the path replays through the board's rule.
    Data::NewLevelData level;
    level.ids = {2, 2, 2, 1, 0, 0, 0, 2, 0, 1, 1, 1, 0, 0, 0, 0};
    level.clothIds = {0, 0, 2, 0};
    level.Init();
    BoardSolution s = SolveLevel(level, false, INT_MAX);
    // Must hold before the path is indexed, since a failed search has no moves to read.
    ASSERT_GT(s.minSteps, 0);
    EXPECT_EQ(s.hintPath[0], 1) << "the blues go together first";
    // Entries come in pairs, source then target, counted from 1. Pouring tube 1's three 2s onto
    // the 2 in tube 2 makes four, which completes the colour and frees tube 3.
    EXPECT_EQ(s.hintPath[1], 2);
    for (size_t m = 0; m < 2; ++m)
        EXPECT_NE(s.hintPath[m], 3);
    const BoardRules rules = BoardRules::ForLevel(level, false);
    BoardState start = BoardState::FromIds(rules, level.ids, {});
    // Tubes count from 0 here, unlike in the path, so 2 is the path's tube 3.
    EXPECT_TRUE(start.Covered(rules, 2));
    EXPECT_FALSE(start.Finished(rules));
}

TEST(BoardSolver, EndsOnlyWhenEveryTubeIsEmptyOrComplete) {
    struct Case {
        const char* name;
        SpecialLevelData level;
        bool finished;
    };
    // Being full of one colour is not enough: in the last case colour 1 has a third unit in the
    // other tube, so the full pair does not count as complete.
    const std::vector<Case> cases = {
        {"each colour fills a tube of its own size", Special({{3, {1, 1, 1}}, {2, {2, 2}}, {4, {}}}), true},
        {"one colour in a tube it does not fill", Special({{4, {0, 1, 1, 1}}, {2, {}}}), false},
        {"a full tube holding part of its colour", Special({{2, {1, 1}}, {3, {1, 2, 2}}}), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BoardRules rules = BoardRules::ForLevel(c.level, false);
        EXPECT_EQ(BoardState::FromIds(rules, c.level.ids, {}).Finished(rules), c.finished);
    }
}

TEST(BoardSolver, PreFilledExtraTubeTakesPart) {
    // The only room is the extra tube behind the others' slots.
    SpecialLevelData level = Special({{3, {1, 2, 2}}, {3, {2, 1, 1}}});
    // The extra tube's slots follow those of the ordinary tubes and must match the capacity set
    // for it.
    level.ids.insert(level.ids.end(), {0, 0, 0});
    level.addPipeMaxVolume = 3;
    // Special has already run Init for two tubes; it runs again to take in the extra one, and the
    // count below shows that the tubes are rebuilt, not added to the earlier ones.
    level.Init();
    ASSERT_EQ(level.pipeDatas.size(), 3u);
    BoardSolution s = SolveLevel(level, false, INT_MAX);
    EXPECT_GT(s.minSteps, 0);
    // Both ordinary tubes are full, so the first pour has to go into tube 3. One solution: 1 to 3
    // with the single 1, 2 to 1 with the single 2, then 3 to 2 brings the 1 back.
    EXPECT_NE(std::find(s.hintPath.begin(), s.hintPath.end(), 3), s.hintPath.end());
}
