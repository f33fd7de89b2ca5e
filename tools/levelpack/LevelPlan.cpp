#include "tools/levelpack/LevelPlan.h"

#include <algorithm>

#include "engine/core/Assert.h"

int LevelPlan::LineCount(LevelFileKind kind) {
    switch (kind) {
    case LevelFileKind::Normal:
        return 1000;
    case LevelFileKind::DailyChallenge:
        return 366;
    case LevelFileKind::Dog:
        return 3 * 366;
    case LevelFileKind::Test:
        return 50;
    case LevelFileKind::Special:
        return 169;
    case LevelFileKind::Bonus:
        return 20;
    case LevelFileKind::NewLevelA:
    case LevelFileKind::NewLevelB:
        return 1000;
    case LevelFileKind::Challenge:
        return 16;
    case LevelFileKind::Hard:
        return 50;
    }
    return 0;
}

int LevelPlan::NormalBase(int level) {
    struct Step {
        int upTo, colours;
    };
    static constexpr Step steps[] = {{10, 3}, {25, 4}, {50, 5}, {90, 6}, {150, 7}, {250, 8},
                                     {400, 9}, {600, 10}, {800, 11}, {INT_MAX, 12}};
    for (Step s : steps)
        if (level <= s.upTo)
            return s.colours;
    return 12;
}

LevelSpec LevelPlan::Spec(LevelFileKind kind, int line) {
    ENG_ASSERT(line >= 1 && line <= LineCount(kind), "level line outside its file");
    LevelSpec spec;
    spec.Empty = 2;
    switch (kind) {
    case LevelFileKind::Normal: {
        // The tutorial: one pour from the first tube into the second; then two colours that
        // each go home in one pour; then a first real board, still small.
        if (line == 1) {
            spec.FixedIds = {0, 0, 1, 1, 0, 0, 1, 1};
            spec.Colours = 1;
            spec.Empty = 0;
            return spec;
        }
        if (line == 2) {
            spec.FixedIds = {2, 2, 1, 1, 0, 0, 1, 1, 0, 0, 2, 2};
            spec.Colours = 2;
            spec.Empty = 0;
            return spec;
        }
        if (line == 3) {
            spec.Colours = 3;
            spec.MinStepsLow = 5;
            spec.MinStepsHigh = 8;
            return spec;
        }
        // A rhythm of seven: it climbs for a while, peaks on a hard board, and the next one
        // is a breather with fewer colours (and, later on, an extra empty tube).
        static constexpr int rhythm[] = {0, 1, 0, 1, 2, -2, 0};
        const int beat = (line - 4) % 7;
        const int base = NormalBase(line);
        // New players get a gentler swing for their first twenty levels.
        const int swing = line <= 20 ? std::clamp(rhythm[beat], -1, 1) : rhythm[beat];
        spec.Colours = std::clamp(base + swing, 3, 12);
        if (swing < 0 && base >= 8)
            spec.Empty = 3;
        break;
    }
    case LevelFileKind::DailyChallenge:
        // Middling boards, so the move limit of minSteps + 2 is fair: 6 to 9 colours.
        spec.Colours = 6 + (line * 7 + line / 5) % 4;
        break;
    case LevelFileKind::Dog: {
        // Three a day: the first easy, the second a little harder, the third middling.
        const int block = (line - 1) / 366;
        const int day = (line - 1) % 366;
        spec.Colours = 3 + block + (day * 5 + 1) % 3;
        break;
    }
    case LevelFileKind::Test:
        // A ramp over the whole palette for trying the board at every size.
        spec.Colours = 3 + (line - 1) * 9 / 49;
        break;
    case LevelFileKind::NewLevelA:
        // The normal curve; hidden units and covers come on top of it.
        return Spec(LevelFileKind::Normal, line);
    case LevelFileKind::NewLevelB:
        // A gentler start: one colour fewer and an extra empty tube for the first sixty levels,
        // then the normal curve.
        spec = Spec(LevelFileKind::Normal, line);
        if (line > 3 && line <= 60) {
            spec.Colours = std::max(spec.Colours - 1, 3);
            spec.Empty = 3;
            spec.MinStepsLow = 1;
        }
        return spec;
    case LevelFileKind::Hard:
        // Every colour of the palette but one, then all of them, with two empty tubes.
        spec.Colours = line <= 20 ? 11 : 12;
        break;
    case LevelFileKind::Special:
    case LevelFileKind::Bonus:
    case LevelFileKind::Challenge:
        // Their own plans live with their makers (SideLevelPacker).
        break;
    }
    spec.Colours = std::min(spec.Colours, MaxTubes - spec.Empty);
    return spec;
}
