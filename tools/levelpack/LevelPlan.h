#pragma once
// The design of the shipped level files: for each file and line, how many colours and empty
// tubes its level has (and, for the first levels, the exact teaching boards). Pure functions of
// the line number, so a redraw of one line never moves another.
#include <climits>
#include <vector>

enum class LevelFileKind : int {
    Normal = 0,
    DailyChallenge = 1,
    Dog = 2,
    Test = 3,
    Special = 4,
    Bonus = 5,
    NewLevelA = 6,
    NewLevelB = 7,
    Challenge = 8,
    Hard = 9,
};

struct LevelSpec {
    int Colours = 0;
    int Empty = 0;
    // Accepted solution lengths.
    int MinStepsLow = 1;
    int MinStepsHigh = INT_MAX;
    // A hand-made board (top-first ids) instead of a drawn one.
    std::vector<int> FixedIds;
};

class LevelPlan {
public:
    // Tubes of a board never exceed this (two rows of seven), so the extra tube of the
    // add-tube prop still fits a layout.
    static constexpr int MaxTubes = 14;

    static int LineCount(LevelFileKind kind);
    static LevelSpec Spec(LevelFileKind kind, int line);

    // The colour level n of the normal file climbs towards, before its rhythm.
    static int NormalBase(int level);
};
