#include "tools/levelpack/SideLevelPacker.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/AStar/Rules/BoardSolver.h"
#include "game/Debug/ZembraLevelGenerator.h"
#include "game/Utility/SafetyUtils.h"
#include "tools/levelpack/BoardReplay.h"
#include "tools/levelpack/LevelCheck.h"
#include "tools/levelpack/SpecialLayout.h"

namespace {

std::string Fail(LevelFileKind kind, int line, const std::string& reason) {
    eng::Log::Error(std::string("Level packer: ") + LevelPacker::ResourcePath(kind) + " line " + std::to_string(line) +
                    " could not be made: " + reason);
    return reason;
}

std::vector<int> ShuffledPalette(ZembraLevelGenerator& generator) {
    std::vector<int> palette;
    for (int c = 1; c <= LevelCheck::PaletteSize; ++c)
        palette.push_back(c);
    generator.Shuffle(palette);
    return palette;
}

// Empty slots on top of every tube (ids top first), as the board would show them.
void SettleTubes(std::vector<int>& ids, const std::vector<int>& capacities) {
    size_t first = 0;
    for (int c : capacities) {
        std::vector<int> units;
        for (size_t k = 0; k < static_cast<size_t>(c); ++k)
            if (ids[first + k] != 0)
                units.push_back(ids[first + k]);
        const size_t empty = static_cast<size_t>(c) - units.size();
        for (size_t k = 0; k < static_cast<size_t>(c); ++k)
            ids[first + k] = k < empty ? 0 : units[k - empty];
        first += static_cast<size_t>(c);
    }
}

// The tubes of a shape in a drawn order, each of a kind `kind` draws; the first `homes` are
// homes: each the place of one colour with as many units as it holds (the colour bag's list).
struct DrawnTubes {
    std::vector<PipeData> Tubes;
    std::vector<int> ColorList;
    std::vector<int> Palette;
};

DrawnTubes DrawTubes(const SpecialLayoutPlan& plan, int homes, ZembraLevelGenerator& generator,
                     const std::function<PipeProperty()>& kind) {
    DrawnTubes drawn;
    std::vector<int> order;
    for (size_t i = 0; i < plan.Tubes.size(); ++i)
        order.push_back(static_cast<int>(i));
    generator.Shuffle(order);
    drawn.Palette = ShuffledPalette(generator);
    drawn.ColorList.assign(LevelCheck::PaletteSize, 0);
    for (size_t k = 0; k < order.size(); ++k) {
        const SpecialTubePlace& place = plan.Tubes[static_cast<size_t>(order[k])];
        PipeData pipe;
        pipe.maxVolume = place.Capacity;
        pipe.pipeOriginPos = {place.X, place.Y, 0};
        pipe.pipeProperty = kind();
        if (static_cast<int>(k) < homes)
            drawn.ColorList[static_cast<size_t>(drawn.Palette[k] - 1)] = place.Capacity;
        drawn.Tubes.push_back(pipe);
    }
    return drawn;
}

bool SameBoard(const LevelData& a, const LevelData& b) {
    return LevelPacker::Renumbered(a.ids) == LevelPacker::Renumbered(b.ids);
}

std::string Encipher(const std::string& json) {
    auto text = SafetyUtils::Encrypt(json, SafetyUtils::SecretKey());
    return text ? text.Value : std::string();
}

} // namespace

bool SideLevelPacker::Handles(LevelFileKind kind) { return static_cast<int>(kind) >= static_cast<int>(LevelFileKind::Special); }

SpecialLevelType SideLevelPacker::SpecialTypeOf(int line) {
    // The first levels teach the shapes; then the three kinds come in turn between plain ones.
    if (line <= 4)
        return SpecialLevelType::Default;
    switch (line % 6) {
    case 0:
        return SpecialLevelType::MoveLimit;
    case 3:
        return SpecialLevelType::TimeLimit;
    case 5:
        return line >= 11 ? SpecialLevelType::TapLevel : SpecialLevelType::Default;
    default:
        return SpecialLevelType::Default;
    }
}

SideLevelPacker::SpecialStepBand SideLevelPacker::SpecialSteps(int line) {
    // A gentle climb from six pours to seventeen over the first 150 lines, then level; each
    // line lands within a fifth of the curve, so no line needs much more or less than the
    // lines around it, a pre-filled extra tube or a tall shape included.
    const double target = 6.0 + 11.0 * std::min(line, 150) / 150.0;
    return {static_cast<int>(std::ceil(target * 0.8)), static_cast<int>(std::floor(target * 1.2))};
}

