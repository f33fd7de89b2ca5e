#include "game/AStar/Rules/BoardSolver.h"

#include <algorithm>
#include <cstdlib>

#include "game/Data/NewLevelData.h"

namespace AStar::Rules {

std::unique_ptr<BoardSolver::Node> BoardSolver::BuildComparable(BoardState current, float initCost, int pathIndex) {
    return std::make_unique<BoardComparable>(std::move(current), initCost, pathIndex, *this);
}

std::vector<BoardState> BoardSolver::Successors(const BoardState& s) const {
    std::vector<BoardState> next;
    const int tubes = m_Rules.Tubes();
    for (int i = 0; i < tubes; ++i) {
        int colour = 0;
        const int n = s.MovableRun(m_Rules, i, &colour);
        if (n == 0)
            continue;
        for (int j = 0; j < tubes; ++j) {
            if (j == i || s.Covered(m_Rules, j))
                continue;
            const int filled = s.Filled(m_Rules, j);
            if (m_Rules.Capacity(j) - filled < n)
                continue;
            if (filled > 0 && std::abs(s.Unit(m_Rules, j, filled - 1)) != colour)
                continue;
            BoardState c = s;
            c.Pour(m_Rules, i, j, n);
            // Two single-run pours into different empty tubes can give one position.
            if (std::find(next.begin(), next.end(), c) == next.end())
                next.push_back(std::move(c));
        }
    }
    return next;
}

float BoardSolver::Heuristic(const BoardState& s) const {
    const int tubes = m_Rules.Tubes();
    int h = 0;
    int nonEmpty = 0;
    int distinctBottoms = 0;
    for (int t = 0; t < tubes; ++t) {
        const int filled = s.Filled(m_Rules, t);
        if (filled == 0)
            continue;
        ++nonEmpty;
        bool oneColour = true;
        for (int k = 1; k < filled; ++k)
            if (std::abs(s.Unit(m_Rules, t, k)) != std::abs(s.Unit(m_Rules, t, k - 1))) {
                ++h;
                oneColour = false;
            }
        if (oneColour && filled == m_Rules.Capacity(t))
            --h;
        const int bottom = std::abs(s.Unit(m_Rules, t, 0));
        bool seen = false;
        for (int u = 0; u < t && !seen; ++u)
            seen = s.Filled(m_Rules, u) > 0 && std::abs(s.Unit(m_Rules, u, 0)) == bottom;
        if (!seen)
            ++distinctBottoms;
    }
    // Summing (tubes with that bottom colour - 1) over the bottom colours is the same as this.
    h += nonEmpty - distinctBottoms;
    return static_cast<float>(h);
}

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
        hint.push_back(source + 1);
        hint.push_back(target + 1);
    }
    return hint;
}

BoardSolution SolveLevel(const LevelData& level, bool tapLevel, int maxLoop) {
    const BoardRules rules = BoardRules::ForLevel(level, tapLevel);
    const auto* newLevel = dynamic_cast<const Data::NewLevelData*>(&level);
    const BoardState start = BoardState::FromIds(rules, level.ids, newLevel ? newLevel->markIds : std::vector<int>{});
    BoardSolver solver(rules);
    Main::AStar<BoardState, BoardComparable> search(solver);
    search.SetMaxLoop(maxLoop);
    auto result = search.Solve(start);
    BoardSolution solution;
    solution.loops = result.UseLoop;
    if (!result.Success)
        return solution;
    solution.minSteps = result.StepCount;
    solution.hintPath = solver.HintPath(result.Path);
    return solution;
}

} // namespace AStar::Rules
