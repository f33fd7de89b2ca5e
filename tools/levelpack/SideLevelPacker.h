#pragma once
// Makes the level files beyond the normal-style ones: special levels in shapes, bonus levels,
// the two new-level curves with hidden units and covers, challenge levels of several timed
// scenes, and hard levels. Every line is solved by the board-rules solver (its minSteps and hint
// path are stored), checked for its shape and replayed to a win under the board's rule, redrawn
// from a seed of its own until it passes. Made by the level packer for one run.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/Data/ChallengeLevelData.h"
#include "game/Data/NewLevelData.h"
#include "game/Data/SpecialLevelData.h"
#include "tools/levelpack/LevelPacker.h"

class SideLevelPacker {
public:
    explicit SideLevelPacker(const LevelPacker& packer) : m_Packer(packer) {}

    static bool Handles(LevelFileKind kind);
    // Every line of the file as it is written (plain JSON or enciphered as the kind is read);
    // nullopt (logged) when a line cannot be made.
    std::optional<std::vector<std::string>> PackFile(LevelFileKind kind);

    // One line's record.
    std::optional<SpecialLevelData> SpecialLine(int line, const SpecialLevelData* previous);
    std::optional<SpecialLevelData> BonusLine(int line, const SpecialLevelData* previous);
    std::optional<Data::NewLevelData> NewLevelLine(LevelFileKind kind, int line, const LevelData* previous);
    std::optional<Data::ChallengeLevelData> ChallengeLine(int line);
    std::optional<LevelData> HardLine(int line, const LevelData* previous);

    // The special kind a special line is played as.
    static SpecialLevelType SpecialTypeOf(int line);
    // The solution lengths a special line is accepted with.
    struct SpecialStepBand {
        int Low = 0;
        int High = 0;
    };
    static SpecialStepBand SpecialSteps(int line);
    // Colour counts a special line tries on one shape (two and up) before the next shape.
    static constexpr int SpecialHomesTried = 6;
    // Seconds a challenge scene of that many steps is given.
    static int SceneSeconds(int minSteps);

    std::function<void(const char*, int)> OnProgress;

private:
    // A drawn four-tube board (the generator's, its colours spread over the palette) for a
    // plan, from the random source of one attempt.
    static std::vector<int> DrawBoard(eng::Random& random, int colours, int empty);
    // Solves, checks and replays; false (with the reason) when the line cannot ship. `loops`,
    // when given, receives the search iterations the solution took.
    static bool Finish(LevelData& level, bool tapLevel, std::string& reason, int* loops = nullptr);
    // A new-kind scene with the features its plan asks for.
    std::optional<Data::NewLevelData> NewKindBoard(LevelFileKind kind, int line, int attempt, int colours, int empty,
                                                   int hiddenPercent, int cloths, bool forceMarkOn);

    const LevelPacker& m_Packer;
};