int SideLevelPacker::SceneSeconds(int minSteps) {
    // Half a minute to look, then five seconds a pour, in whole five-second steps.
    const int seconds = 30 + 5 * std::max(minSteps, 1);
    return (seconds + 4) / 5 * 5;
}

std::vector<int> SideLevelPacker::DrawBoard(eng::Random& random, int colours, int empty) {
    ZembraLevelGenerator generator(random);
    ZembraLevelGenerator::Level level = generator.RandomLevel(colours, empty);
    const std::vector<int> palette = ShuffledPalette(generator);
    for (int& id : level.ids)
        if (id != 0)
            id = palette[static_cast<size_t>(id - 1)];
    return level.ids;
}

bool SideLevelPacker::Finish(LevelData& level, bool tapLevel, std::string& reason, int* loops) {
    level.Init();
    reason = BoardReplay::Shape(level);
    if (!reason.empty())
        return false;
    AStar::Rules::BoardSolution solution = AStar::Rules::SolveLevel(level, tapLevel, LevelPacker::SearchBudget);
    if (loops)
        *loops = solution.loops;
    if (solution.minSteps < 1) {
        reason = solution.minSteps == 0 ? "solved already" : "no solution within the search budget";
        return false;
    }
    level.minSteps = solution.minSteps;
    level.hintPath = solution.hintPath;
    reason = BoardReplay::Play(level, tapLevel);
    return reason.empty();
}

std::optional<SpecialLevelData> SideLevelPacker::SpecialLine(int line, const SpecialLevelData* previous) {
    const SpecialLevelType type = SpecialTypeOf(line);
    const bool tapLevel = type == SpecialLevelType::TapLevel;
    // Two tubes of room early, one later.
    const int spare = line <= 50 ? 2 : 1 + line % 2;
    const SpecialStepBand band = SpecialSteps(line);
    std::string reason;
    for (int attempt = 0; attempt < LevelPacker::MaxAttempts; ++attempt) {
        eng::Random random(m_Packer.LineSeed(LevelFileKind::Special, line, attempt));
        // Every shape in turn from line to line, and within a line a few draws of each: two
        // to seven colours, so small tubes get many colours and tall ones few, and the level
        // lands on the curve whatever its shape.
        const auto shape = static_cast<SpecialLayout::Shape>((line * 3 + attempt / SpecialHomesTried) % SpecialLayout::ShapeCount);
        const int homes = 2 + attempt % SpecialHomesTried;
        SpecialLayoutPlan plan;
        const bool prefilled = line >= 20 && line % 7 == 0;
        if (!SpecialLayout::Make(shape, homes + spare, random, plan)) {
            reason = std::string("the ") + SpecialLayout::Name(shape) + " cannot hold " + std::to_string(homes + spare) + " tubes";
            continue;
        }
        ZembraLevelGenerator generator(random);
        DrawnTubes drawn = DrawTubes(plan, homes, generator, [&] {
            if (tapLevel)
                return PipeProperty::Default;
            const int roll = random.Range(0, 100);
            if (line >= 70 && roll < 10)
                return PipeProperty::HideWithTapPipe;
            if (line >= 45 && roll < 25)
                return PipeProperty::TapPipe;
            if (line >= 25 && roll < 45)
                return PipeProperty::HidePipe;
            return PipeProperty::Default;
        });
        const std::vector<int>& palette = drawn.Palette;
        std::vector<int>& colorList = drawn.ColorList;
        const std::vector<PipeData>& tubes = drawn.Tubes;
        if (prefilled)
            colorList[static_cast<size_t>(palette[static_cast<size_t>(homes)] - 1)] = plan.Extra.Capacity;
        // The pre-filled extra tube is drawn with the homes, so it goes right after them.
        std::vector<PipeData> drawOrder(tubes.begin(), tubes.begin() + homes);
        if (prefilled) {
            PipeData extra;
            extra.maxVolume = plan.Extra.Capacity;
            extra.pipeOriginPos = {plan.Extra.X, plan.Extra.Y, 0};
            drawOrder.push_back(extra);
        }
        drawOrder.insert(drawOrder.end(), tubes.begin() + homes, tubes.end());
        SpecialLevelData level = generator.GetRandomSpecialLevel(drawOrder, colorList,
                                                                 {plan.Extra.X, plan.Extra.Y, 0}, plan.Extra.Capacity, type);
        if (prefilled) {
            // Its slots move behind every other tube's, where the record keeps the extra tube.
            const size_t at = static_cast<size_t>(homes);
            size_t first = 0;
            for (size_t t = 0; t < at; ++t)
                first += static_cast<size_t>(level.pipesMaxVolume[t]);
            std::vector<int> extraIds(level.ids.begin() + static_cast<long>(first),
                                      level.ids.begin() + static_cast<long>(first) + plan.Extra.Capacity);
            level.ids.erase(level.ids.begin() + static_cast<long>(first),
                            level.ids.begin() + static_cast<long>(first) + plan.Extra.Capacity);
            level.ids.insert(level.ids.end(), extraIds.begin(), extraIds.end());
            level.pipesMaxVolume.erase(level.pipesMaxVolume.begin() + static_cast<long>(at));
            level.pipesProperty.erase(level.pipesProperty.begin() + static_cast<long>(at));
            level.pipesOriginPosX.erase(level.pipesOriginPosX.begin() + static_cast<long>(at));
            level.pipesOriginPosY.erase(level.pipesOriginPosY.begin() + static_cast<long>(at));
        }
        std::vector<int> capacities = level.pipesMaxVolume;
        if (prefilled)
            capacities.push_back(level.addPipeMaxVolume);
        // A board of far too few or too many units for the curve is not worth a search.
        int units = 0;
        for (int count : colorList)
            units += count;
        if (units < band.Low || units > 3 * band.High) {
            reason = std::to_string(units) + " units are far from the plan";
            continue;
        }
        SettleTubes(level.ids, capacities);
        if (!Finish(level, tapLevel, reason))
            continue;
        if (level.minSteps < band.Low || level.minSteps > band.High) {
            reason = "solution length " + std::to_string(level.minSteps) + " outside the plan";
            continue;
        }
        if (previous && SameBoard(level, *previous)) {
            reason = "looks like the level before it";
            continue;
        }
        return level;
    }
    Fail(LevelFileKind::Special, line, reason);
    return std::nullopt;
}

