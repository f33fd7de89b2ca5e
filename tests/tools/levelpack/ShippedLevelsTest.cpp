// Every line of every shipped level file, read through the game's own readers and played to a
// win by its stored hint path; and the files are what the packer makes from its seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <set>

#include "engine/resources/Resources.h"
#include "game/Manager/DataManager.h"
#include "game/Manager/FileLevelTextSource.h"
#include "game/Utility/SafetyUtils.h"
#include "tests/support/TestSupport.h"
#include "tools/levelpack/BoardReplay.h"
#include "tools/levelpack/LevelPacker.h"
#include "tools/levelpack/SideLevelPacker.h"

namespace {

// The board's rule on the record's tubes (runs, top first): the target has room and is empty or
// shows the source's colour; as much of the top run moves as fits; a completed tube stays put.
std::string PlayHint(const LevelData& level) {
    // The pours work on a copy, so the reader's record stays as it was read.
    std::vector<PipeData> tubes = level.pipeDatas;
    auto units = [](const PipeData& p) {
        int n = 0;
        for (const WaterData& w : p.waterDatas)
            n += w.count;
        return n;
    };
    // Units of each colour on the whole board. Pours move units without adding or losing any, so
    // the totals taken here hold for the whole replay.
    std::map<int, int> totals;
    for (const PipeData& p : tubes)
        for (const WaterData& w : p.waterDatas)
            totals[w.type] += w.count;
    // The path is a flat list of from and to numbers, so three steps need six entries. The check
    // also makes the length even, which keeps the read of m + 1 below inside the list.
    if (level.hintPath.size() != static_cast<size_t>(2 * level.minSteps))
        return "hint length is not 2 x minSteps";
    for (size_t m = 0; m < level.hintPath.size(); m += 2) {
        // Tube numbers in the path count from 1 and the vector from 0. The bounds are checked
        // before either number is used as an index.
        int from = level.hintPath[m] - 1, to = level.hintPath[m + 1] - 1;
        if (from < 0 || to < 0 || from >= static_cast<int>(tubes.size()) || to >= static_cast<int>(tubes.size()) || from == to)
            return "move " + std::to_string(m / 2 + 1) + " names no tube of the level";
        PipeData& s = tubes[static_cast<size_t>(from)];
        PipeData& t = tubes[static_cast<size_t>(to)];
        if (s.waterDatas.empty())
            return "move " + std::to_string(m / 2 + 1) + " lifts an empty tube";
        // A copy, because the source's front run is shrunk and perhaps erased further down while
        // its colour is still needed.
        const WaterData top = s.waterDatas.front();
        // A full tube of one colour counts as completed only when those four units are all there
        // are of it. With eight units on the board, a tube of four may still be lifted.
        if (s.waterDatas.size() == 1 && top.count == 4 && totals[top.type] == 4)
            return "move " + std::to_string(m / 2 + 1) + " lifts a completed tube";
        int room = 4 - units(t);
        if (room <= 0 || (!t.waterDatas.empty() && t.waterDatas.front().type != top.type))
            return "move " + std::to_string(m / 2 + 1) + " is refused by the board";
        // With three units on top of the source and room for two, two move and one stays behind.
        int count = std::min(top.count, room);
        // Units of the same colour join the target's front run instead of starting a new one. The
        // win test at the end relies on this, as it wants a finished tube to be one single run of
        // four.
        if (t.waterDatas.empty())
            t.waterDatas.insert(t.waterDatas.begin(), WaterData{top.type, count});
        else
            t.waterDatas.front().count += count;
        // A run that has come down to zero must go, or it would hide the colour below it from the
        // next move and make an empty tube look filled.
        if ((s.waterDatas.front().count -= count) == 0)
            s.waterDatas.erase(s.waterDatas.begin());
    }
    // A win leaves every tube either empty or filled by one run of four; a tube of one colour that
    // is not full does not count.
    for (const PipeData& p : tubes)
        if (!p.waterDatas.empty() && !(p.waterDatas.size() == 1 && p.waterDatas[0].count == 4))
            return "the hint path does not win";
    return "";
}

// One shipped file: how many lines it must have, and the reader method that loads a given line of
// it into the DataManager.
struct ShippedFile {
    const char* name;
    LevelFileKind kind;
    int lines;
    std::function<LevelReadResult(DataManager&, int)> read;
};

class ShippedLevels : public testing::Test {
protected:
    // The reader takes its levels from the build's resource folder but saves into this fixture's
    // own temporary folder. Since gtest makes a new fixture for each test, no saved state passes
    // from one test to the next.
    std::unique_ptr<DataManager> Reader() {
        DataManagerSettings settings;
        settings.SaveFolder = m_Saves.Path();
        return std::make_unique<DataManager>(settings,
                                             std::make_shared<FileLevelTextSource>(vw::test::AssetBuildDir()));
    }
    // The pet file has 1098 lines, three blocks of 366; the packer test below treats the first
    // line of each block as having no neighbour.
    const std::vector<ShippedFile> files = {
        {"normal", LevelFileKind::Normal, 1000, [](DataManager& d, int n) { return d.ReadLevel(n); }},
        {"daily", LevelFileKind::DailyChallenge, 366, [](DataManager& d, int n) { return d.ReadDailyChallengeLevel(n); }},
        {"pet", LevelFileKind::Dog, 1098, [](DataManager& d, int n) { return d.ReadDogLevel(n); }},
        {"test", LevelFileKind::Test, 50, [](DataManager& d, int n) { return d.ReadTestLevel(n); }},
    };

private:
    vw::test::TempDir m_Saves;
};

} // namespace

