/*
 * Supplies the search with the moves and the cost estimate of the pouring puzzle, and runs it on a
 * level. Successors tries every pair of source and target tube and makes one new position per
 * legal pour. Heuristic scores a position from its slots alone. SolveLevel builds the rules, the
 * start state and the solver, runs the search, and has HintPath turn the found states back into
 * tube numbers.
 */
#include "game/AStar/Rules/BoardSolver.h"

#include <algorithm>
#include <cstdlib>

#include "game/Data/NewLevelData.h"

namespace AStar::Rules {

BoardComparable BoardSolver::BuildComparable(BoardState current, float initCost, int pathIndex) {
    return BoardComparable(std::move(current), initCost, pathIndex, *this);
}

std::vector<BoardState> BoardSolver::Successors(const BoardState& s) const {
    std::vector<BoardState> next;
    Successors(s, next);
    return next;
}

// Appends without clearing, so the caller empties `next` first. `s` must not be an element of
// `next`, as growing the list would leave the reference dangling.
void BoardSolver::Successors(const BoardState& s, std::vector<BoardState>& next) const {
    const int tubes = m_Rules.Tubes();
    // What every target needs, read once per position.
    std::vector<int> room(static_cast<size_t>(tubes));
    std::vector<int> top(static_cast<size_t>(tubes));
    for (int j = 0; j < tubes; ++j) {
        const int filled = s.Filled(m_Rules, j);
        // A covered tube gets no room, which rules it out as a target because a pour moves at
        // least one unit.
        room[static_cast<size_t>(j)] = s.Covered(m_Rules, j) ? 0 : m_Rules.Capacity(j) - filled;
        // 0 stands for an empty tube, which takes any colour.
        top[static_cast<size_t>(j)] = filled > 0 ? std::abs(s.Unit(m_Rules, j, filled - 1)) : 0;
    }
    for (int i = 0; i < tubes; ++i) {
        int colour = 0;
        const int n = s.MovableRun(m_Rules, i, &colour);
        if (n == 0)
            continue;
        for (int j = 0; j < tubes; ++j) {
            // A run moves whole or not at all: three units do not go into a tube with room for
            // two.
            if (j == i || room[static_cast<size_t>(j)] < n)
                continue;
            if (top[static_cast<size_t>(j)] != 0 && top[static_cast<size_t>(j)] != colour)
                continue;
            // No two pours give one position: each changes how full its two tubes are.
            next.push_back(s);
            next.back().Pour(m_Rules, i, j, n);
        }
    }
}

// Adds the colour changes inside tubes and the tubes that repeat another's bottom colour, then
// takes off one per full single-colour tube. With capacity 4, the tubes 1 1 2 2 and 1 2 0 0 give 2
// changes + 1 repeated bottom = 3; a further tube 3 3 3 3 lowers that to 2.
float BoardSolver::Heuristic(const BoardState& s) const {
    const int tubes = m_Rules.Tubes();
    const std::vector<int>& slots = s.Slots();
    int h = 0;
    int nonEmpty = 0;
    int distinctBottoms = 0;
    // Bottom colours seen so far; a level has at most a few dozen tubes.
    int bottoms[64];
    int bottomCount = 0;
    for (int t = 0; t < tubes; ++t) {
        const int* tube = slots.data() + m_Rules.Offset(t);
        const int capacity = m_Rules.Capacity(t);
        if (capacity <= 0 || tube[0] == 0)
            continue;
        ++nonEmpty;
        int filled = 1;
        bool oneColour = true;
        // Stops at the first empty slot, so `filled` ends as the tube's unit count. Colours are
        // compared without sign, so hiding a unit does not change the estimate.
        for (; filled < capacity && tube[filled] != 0; ++filled)
            if (std::abs(tube[filled]) != std::abs(tube[filled - 1])) {
                ++h;
                oneColour = false;
            }
        // This can take the result below zero: a board of just two finished tubes of different
        // colours scores -2.
        if (oneColour && filled == capacity)
            --h;
        const int bottom = std::abs(tube[0]);
        if (std::find(bottoms, bottoms + bottomCount, bottom) == bottoms + bottomCount) {
            ++distinctBottoms;
            if (bottomCount < 64)
                bottoms[bottomCount++] = bottom;
        }
    }
    // Summing (tubes with that bottom colour - 1) over the bottom colours is the same as this.
    h += nonEmpty - distinctBottoms;
    return static_cast<float>(h);
}

// The states do not record their pours, so each is read from the fill counts of two neighbouring
// states: the tube that lost units is the source, the one that gained is the target.
std::vector<int> BoardSolver::HintPath(const std::vector<BoardState>& path) const {
    std::vector<int> hint;
    for (size_t p = 0; p + 1 < path.size(); ++p) {
        int source = -1;
        int target = -1;
        for (int t = 0; t < m_Rules.Tubes(); ++t) {
            const int before = path[p].Filled(m_Rules, t);
            const int after = path[p + 1].Filled(m_Rules, t);
            if (after < before)
                source = t;
            else if (after > before)
                target = t;
        }
        // Tube numbers in the hint start at 1, in source and target pairs: a pour from index 0 to
        // index 2 adds 1, 3. A path of one state gives an empty hint.
        hint.push_back(source + 1);
        hint.push_back(target + 1);
    }
    return hint;
}

BoardSolution SolveLevel(const LevelData& level, bool tapLevel, int maxLoop) {
    const BoardRules rules = BoardRules::ForLevel(level, tapLevel);
    const auto* newLevel = dynamic_cast<const Data::NewLevelData*>(&level);
    const BoardState start = BoardState::FromIds(rules, level.ids, newLevel ? newLevel->markIds : std::vector<int>{});
    // Declared before the search, which keeps a reference to it.
    BoardSolver solver(rules);
    Main::AStar<BoardState, BoardComparable> search(solver);
    search.SetMaxLoop(maxLoop);
    auto result = search.Solve(start);
    BoardSolution solution;
    // Set on failure too. A search stopped by the limit reports one more than maxLoop, because the
    // pass that stops is counted: a limit of 100 gives 101.
    solution.loops = result.UseLoop;
    if (!result.Success)
        return solution;
    solution.minSteps = result.StepCount;
    solution.hintPath = solver.HintPath(result.Path);
    return solution;
}

} // namespace AStar::Rules