std::optional<SpecialLevelData> SideLevelPacker::BonusLine(int line, const SpecialLevelData* previous) {
    // Two halves of ten: a run's first bonus level comes from lines 1 to 10, its second from
    // 11 to 20, a little larger. Bright and quick: a few pours each.
    const bool second = line > 10;
    const int homes = second ? 5 + line % 2 : 4 + line % 2;
    std::string reason;
    for (int attempt = 0; attempt < LevelPacker::MaxAttempts; ++attempt) {
        eng::Random random(m_Packer.LineSeed(LevelFileKind::Bonus, line, attempt));
        SpecialLayoutPlan plan;
        if (!SpecialLayout::MakeBonus(homes + 2, second, random, plan)) {
            reason = "the bonus rows cannot hold the tubes";
            continue;
        }
        ZembraLevelGenerator generator(random);
        DrawnTubes drawn = DrawTubes(plan, homes, generator, [] { return PipeProperty::Default; });
        SpecialLevelData level = generator.GetRandomSpecialLevel(drawn.Tubes, drawn.ColorList, {plan.Extra.X, plan.Extra.Y, 0},
                                                                 plan.Extra.Capacity, SpecialLevelType::Default);
        SettleTubes(level.ids, level.pipesMaxVolume);
        if (!Finish(level, false, reason))
            continue;
        if (level.minSteps < 3 || level.minSteps > (second ? 14 : 10)) {
            reason = "solution length " + std::to_string(level.minSteps) + " outside the plan";
            continue;
        }
        if (previous && SameBoard(level, *previous)) {
            reason = "looks like the level before it";
            continue;
        }
        return level;
    }
    Fail(LevelFileKind::Bonus, line, reason);
    return std::nullopt;
}

