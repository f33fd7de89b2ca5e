/*
 * Builds level files as lists of text lines, one level to a line, from drawn boards or from the
 * tools' ready output. PackAll walks the file kinds, sends each to PackFile here or to
 * SideLevelPacker, and writes what comes back. PackFile calls PackLine for each line and keeps the
 * level just made, so that the next one can be compared with it. PackToolOutput reads one file per
 * level instead, and redraws or refuses those that fail. In both ways a level that cannot be had
 * ends the work before its file is written.
 */
#include "tools/levelpack/LevelPacker.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/AStar/Rules/BoardSolver.h"
#include "game/Data/SpecialLevelData.h"
#include "game/Utility/SafetyUtils.h"
#include "tools/levelpack/LevelCheck.h"
#include "tools/levelpack/SideLevelPacker.h"

namespace {

std::optional<std::string> ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    std::string s = text.str();
    // Each text becomes one line of the joined file, where a line feed left at its end would shift
    // the number of every level after it.
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r' || s.back() == ' '))
        s.pop_back();
    return s;
}

// Counts distinct colours and leaves out empty slots: 0, 0, 1, 1, 2 gives 2.
int ColourCount(const std::vector<int>& ids) {
    std::vector<int> seen;
    for (int id : ids)
        if (id != 0 && std::find(seen.begin(), seen.end(), id) == seen.end())
            seen.push_back(id);
    return static_cast<int>(seen.size());
}

} // namespace

// The path has no extension; PackAll adds ".txt". The log messages use it as the file's name too.
const char* LevelPacker::ResourcePath(LevelFileKind kind) {
    switch (kind) {
    case LevelFileKind::Normal:
        return "LevelData/NormalLevelData/NormalLevelData";
    case LevelFileKind::DailyChallenge:
        return "LevelData/DailyChallengeLevelData/DailyChallengeLevelData";
    case LevelFileKind::Dog:
        return "LevelData/DogLevelData/DogLevelData";
    case LevelFileKind::Test:
        return "LevelData/TestLevelData/TestLevelData";
    case LevelFileKind::Special:
        return "LevelData/SpecialLevelData/SpecialLevelData";
    case LevelFileKind::Bonus:
        return "LevelData/BonusLevelData/BonusLevelData";
    case LevelFileKind::NewLevelA:
        return "LevelData/NewLevelData/NewLevelData_A";
    case LevelFileKind::NewLevelB:
        return "LevelData/NewLevelData/NewLevelData_B";
    case LevelFileKind::Challenge:
        return "LevelData/ChallengeLevelData/ChallengeLevelData";
    case LevelFileKind::Hard:
        return "LevelData/HardLevelData/HardLevelData";
    }
    return "";
}