// Reads, limits and replay are checked line by line through one reader, whose LevelData is looked
// up again after every read. A line that cannot be read or won ends the test, since all the checks
// after it depend on it.
TEST_F(ShippedLevels, EveryLineReadsAndItsHintWins) {
    auto reader = Reader();
    for (const ShippedFile& f : files) {
        SCOPED_TRACE(f.name);
        for (int n = 1; n <= f.lines; ++n) {
            LevelReadResult read = f.read(*reader, n);
            ASSERT_TRUE(read) << read.Message;
            const LevelData& level = reader->LevelData();
            ASSERT_GE(level.minSteps, 1) << "line " << n;
            const int tubes = static_cast<int>(level.pipeDatas.size());
            EXPECT_LE(tubes, LevelPlan::MaxTubes) << "line " << n;
            std::set<int> colours;
            for (int id : level.ids)
                if (id != 0)
                    colours.insert(id);
            // The set is ordered, so its last element is the highest colour id; 0 is left out
            // above because it marks an empty slot.
            EXPECT_LE(*colours.rbegin(), 12) << "line " << n;
            std::string fault = PlayHint(level);
            ASSERT_EQ(fault, "") << f.name << " line " << n;
        }
        // Nothing after the last line: the file is exactly as long as the game needs.
        LevelReadResult past = f.kind == LevelFileKind::Normal ? LevelReadResult::Failure("wraps")
                                                                : f.read(*reader, f.lines + 1);
        // The normal reader wraps round after its last line, so a ready failure takes its place
        // and this holds for that file without a read. Its length is counted in
        // FilesAreWhatThePackerMakesFromItsSeed instead.
        EXPECT_FALSE(past);
    }
}

TEST_F(ShippedLevels, TheTutorialAndTheDailyMoveLimit) {
    auto reader = Reader();
    ASSERT_TRUE(reader->ReadLevel(1));
    EXPECT_EQ(reader->LevelData().pipeDatas.size(), 2u);
    EXPECT_EQ(reader->LevelData().hintPath, (std::vector<int>{1, 2}));
    ASSERT_TRUE(reader->ReadLevel(2));
    EXPECT_EQ(reader->LevelData().minSteps, 2);
    // Daily boards are middling: 6 to 9 colours, so minSteps + 2 is a fair move limit.
    for (int n = 1; n <= 366; ++n) {
        ASSERT_TRUE(reader->ReadDailyChallengeLevel(n));
        int tubes = static_cast<int>(reader->LevelData().pipeDatas.size());
        // Two tubes are taken off as the ones without a colour of their own, so 6 to 9 colours
        // mean boards of 8 to 11 tubes.
        EXPECT_GE(tubes - 2, 6);
        EXPECT_LE(tubes - 2, 9);
    }
}