std::optional<Data::NewLevelData> SideLevelPacker::NewKindBoard(LevelFileKind kind, int line, int attempt, int colours,
                                                                int empty, int hiddenPercent, int cloths, bool forceMarkOn) {
    eng::Random random(m_Packer.LineSeed(kind, line, attempt));
    Data::NewLevelData level;
    // A challenge scene has no line of a curve: any length of four pours or more will do.
    LevelSpec spec;
    spec.MinStepsLow = 4;
    if (kind != LevelFileKind::Challenge)
        spec = LevelPlan::Spec(kind, line);
    level.ids = spec.FixedIds.empty() ? DrawBoard(random, colours, empty) : spec.FixedIds;
    const int tubes = static_cast<int>(level.ids.size() / 4);
    if (hiddenPercent > 0 || forceMarkOn) {
        level.markIds.assign(level.ids.size(), 0);
        for (int t = 0; t < tubes; ++t) {
            // Below the top unit only: the top always shows.
            bool top = true;
            for (int j = 0; j < 4; ++j) {
                const size_t at = static_cast<size_t>(4 * t + j);
                if (level.ids[at] == 0)
                    continue;
                if (!top && random.Range(0, 100) < hiddenPercent)
                    level.markIds[at] = 1;
                top = false;
            }
        }
    }
    level.forceMarkOn = forceMarkOn;
    if (cloths > 0) {
        level.clothIds.assign(static_cast<size_t>(tubes), 0);
        for (int c = 0; c < cloths; ++c) {
            const int t = random.Range(0, tubes);
            // A cloth names a colour the covered tube does not hold, so it can be freed.
            std::vector<int> outside;
            for (int id : level.ids)
                if (id != 0 && std::find(outside.begin(), outside.end(), id) == outside.end() &&
                    std::find(level.ids.begin() + 4 * t, level.ids.begin() + 4 * t + 4, id) == level.ids.begin() + 4 * t + 4)
                    outside.push_back(id);
            if (!outside.empty())
                level.clothIds[static_cast<size_t>(t)] = outside[static_cast<size_t>(random.Range(0, static_cast<int>(outside.size())))];
        }
    }
    std::string reason;
    if (!Finish(level, false, reason))
        return std::nullopt;
    if (level.minSteps < spec.MinStepsLow || level.minSteps > spec.MinStepsHigh)
        return std::nullopt;
    return level;
}

std::optional<Data::NewLevelData> SideLevelPacker::NewLevelLine(LevelFileKind kind, int line, const LevelData* previous) {
    const bool a = kind == LevelFileKind::NewLevelA;
    const LevelSpec spec = LevelPlan::Spec(kind, line);
    // Set A brings hidden units in from level 6 and covers from 15; set B, with more room at
    // first, from 30 and 60. Forced marks (everything below the top hidden) come rarely, later.
    const int hiddenFrom = a ? 6 : 30;
    const int clothFrom = a ? 15 : 60;
    const int hidden = line >= hiddenFrom && line % 3 != 0 ? std::min(15 + (line - hiddenFrom) / 10, 45) : 0;
    const int cloths = line >= clothFrom && line % 4 == 1 ? 1 + (line >= 4 * clothFrom && line % 8 == 1) : 0;
    const bool force = a ? line >= 60 && line % 25 == 10 : line >= 150 && line % 30 == 10;
    // With every unit below the top hidden, a pour moves one unit at a time and a board of the
    // curve's colours takes far more pours than the boards around it. A forced line of set A
    // is measured against a board of the curve's own size at this line drawn without forced
    // marks, and takes a colour fewer (more if needed) until it needs at most a fifth more.
    int mostSteps = INT_MAX;
    if (a && force) {
        const int colours = LevelPlan::NormalBase(line);
        for (int k = 0; k < LevelPacker::MaxAttempts && mostSteps == INT_MAX; ++k)
            if (auto reference = NewKindBoard(kind, line, LevelPacker::MaxAttempts + k, colours, spec.Empty, hidden, cloths, false))
                mostSteps = reference->minSteps * 6 / 5;
    }
    for (int attempt = 0; attempt < LevelPacker::MaxAttempts; ++attempt) {
        const int colours = mostSteps == INT_MAX ? spec.Colours : std::max(LevelPlan::NormalBase(line) - 1 - attempt / 20, 3);
        std::optional<Data::NewLevelData> level = NewKindBoard(kind, line, attempt, colours, spec.Empty, hidden, cloths, force);
        if (!level || (previous && spec.FixedIds.empty() && SameBoard(*level, *previous)) || level->minSteps > mostSteps)
            continue;
        return level;
    }
    Fail(kind, line, "no board of the plan could be solved");
    return std::nullopt;
}