// Kind, line and attempt sit in separate bits (from 56, from 20, and below 20), so they cannot run
// into each other while attempts stay under 2^20. The mixing steps can each be undone, so under
// one file seed different inputs never give the same result. Changing a shift or a constant
// changes every drawn level.
uint64_t LevelPacker::LineSeed(LevelFileKind kind, int line, int attempt) const {
    // SplitMix-style mixing so neighbouring lines and attempts start far apart.
    uint64_t z = m_Seed ^ (static_cast<uint64_t>(kind) << 56) ^ (static_cast<uint64_t>(line) << 20) ^
                 static_cast<uint64_t>(attempt);
    z += 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Makes boards comparable whatever their colours are called: 5, 5, 0, 9 and 2, 2, 0, 7 both become
// 1, 1, 0, 2. Tube order still counts, so the same tubes in another order give another list.
std::vector<int> LevelPacker::Renumbered(const std::vector<int>& ids) {
    std::map<int, int> names;
    std::vector<int> out;
    for (int id : ids) {
        if (id == 0) {
            out.push_back(0);
            continue;
        }
        auto it = names.find(id);
        if (it == names.end())
            it = names.emplace(id, static_cast<int>(names.size()) + 1).first;
        out.push_back(it->second);
    }
    return out;
}

bool LevelPacker::Alike(const ZembraLevelGenerator::Level& a, const ZembraLevelGenerator::Level& b) {
    // Two boards with different layouts are alike here if size, colour count and solution length
    // agree. Neighbouring lines of one size must therefore differ in solution length.
    if (a.ids.size() == b.ids.size() && ColourCount(a.ids) == ColourCount(b.ids) && a.minSteps == b.minSteps)
        return true;
    // Boards equal after renumbering also share size and colour count, so this decides only when
    // the two minSteps differ.
    return Renumbered(a.ids) == Renumbered(b.ids);
}

// Tries seeds in order and returns the first level that passes, so the same packer seed, plan and
// previous level lead to the same result. The tests run from solving to comparing with the
// neighbour, and only the last reason for refusal reaches the log.
std::optional<LevelPacker::PackedLevel> LevelPacker::PackLine(LevelFileKind kind, int line,
                                                              const ZembraLevelGenerator::Level* previous) {
    const LevelSpec spec = LevelPlan::Spec(kind, line);
    std::string lastReason;
    for (int attempt = 0; attempt < MaxAttempts; ++attempt) {
        // A fresh generator for each attempt keeps its draw independent of how much randomness
        // earlier attempts used.
        eng::Random random(LineSeed(kind, line, attempt));
        ZembraLevelGenerator generator(random);
        ZembraLevelGenerator::Level level;
        if (!spec.FixedIds.empty()) {
            level.ids = spec.FixedIds;
        } else {
            level = generator.RandomLevel(spec.Colours, spec.Empty);
            // Colours drawn from the whole palette, so boards of one size still look different.
            std::vector<int> palette;
            for (int c = 1; c <= LevelCheck::PaletteSize; ++c)
                palette.push_back(c);
            // The palette is a one-to-one renaming, so units that matched still match and each
            // colour keeps its count. With 9 in the third place, every 3 becomes 9.
            generator.Shuffle(palette);
            for (int& id : level.ids)
                if (id != 0)
                    id = palette[static_cast<size_t>(id - 1)];
        }
        // The board-rules solver: on these plain boards it answers exactly as the normal one.
        LevelData record;
        record.ids = level.ids;
        AStar::Rules::BoardSolution solution = AStar::Rules::SolveLevel(record, false, SearchBudget);
        level.minSteps = solution.minSteps;
        level.hintPath = std::move(solution.hintPath);
        // A search that found nothing needs no test of its own: its minSteps is below 1, which
        // Check refuses.
        LevelCheck::Result check = LevelCheck::Check(level.ids, level.minSteps, level.hintPath);
        if (!check) {
            // A fixed board is the same on every attempt, so one failure settles it and the loop
            // ends at once.
            lastReason = check.Reason;
            if (!spec.FixedIds.empty())
                break;
            continue;
        }
        if (level.minSteps < spec.MinStepsLow || level.minSteps > spec.MinStepsHigh) {
            lastReason = "solution length " + std::to_string(level.minSteps) + " outside the plan";
            continue;
        }
        // Fixed boards skip this comparison, since another attempt could not make them look
        // different.
        if (previous != nullptr && spec.FixedIds.empty() && Alike(level, *previous)) {
            lastReason = "looks like the level before it";
            continue;
        }
        return PackedLevel{std::move(level), attempt + 1};
    }
    eng::Log::Error(std::string("Level packer: ") + ResourcePath(kind) + " line " + std::to_string(line) +
                    " could not be made: " + lastReason);
    return std::nullopt;
}

std::optional<std::vector<std::string>> LevelPacker::PackFile(LevelFileKind kind) {
    std::vector<std::string> lines;
    std::optional<ZembraLevelGenerator::Level> previous;
    for (int line = 1; line <= LevelPlan::LineCount(kind); ++line) {
        if (OnProgress)
            OnProgress(ResourcePath(kind), line);
        // The pet file's three blocks are played on different days: a block starts afresh.
        if (kind == LevelFileKind::Dog && (line - 1) % 366 == 0)
            previous.reset();
        std::optional<PackedLevel> packed = PackLine(kind, line, previous ? &*previous : nullptr);
        // A line is never skipped, because a level is found by its line number and a missing one
        // would move all those after it.
        if (!packed)
            return std::nullopt;
        auto text = SafetyUtils::Encrypt(packed->Level.ToJson().dump(), SafetyUtils::SecretKey());
        if (!text || text.Value.empty()) {
            eng::Log::Error("Level packer: enciphering failed: " + text.Error);
            return std::nullopt;
        }
        lines.push_back(std::move(text.Value));
        // The move has to come after ToJson above, which still needs the whole level.
        previous = std::move(packed->Level);
    }
    return lines;
}

// A folder that cannot be made is not reported by itself; it shows when the file fails to open.
// Binary mode keeps the line feeds as they are on every platform.
bool LevelPacker::WriteLines(const std::filesystem::path& file, const std::vector<std::string>& lines) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    for (size_t i = 0; i < lines.size(); ++i)
        out << (i ? "\n" : "") << lines[i];
    // Closing flushes the buffer, so the test below also catches a write that fails only at the
    // end, as on a full disk.
    out.close();
    if (!out) {
        eng::Log::Error("Level packer: cannot write " + file.string());
        return false;
    }
    return true;
}