TEST_F(ShippedLevels, FilesAreWhatThePackerMakesFromItsSeed) {
    // A sample of lines regenerated from the shipped seed must match byte for byte, so the files
    // in the repository are never stale against the packer.
    LevelPacker packer;
    for (const ShippedFile& f : files) {
        std::ifstream in(vw::test::AssetBuildDir() / (std::string(LevelPacker::ResourcePath(f.kind)) + ".txt"),
                         std::ios::binary);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        ASSERT_EQ(static_cast<int>(lines.size()), f.lines) << f.name;
        for (int n : {1, 2, 3, f.lines / 2, f.lines}) {
            SCOPED_TRACE(testing::Message() << f.name << " line " << n);
            // Each line but the first is drawn against its neighbour, so the neighbour comes first.
            std::optional<LevelPacker::PackedLevel> previous;
            if (n > 1 && !(f.kind == LevelFileKind::Dog && (n - 1) % 366 == 0))
                previous = packer.PackLine(f.kind, n - 1, nullptr);
            auto packed = packer.PackLine(f.kind, n, previous ? &previous->Level : nullptr);
            ASSERT_TRUE(packed);
            // The stored line is deciphered first, so what is compared is the level's JSON text
            // and a mismatch can be read in the failure message.
            auto plain = SafetyUtils::Decrypt(lines[static_cast<size_t>(n - 1)], SafetyUtils::DefaultSecretKey);
            ASSERT_TRUE(plain);
            EXPECT_EQ(plain.Value, packed->Level.ToJson().dump());
        }
    }
}

// The game itself reads the level files as text resources, without any folder of the tools'.
TEST_F(ShippedLevels, TheGamesOwnResourceReaderFindsEveryFile) {
    // The resource root is shared by the whole process, so the old one is kept here and put back
    // at the end for the tests that run later.
    const std::filesystem::path previousRoot = eng::Resources::Root();
    eng::Resources::SetRoot(vw::test::AssetBuildDir());
    {
        vw::test::TempDir saves;
        DataManagerSettings settings;
        settings.SaveFolder = saves.Path();
        // No text source is passed, unlike in Reader(), so the manager falls back on its own way
        // of finding the files. Reading only the last line of each is enough to show that the file
        // was found whole.
        DataManager game(settings);
        for (const ShippedFile& f : files) {
            SCOPED_TRACE(f.name);
            LevelReadResult read = f.read(game, f.lines);
            EXPECT_TRUE(read) << read.Message;
        }
    }
    // The manager is gone by now. The cache is emptied before the root changes back, so texts
    // loaded from this root are not handed out under the other one.
    eng::Resources::ClearCache();
    eng::Resources::SetRoot(previousRoot);
}

namespace {

// Every file as the game reads it: each line's levels (a challenge line has several scenes),
// whether every tube of it pours from its bottom, and what else its kind promises.
struct KindFile {
    const char* name;
    LevelFileKind kind;
    std::function<LevelReadResult(DataManager&, int)> read;
};

// Special and bonus tubes each have a capacity of their own, and their records are
// SpecialLevelData; the other kinds have four slots in every tube. The test below checks this
// split on each line.
bool FourSlotKind(LevelFileKind kind) {
    return kind != LevelFileKind::Special && kind != LevelFileKind::Bonus;
}

} // namespace

