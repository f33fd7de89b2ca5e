#pragma once
// Binds the board's own rules to the search: a pour lifts any tube that is neither complete nor
// covered and moves its whole movable run (the run on the side it pours from, up to its first
// hidden unit) onto a tube that is empty or shows that colour and has room for all of it; every
// pour costs 1; the level ends when every tube is empty or complete. Successors come source
// first, target second, both ascending, without duplicates, and the estimate is the normal
// solver's, so on a plain level of four-unit tubes the search takes exactly the normal solver's
// path. Made by the level tools for each level; borrows the rules it was given.
#include <memory>
#include <vector>

#include "game/AStar/Main/AStar.h"
#include "game/AStar/Rules/BoardState.h"

namespace AStar::Rules {

class BoardComparable;

class BoardSolver : public Main::AStarSolver<BoardState, BoardComparable> {
public:
    using Node = Main::FGHComparable<BoardState, BoardComparable>;

    explicit BoardSolver(const BoardRules& rules) : m_Rules(rules) {}

    bool IsEnd(const Node& node) override { return node.Current().Finished(m_Rules); }
    std::vector<BoardState> NextSteps(const Node& node) override { return Successors(node.Current()); }
    void NextStepsInto(const Node& node, std::vector<BoardState>& next) override { Successors(node.Current(), next); }
    float StepCost(const Node&, const BoardState&) override { return 1; }
    BoardComparable BuildComparable(BoardState current, float initCost, int pathIndex) override;

    std::vector<BoardState> Successors(const BoardState& s) const;
    // The same, appended to `next`.
    void Successors(const BoardState& s, std::vector<BoardState>& next) const;
    // Changes of colour inside tubes, minus one per full one-colour tube, plus the tubes that
    // share a bottom colour with another.
    float Heuristic(const BoardState& s) const;
    // The pour between two neighbouring positions of a path, as (source, target) from 1.
    std::vector<int> HintPath(const std::vector<BoardState>& path) const;

private:
    const BoardRules& m_Rules;
};

class BoardComparable final : public Main::FGHComparable<BoardState, BoardComparable> {
public:
    BoardComparable(BoardState current, float initCost, int pathIndex, const BoardSolver& solver)
        : FGHComparable(std::move(current), initCost, pathIndex), m_Solver(solver) {}
    float H() const override { return m_Solver.Heuristic(Current()); }

private:
    const BoardSolver& m_Solver;
};

// One level solved under the board's rules: its minSteps (-1 when no solution was found within
// the budget) and hint path, and the search iterations used.
struct BoardSolution {
    int minSteps = -1;
    std::vector<int> hintPath;
    int loops = 0;
};

BoardSolution SolveLevel(const LevelData& level, bool tapLevel, int maxLoop);

} // namespace AStar::Rules