bool LevelPacker::PackAll(const std::filesystem::path& levelsFolder) {
    // The side packer takes its seeds from this packer's LineSeed, so one file seed governs both
    // sorts of file.
    SideLevelPacker side(*this);
    side.OnProgress = OnProgress;
    // The loop relies on the kinds being numbered without gaps and on Hard being the last; a kind
    // added after it would not be packed.
    for (int k = 0; k <= static_cast<int>(LevelFileKind::Hard); ++k) {
        const auto kind = static_cast<LevelFileKind>(k);
        std::optional<std::vector<std::string>> lines = SideLevelPacker::Handles(kind) ? side.PackFile(kind) : PackFile(kind);
        if (!lines || !WriteLines(levelsFolder / (std::string(ResourcePath(kind)) + ".txt"), *lines))
            return false;
    }
    return true;
}

// Deciphers each level file and then splits by kind. Normal kinds go through LevelCheck, are
// redrawn if they fail, and are enciphered again. Special and bonus levels only have their array
// sizes compared, and one that disagrees stops the run, as nothing here redraws it.
bool LevelPacker::PackToolOutput(const std::string& kind, const std::filesystem::path& outputFolder, int from, int to,
                                 const std::filesystem::path& outFile) {
    const bool special = kind == "special";
    const bool bonus = kind == "bonus";
    const bool normal = kind == "normal" || kind == "daily" || kind == "dog" || kind == "test";
    if (!special && !bonus && !normal) {
        eng::Log::Error("Level packer: unknown kind " + kind);
        return false;
    }
    if (from < 1 || to < from) {
        eng::Log::Error("Level packer: empty level range");
        return false;
    }
    std::vector<std::string> lines;
    for (int n = from; n <= to; ++n) {
        const std::string name = (special ? "S_Level_" : bonus ? "B_Level_" : "RandomLevels/T_Level_") + std::to_string(n) + ".txt";
        const std::filesystem::path file = outputFolder / name;
        std::optional<std::string> line = ReadText(file);
        if (!line) {
            eng::Log::Error("Level packer: missing " + file.string());
            return false;
        }
        auto plain = SafetyUtils::Decrypt(*line, SafetyUtils::SecretKey());
        // Parsing with exceptions off returns a discarded value for bad text, so one test below
        // covers failed deciphering, broken JSON and JSON that is not an object.
        nlohmann::json json = plain ? nlohmann::json::parse(plain.Value, nullptr, false) : nlohmann::json();
        if (!plain || json.is_discarded() || !json.is_object()) {
            eng::Log::Error("Level packer: " + file.string() + " does not decipher to a level: " + plain.Error);
            return false;
        }
        if (normal) {
            LevelData record;
            try {
                record.ReadJson(json);
            } catch (const std::exception& e) {
                eng::Log::Error("Level packer: " + file.string() + ": " + e.what());
                return false;
            }
            LevelCheck::Result check = LevelCheck::Check(record.ids, record.minSteps, record.hintPath);
            if (!check) {
                // Redrawn at the same size from a seed of its own.
                eng::Log::Warning("Level packer: " + file.string() + " rejected (" + check.Reason + "), redrawn");
                const int colours = ColourCount(record.ids);
                // Twenty ids with three colours make five tubes, two of them empty. A faulty board
                // can have more colours than tubes, which gives a negative number that is raised
                // to 0 at the draw.
                const int empty = static_cast<int>(record.ids.size()) / 4 - colours;
                std::optional<ZembraLevelGenerator::Level> redrawn;
                for (int attempt = 0; attempt < MaxAttempts && !redrawn; ++attempt) {
                    // The extra constant keeps these seeds apart from those PackLine uses for the
                    // same line and attempt. The seed is that of the Normal kind whichever normal
                    // kind was asked for.
                    eng::Random random(LineSeed(LevelFileKind::Normal, n, attempt) ^ 0x5EED);
                    ZembraLevelGenerator generator(random);
                    generator.SetMaxLoop(SearchBudget);
                    ZembraLevelGenerator::Level level = generator.GetRandomLevelWithMinSteps(colours, std::max(empty, 0));
                    if (LevelCheck::Check(level.ids, level.minSteps, level.hintPath))
                        redrawn = std::move(level);
                }
                if (!redrawn) {
                    eng::Log::Error("Level packer: no level of that size could be made for " + file.string());
                    return false;
                }
                json = redrawn->ToJson();
            }
            // A level that passed is written from the JSON as it was read, not from the record, so
            // fields the record does not know are kept.
            auto text = SafetyUtils::Encrypt(json.dump(), SafetyUtils::SecretKey());
            if (!text || text.Value.empty()) {
                eng::Log::Error("Level packer: enciphering failed: " + text.Error);
                return false;
            }
            lines.push_back(text.Value);
            continue;
        }
        SpecialLevelData record;
        try {
            record.ReadJson(json);
        } catch (const std::exception& e) {
            eng::Log::Error("Level packer: " + file.string() + ": " + e.what());
            return false;
        }
        // Negative capacities count as 0, because the cast to an unsigned type would turn them
        // into huge numbers.
        size_t slots = 0;
        for (int v : record.pipesMaxVolume)
            slots += static_cast<size_t>(std::max(v, 0));
        const size_t tubes = record.pipesMaxVolume.size();
        const bool arraysMatch = record.pipesProperty.size() == tubes && record.pipesOriginPosX.size() == tubes &&
                                 record.pipesOriginPosY.size() == tubes;
        // The ids may end with the units of a pre-filled extra tube. Capacities 4, 4 and 6 with an
        // extra tube of 5 allow 14 ids or 19.
        const bool idsMatch = record.ids.size() == slots ||
                              record.ids.size() == slots + static_cast<size_t>(std::max(record.addPipeMaxVolume, 0));
        if (tubes == 0 || !arraysMatch || !idsMatch) {
            eng::Log::Error("Level packer: " + file.string() + " rejected: its tube arrays and ids do not agree");
            return false;
        }
        if (special) {
            // The game reads the special file as plain JSON.
            lines.push_back(json.dump());
        } else {
            // The bonus text goes in just as it was read, still enciphered; deciphering it above
            // served only the tests.
            lines.push_back(*line);
        }
    }
    // Reached only when every level in the range was accepted, so a refused one leaves an existing
    // output file untouched.
    return WriteLines(outFile, lines);
}