TEST_F(ShippedLevels, EveryLineOfEveryKindHasItsShapeAndItsHintWinsUnderTheBoardsRules) {
    const std::vector<KindFile> kinds = {
        {"normal", LevelFileKind::Normal, [](DataManager& d, int n) { return d.ReadLevel(n); }},
        {"daily", LevelFileKind::DailyChallenge, [](DataManager& d, int n) { return d.ReadDailyChallengeLevel(n); }},
        {"pet", LevelFileKind::Dog, [](DataManager& d, int n) { return d.ReadDogLevel(n); }},
        {"test", LevelFileKind::Test, [](DataManager& d, int n) { return d.ReadTestLevel(n); }},
        {"special", LevelFileKind::Special, [](DataManager& d, int n) { return d.ReadSpecialLevel(n); }},
        {"bonus", LevelFileKind::Bonus, [](DataManager& d, int n) { return d.ReadBonusLevel(n); }},
        {"new A", LevelFileKind::NewLevelA, [](DataManager& d, int n) { return d.ReadNewLevelA(n); }},
        {"new B", LevelFileKind::NewLevelB, [](DataManager& d, int n) { return d.ReadNewLevelB(n); }},
        {"challenge", LevelFileKind::Challenge, [](DataManager& d, int n) { return d.ReadChallengeLevel(n); }},
        {"hard", LevelFileKind::Hard, [](DataManager& d, int n) { return d.ReadHardLevel(n); }},
    };
    auto reader = Reader();
    std::set<SpecialLevelType> specialTypes;
    std::set<int> specialCapacities;
    // These tallies run over all the files. They prove at the end that the features really occur,
    // since the checks inside the loop would also pass on files without any of them.
    int hiddenLines = 0, coveredLines = 0, forcedLines = 0;
    for (const KindFile& f : kinds) {
        SCOPED_TRACE(f.name);
        for (int n = 1; n <= LevelPlan::LineCount(f.kind); ++n) {
            LevelReadResult read = f.read(*reader, n);
            ASSERT_TRUE(read) << "line " << n << ": " << read.Message;
            // A challenge line is a record with several scenes, each a board of its own; a line of
            // any other kind counts as one scene.
            const int scenes = f.kind == LevelFileKind::Challenge ? reader->CurrentChallengeLevelData()->levelCount : 1;
            int sceneSeconds = 0;
            for (int scene = 1; scene <= scenes; ++scene) {
                // The scene must be loaded before LevelData is taken below, because that call
                // gives whichever board was read last.
                if (f.kind == LevelFileKind::Challenge) {
                    ASSERT_TRUE(reader->ReadChallengeLevelScene(scene)) << "line " << n << " scene " << scene;
                }
                const LevelData& level = reader->LevelData();
                const std::string at = "line " + std::to_string(n) + " scene " + std::to_string(scene);
                const auto* special = dynamic_cast<const SpecialLevelData*>(&level);
                // The record's type must agree with the file's kind. After this the pointer is
                // known to be set for special and bonus lines, which the uses of it below rely on.
                ASSERT_EQ(special != nullptr, !FourSlotKind(f.kind)) << at;
                const bool tapLevel = f.kind == LevelFileKind::Special && special->specialLevelType == SpecialLevelType::TapLevel;
                // The shape is checked before the play, since a replay on a board that is not well
                // formed would say nothing about its hint path.
                ASSERT_EQ(BoardReplay::Shape(level), "") << at;
                ASSERT_GE(level.minSteps, 1) << at;
                ASSERT_EQ(BoardReplay::Play(level, tapLevel), "") << at;
                if (FourSlotKind(f.kind)) {
                    EXPECT_LE(level.pipeDatas.size(), static_cast<size_t>(LevelPlan::MaxTubes)) << at;
                }
                if (f.kind == LevelFileKind::Special) {
                    specialTypes.insert(special->specialLevelType);
                    specialCapacities.insert(special->pipesMaxVolume.begin(), special->pipesMaxVolume.end());
                }
                // The cast gives null for records without marks, covers or a time limit, so the
                // kind need not be asked here; challenge scenes pass through it as well.
                if (const auto* newLevel = dynamic_cast<const Data::NewLevelData*>(&level)) {
                    // Each comparison adds 0 or 1, so a board counts once however many marks or
                    // covers it has. For challenge lines it is the scenes that are counted, not
                    // the lines.
                    hiddenLines += std::count(newLevel->markIds.begin(), newLevel->markIds.end(), 1) > 0;
                    coveredLines += std::any_of(newLevel->clothIds.begin(), newLevel->clothIds.end(), [](int c) { return c != 0; });
                    forcedLines += newLevel->forceMarkOn;
                    if (f.kind == LevelFileKind::Challenge) {
                        // Half a minute to look and five seconds a pour at the least.
                        EXPECT_GE(newLevel->timeLimit, 30 + 5 * level.minSteps) << at;
                        sceneSeconds += newLevel->timeLimit;
                    }
                }
            }
            if (f.kind == LevelFileKind::Challenge) {
                const int whole = reader->CurrentChallengeLevelData()->timeLimit;
                // The whole level must allow at least the sum of its scenes: with scenes of 90 and
                // 100 seconds it needs 190 or more. A limit of 0 is accepted without this
                // comparison.
                EXPECT_TRUE(whole == 0 || whole >= sceneSeconds) << "line " << n << ": the whole level's time is short";
                EXPECT_GE(scenes, 2) << "line " << n;
            }
        }
        // Nothing after the last line, where the reader does not wrap.
        if (f.kind == LevelFileKind::Bonus || f.kind == LevelFileKind::Hard) {
            EXPECT_FALSE(f.read(*reader, LevelPlan::LineCount(f.kind) + 1));
        }
    }
    EXPECT_EQ(specialTypes.size(), 4u) << "every kind of special level appears";
    // The set must match exactly, so a capacity that no line uses fails here just as an unexpected
    // one does.
    EXPECT_EQ(specialCapacities, (std::set<int>{2, 3, 4, 6, 8, 12}));
    EXPECT_GT(hiddenLines, 0);
    EXPECT_GT(coveredLines, 0);
    EXPECT_GT(forcedLines, 0);
}