std::optional<Data::ChallengeLevelData> SideLevelPacker::ChallengeLine(int line) {
    Data::ChallengeLevelData challenge;
    const int scenes = std::min(2 + (line - 1) / 5, 5);
    int total = 0;
    for (int scene = 1; scene <= scenes; ++scene) {
        // Each scene a step harder than the one before; later levels hide units and cover tubes.
        const int colours = std::min(4 + line / 3 + scene, 11);
        const int hidden = line >= 3 ? 20 + 2 * line : 0;
        const int cloths = line >= 6 && scene >= 2 ? 1 : 0;
        std::optional<Data::NewLevelData> level;
        for (int attempt = 0; attempt < LevelPacker::MaxAttempts && !level; ++attempt)
            level = NewKindBoard(LevelFileKind::Challenge, line * 8 + scene, attempt, colours, 2, hidden, cloths, false);
        if (!level) {
            Fail(LevelFileKind::Challenge, line, "scene " + std::to_string(scene) + " could not be solved");
            return std::nullopt;
        }
        level->timeLimit = SceneSeconds(level->minSteps);
        total += level->timeLimit;
        challenge.levelDataList.push_back(std::move(*level));
    }
    challenge.levelCount = scenes;
    // From the fourth level the whole level is timed as well, with every scene's time in it.
    challenge.timeLimit = line >= 4 ? total : 0;
    return challenge;
}

std::optional<LevelData> SideLevelPacker::HardLine(int line, const LevelData* previous) {
    const LevelSpec spec = LevelPlan::Spec(LevelFileKind::Hard, line);
    // Of a dozen solvable draws, the one the search had to look through the most positions for:
    // the board with the most ways to go wrong.
    constexpr int HardDraws = 12;
    std::optional<LevelData> best;
    int bestLoops = -1;
    for (int attempt = 0; attempt < LevelPacker::MaxAttempts && (!best || attempt < HardDraws); ++attempt) {
        eng::Random random(m_Packer.LineSeed(LevelFileKind::Hard, line, attempt));
        LevelData level;
        level.ids = DrawBoard(random, spec.Colours, spec.Empty);
        std::string reason;
        int loops = 0;
        if (!Finish(level, false, reason, &loops) || !LevelCheck::Check(level.ids, level.minSteps, level.hintPath))
            continue;
        if (previous && SameBoard(level, *previous))
            continue;
        if (loops > bestLoops) {
            bestLoops = loops;
            best = std::move(level);
        }
    }
    if (!best)
        Fail(LevelFileKind::Hard, line, "no board could be solved");
    return best;
}

std::optional<std::vector<std::string>> SideLevelPacker::PackFile(LevelFileKind kind) {
    std::vector<std::string> lines;
    std::optional<SpecialLevelData> special;
    std::optional<LevelData> plain;
    std::optional<Data::NewLevelData> newLevel;
    for (int line = 1; line <= LevelPlan::LineCount(kind); ++line) {
        if (OnProgress)
            OnProgress(LevelPacker::ResourcePath(kind), line);
        nlohmann::json json;
        bool enciphered = false;
        switch (kind) {
        case LevelFileKind::Special:
        case LevelFileKind::Bonus: {
            auto level = kind == LevelFileKind::Special ? SpecialLine(line, special ? &*special : nullptr)
                                                        : BonusLine(line, special ? &*special : nullptr);
            if (!level)
                return std::nullopt;
            level->WriteJson(json);
            enciphered = kind == LevelFileKind::Bonus;
            special = std::move(level);
            break;
        }
        case LevelFileKind::NewLevelA:
        case LevelFileKind::NewLevelB: {
            auto level = NewLevelLine(kind, line, newLevel ? &*newLevel : nullptr);
            if (!level)
                return std::nullopt;
            level->WriteJson(json);
            newLevel = std::move(level);
            break;
        }
        case LevelFileKind::Challenge: {
            auto level = ChallengeLine(line);
            if (!level)
                return std::nullopt;
            level->WriteJson(json);
            break;
        }
        case LevelFileKind::Hard: {
            auto level = HardLine(line, plain ? &*plain : nullptr);
            if (!level)
                return std::nullopt;
            level->WriteJson(json);
            enciphered = true;
            plain = std::move(level);
            break;
        }
        default:
            eng::Log::Error(std::string("Level packer: ") + LevelPacker::ResourcePath(kind) + " is not a side file");
            return std::nullopt;
        }
        std::string text = enciphered ? Encipher(json.dump()) : json.dump();
        if (text.empty()) {
            eng::Log::Error("Level packer: enciphering failed");
            return std::nullopt;
        }
        lines.push_back(std::move(text));
    }
    return lines;
}