TEST_F(ShippedLevels, SideFilesAreWhatThePackerMakesFromItsSeed) {
    // Whole small files, and lines of the large ones with their neighbour drawn first, as
    // the packer makes them.
    LevelPacker packer;
    SideLevelPacker side(packer);
    auto fileLines = [](LevelFileKind kind) {
        std::ifstream in(vw::test::AssetBuildDir() / (std::string(LevelPacker::ResourcePath(kind)) + ".txt"), std::ios::binary);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    };
    // These two files are made whole and compared as lists of lines, so a missing, extra or moved
    // line shows up as well as a changed one.
    for (LevelFileKind kind : {LevelFileKind::Bonus, LevelFileKind::Challenge}) {
        SCOPED_TRACE(LevelPacker::ResourcePath(kind));
        auto made = side.PackFile(kind);
        ASSERT_TRUE(made);
        EXPECT_EQ(*made, fileLines(kind));
    }
    const std::vector<std::string> special = fileLines(LevelFileKind::Special);
    ASSERT_EQ(special.size(), 169u);
    for (int n : {1, 2, 60, 169}) {
        SCOPED_TRACE(testing::Message() << "special line " << n);
        std::optional<SpecialLevelData> previous = n > 1 ? side.SpecialLine(n - 1, nullptr) : std::nullopt;
        auto level = side.SpecialLine(n, previous ? &*previous : nullptr);
        ASSERT_TRUE(level);
        nlohmann::json json;
        level->WriteJson(json);
        // Special lines are stored as plain JSON, so they are compared as they stand, and so are
        // the two new level files below. Only the hard file needs deciphering first.
        EXPECT_EQ(json.dump(), special[static_cast<size_t>(n - 1)]);
    }
    for (LevelFileKind kind : {LevelFileKind::NewLevelA, LevelFileKind::NewLevelB}) {
        const std::vector<std::string> lines = fileLines(kind);
        ASSERT_EQ(lines.size(), 1000u);
        for (int n : {1, 3, 500, 1000}) {
            SCOPED_TRACE(testing::Message() << LevelPacker::ResourcePath(kind) << " line " << n);
            std::optional<Data::NewLevelData> previous = n > 1 ? side.NewLevelLine(kind, n - 1, nullptr) : std::nullopt;
            auto level = side.NewLevelLine(kind, n, previous ? &*previous : nullptr);
            ASSERT_TRUE(level);
            nlohmann::json json;
            level->WriteJson(json);
            EXPECT_EQ(json.dump(), lines[static_cast<size_t>(n - 1)]);
        }
    }
    const std::vector<std::string> hard = fileLines(LevelFileKind::Hard);
    ASSERT_EQ(hard.size(), 50u);
    for (int n : {1, 50}) {
        SCOPED_TRACE(testing::Message() << "hard line " << n);
        std::optional<LevelData> previous = n > 1 ? side.HardLine(n - 1, nullptr) : std::nullopt;
        auto level = side.HardLine(n, previous ? &*previous : nullptr);
        ASSERT_TRUE(level);
        auto plain = SafetyUtils::Decrypt(hard[static_cast<size_t>(n - 1)], SafetyUtils::DefaultSecretKey);
        ASSERT_TRUE(plain);
        nlohmann::json json;
        level->WriteJson(json);
        EXPECT_EQ(plain.Value, json.dump());
    }
}

namespace {

// The mean minSteps of the ten lines around line i (0-based): five on each side, the window
// slid inwards at either end of the file.
double NeighbourMean(const std::vector<int>& steps, size_t i) {
    const size_t n = steps.size();
    const size_t first = std::min(i >= 5 ? i - 5 : 0, n - 11);
    double sum = 0;
    for (size_t j = first; j < first + 11; ++j)
        if (j != i)
            sum += steps[j];
    // Line i is inside its window even at the ends of the file, so exactly one of the eleven is
    // left out and the divisor is 10.
    return sum / 10;
}

} // namespace

TEST_F(ShippedLevels, NoSpecialOrForcedMarkLineIsFarHarderOrEasierThanItsNeighbours) {
    auto reader = Reader();
    std::vector<int> special, setA;
    std::vector<bool> forced;
    for (int n = 1; n <= LevelPlan::LineCount(LevelFileKind::Special); ++n) {
        ASSERT_TRUE(reader->ReadSpecialLevel(n));
        special.push_back(reader->LevelData().minSteps);
    }
    for (int n = 1; n <= LevelPlan::LineCount(LevelFileKind::NewLevelA); ++n) {
        ASSERT_TRUE(reader->ReadNewLevelA(n));
        setA.push_back(reader->LevelData().minSteps);
        forced.push_back(dynamic_cast<const Data::NewLevelData&>(reader->LevelData()).forceMarkOn);
    }
    // Without a single forced line the second entry of the table below would judge nothing and
    // still pass.
    ASSERT_GT(std::count(forced.begin(), forced.end(), true), 0);
    struct File {
        const char* name;
        const std::vector<int>& steps;
        // Says whether line i is judged at all. The mean is still taken over all its neighbours,
        // so a forced line is measured against unforced lines around it too.
        std::function<bool(size_t)> ruled;
    };
    const File files[] = {{"special", special, [](size_t) { return true; }},
                          {"new A, forced marks", setA, [&](size_t i) { return forced[i]; }}};
    for (const File& f : files) {
        for (size_t i = 0; i < f.steps.size(); ++i) {
            if (!f.ruled(i))
                continue;
            const double mean = NeighbourMean(f.steps, i);
            // With a mean of 12 a line may have from 8 to 18 steps. The factor is the same both
            // ways, so a sudden easy line fails like a sudden hard one.
            EXPECT_LE(f.steps[i], 1.5 * mean) << f.name << " line " << i + 1 << " against its neighbours' " << mean;
            EXPECT_GE(f.steps[i], mean / 1.5) << f.name << " line " << i + 1 << " against its neighbours' " << mean;
        }
    }
}

TEST_F(ShippedLevels, SpecialLevelsSpreadTheirTubeSizesOverTheWholeFile) {
    auto reader = Reader();
    std::vector<std::set<int>> sizes;
    for (int n = 1; n <= LevelPlan::LineCount(LevelFileKind::Special); ++n) {
        ASSERT_TRUE(reader->ReadSpecialLevel(n));
        const auto& level = dynamic_cast<const SpecialLevelData&>(reader->LevelData());
        // As sets, lines are compared by which capacities occur, not by how many tubes have each
        // or in what order: 3, 6, 3 and 6, 3 are the same mix.
        sizes.emplace_back(level.pipesMaxVolume.begin(), level.pipesMaxVolume.end());
    }
    const std::set<int> onlyThree = {3};
    // The division is of whole numbers, so 169 lines allow 56 of this sort.
    EXPECT_LE(std::count(sizes.begin(), sizes.end(), onlyThree), static_cast<long>(sizes.size() / 3))
        << "lines of capacity-3 tubes only";
    // Any twenty lines in a row: four tube sizes at least, and no one mix of sizes on more than
    // twelve of them; never more than five lines in a row of the same sizes.
    for (size_t first = 0; first + 20 <= sizes.size(); ++first) {
        std::set<int> seen;
        std::map<std::set<int>, int> mixes;
        for (size_t i = first; i < first + 20; ++i) {
            seen.insert(sizes[i].begin(), sizes[i].end());
            ++mixes[sizes[i]];
        }
        EXPECT_GE(seen.size(), 4u) << "lines " << first + 1 << " to " << first + 20;
        for (const auto& [mix, count] : mixes)
            EXPECT_LE(count, 12) << "lines " << first + 1 << " to " << first + 20;
    }
    // The length of the current run of equal mixes, the line itself included, so it starts at 1
    // and falls back to 1 at each change. A sixth equal line in a row is the first to fail.
    int run = 1;
    for (size_t i = 1; i < sizes.size(); ++i) {
        run = sizes[i] == sizes[i - 1] ? run + 1 : 1;
        EXPECT_LE(run, 5) << "lines up to " << i + 1 << " all have the same tube sizes";
    }
}
