// The level generator, the colour bag and the minimum-step counter, reading stored levels
// through the data service's own reader.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/Debug/ColorWarehouse.h"
#include "game/Debug/LevelHandler.h"
#include "game/Debug/ZembraLevelGenerator.h"
#include "game/Manager/DataManager.h"
#include "game/Manager/MemoryLevelTextSource.h"
#include "game/Utility/SafetyUtils.h"
#include "tests/support/TestSupport.h"

using AStar::Zembra::GameState;

namespace {

// StoredLevels puts its text under this key and the data service looks levels up by the same key,
// so a mismatch would leave each level unreadable.
const char* NormalPath = "LevelData/NormalLevelData/NormalLevelData";

// A data service whose normal file holds `lines` (JSON texts), enciphered as the game ships it.
struct StoredLevels {
    vw::test::TempDir Saves;
    std::shared_ptr<MemoryLevelTextSource> Levels = std::make_shared<MemoryLevelTextSource>();
    std::unique_ptr<DataManager> Data;

    // Each level is enciphered by itself and then joined by line breaks, so line n holds level n
    // and a bad line can be added without touching the others. The service shares the Levels
    // pointer, which is why a test can still change Files after this constructor has run.
    explicit StoredLevels(const std::vector<std::string>& lines) {
        std::string text;
        for (size_t i = 0; i < lines.size(); ++i) {
            // The break goes between lines only. With no lines at all the file still exists but is
            // empty, which differs from the case where a test clears Files.
            if (i > 0)
                text += '\n';
            text += SafetyUtils::Encrypt(lines[i], SafetyUtils::DefaultSecretKey).Value;
        }
        Levels->Files[NormalPath] = text;
        DataManagerSettings settings;
        settings.SaveFolder = Saves.Path();
        Data = std::make_unique<DataManager>(settings, Levels);
    }
};

// Every stored record claims one step and no hint, so the counts 0 and 5 expected from the step
// counter cannot have been read back from the file.
std::string Line(const std::vector<int>& ids) {
    return nlohmann::json{{"ids", ids}, {"minSteps", 1}, {"hintPath", std::vector<int>{}}}.dump();
}

// Binary mode keeps the cipher text and line ends byte for byte. A file that cannot be opened
// yields an empty string instead of an error, so callers check the content as well.
std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace

TEST(LevelGenerator, RandomLevelKeepsTheMultisetAndAppendsEmptyTubes) {
    // The seed is fixed per round, so a failure can be repeated exactly.
    for (uint64_t seed = 1; seed <= 50; ++seed) {
        eng::Random random(seed);
        ZembraLevelGenerator generator(random);
        ZembraLevelGenerator::Level level = generator.RandomLevel(2, 1);
        // Two colours of four units plus one empty tube of four slots: 2 * 4 + 4 = 12.
        ASSERT_EQ(level.ids.size(), 12u);
        std::vector<int> colours(level.ids.begin(), level.ids.begin() + 8);
        EXPECT_EQ(std::count(colours.begin(), colours.end(), 1), 4);
        EXPECT_EQ(std::count(colours.begin(), colours.end(), 2), 4);
        EXPECT_EQ(std::vector<int>(level.ids.begin() + 8, level.ids.end()), std::vector<int>(4, 0));
    }
}

TEST(LevelGenerator, TheEntryStartingLastIsAlwaysMovedEarlier) {
    // With distinct entries the walk shows where each one went: the last position is drawn never,
    // so its entry leaves at the last step and nothing brings it back; every other one can land there.
    std::vector<int> landedLast(8, 0);
    for (uint64_t seed = 1; seed <= 400; ++seed) {
        eng::Random random(seed);
        ZembraLevelGenerator generator(random);
        std::vector<int> list = {0, 1, 2, 3, 4, 5, 6, 7};
        generator.Shuffle(list);
        // Each entry's value is its starting position, so landedLast[k] counts how often the entry
        // that began at k finished in the last place.
        ++landedLast[static_cast<size_t>(list[7])];
    }
    EXPECT_EQ(landedLast[7], 0);
    for (int i = 0; i < 7; ++i)
        EXPECT_GT(landedLast[static_cast<size_t>(i)], 0) << i;
}

TEST(LevelGenerator, UnsolvableLevelKeepsMinusOneAndNoHint) {
    eng::Random random(1);
    ZembraLevelGenerator generator(random);
    ZembraLevelGenerator::Level level;
    // A pour needs free room in its target. Both tubes hold four units, so the search ends on the
    // starting position.
    level.ids = {1, 2, 1, 2, 2, 1, 2, 1}; // two full tubes, no move at all
    generator.GetMinSteps(level);
    // GetMinSteps writes its answer into the level it is given. The -1 must stay distinct from 0,
    // which would mean a board that is already solved.
    EXPECT_EQ(level.minSteps, -1);
    EXPECT_TRUE(level.hintPath.empty());
}

TEST(LevelGenerator, HintPathAndStateConversion) {
    // Top-first ids become bottom-first slots.
    GameState s = ZembraLevelGenerator::InitGameState({0, 2, 1, 1, 0, 0, 0, 0, 0, 0, 0, 3});
    // The first four ids 0,2,1,1 read from the top become 1,1,2,0 from the bottom, and the last
    // four 0,0,0,3 become 3,0,0,0.
    EXPECT_EQ(s.ToString(), "1,1,2,0;0,0,0,0;3,0,0,0;");
    GameState b = s;
    // DoPour takes zero-based source, target and unit count. Here a 3 lands on a 2, which the
    // board's rule would refuse, but only the conversion matters.
    b.DoPour(2, 0, 1); // the top unit of tube 3 onto tube 1
    // GetHintPath sees nothing but the two states, so it has to find the move from their
    // difference. It answers in one-based tube numbers: indices 2 and 0 become 3 and 1.
    EXPECT_EQ(ZembraLevelGenerator::GetHintPath({s, b}), (std::vector<int>{3, 1}));
    // A single state, or none, has no step between two positions and so gives no hint.
    EXPECT_TRUE(ZembraLevelGenerator::GetHintPath({s}).empty());
    EXPECT_TRUE(ZembraLevelGenerator::GetHintPath({}).empty());
}

TEST(LevelGenerator, WritesEncipheredFilesUnderOutput) {
    vw::test::TempDir work;
    eng::Random random(3);
    ZembraLevelGenerator generator(random, nullptr, work.Path());
    // The range includes both ends, so levels 4 and 5 each get a file.
    ASSERT_TRUE(generator.GetRandomLevel(4, 5));
    for (int n : {4, 5}) {
        auto plain = SafetyUtils::Decrypt(ReadFile(work / ("Output/RandomLevels/T_Level_" + std::to_string(n) + ".txt")),
                                          SafetyUtils::DefaultSecretKey);
        ASSERT_TRUE(plain) << plain.Error;
        LevelData record;
        record.ReadJson(nlohmann::json::parse(plain.Value));
        EXPECT_EQ(record.ids.size(), 44u);
        // Each move adds a source and a target to the hint. An unsolvable level would fail here
        // too, as its -1 gives -2 against a size of 0.
        EXPECT_EQ(static_cast<int>(record.hintPath.size()), 2 * record.minSteps);
    }

    // The second tube leaves out pipeProperty, so the reader must accept a record without it. The
    // colour list gives 3 + 4 = 7 units for tubes holding 6 + 3 = 9.
    ZembraLevelGenerator::SpecialLevelGenerateData data = ZembraLevelGenerator::SpecialLevelGenerateData::FromJson(
        nlohmann::json::parse(R"({"pipeDatas":[{"maxVolume":6,"pipeProperty":1,"pipeOriginPos":{"x":-100,"y":50}},
                                               {"maxVolume":3,"pipeOriginPos":{"x":100,"y":50}}],
                                  "colorList":[3,4],"addPipePos":{"x":0,"y":-200},"addPipeMaxVolume":2,
                                  "specialLevelType":2})"));
    eng::LogCapture capture;
    ASSERT_TRUE(generator.GenerateSpecialLevel(data, 1, 1));
    ASSERT_TRUE(generator.GenerateBonusLevel(data, 2, 2));
    EXPECT_TRUE(capture.Contains("Generate Special Level 1"));
    EXPECT_TRUE(capture.Contains("Generate Bonus Level 2"));
    auto plain = SafetyUtils::Decrypt(ReadFile(work / "Output/S_Level_1.txt"), SafetyUtils::DefaultSecretKey);
    ASSERT_TRUE(plain);
    SpecialLevelData special;
    special.ReadJson(nlohmann::json::parse(plain.Value));
    EXPECT_EQ(special.pipesMaxVolume, (std::vector<int>{6, 3}));
    EXPECT_EQ(special.ids.size(), 9u); // no slots for the extra tube: it is filled by the prop
    // Nine slots less the seven coloured units leave two empty ones.
    EXPECT_EQ(std::count(special.ids.begin(), special.ids.end(), 0), 2);
    EXPECT_EQ(special.specialLevelType, SpecialLevelType::MoveLimit);
    EXPECT_EQ(special.addPipeMaxVolume, 2);
    EXPECT_EQ(special.pipesOriginPosX, (std::vector<float>{-100, 100}));
    EXPECT_TRUE(std::filesystem::exists(work / "Output/B_Level_2.txt"));
}

TEST(LevelGenerator, EncipherFailureStopsTheRun) {
    {
        // A pass phrase the cipher cannot use: the first level fails and nothing is written.
        vw::test::TempDir work;
        // The key is static state shared by all tests in the process, so it has to be put back
        // before anything else enciphers or reads levels.
        SafetyUtils::SetSecretKey("short");
        eng::Random random(3);
        ZembraLevelGenerator generator(random, nullptr, work.Path());
        eng::LogCapture capture;
        // The result is kept in a variable so that the key can be restored before any check runs.
        bool written = generator.GetRandomLevel(1, 3);
        SafetyUtils::SetSecretKey(std::string(SafetyUtils::DefaultSecretKey));
        EXPECT_FALSE(written);
        EXPECT_TRUE(capture.Contains("enciphering failed", eng::LogLevel::Error));
        EXPECT_FALSE(std::filesystem::exists(work / "Output/RandomLevels/T_Level_1.txt"));
    }
    vw::test::TempDir work;
    // A file where the output folder should be: nothing can be written under it.
    std::ofstream(work / "Output") << "in the way";
    // The default key is back in place by now, so this failure comes from writing the file and not
    // from the cipher.
    eng::Random random(3);
    ZembraLevelGenerator generator(random, nullptr, work.Path());
    eng::LogCapture capture;
    EXPECT_FALSE(generator.GetRandomLevel(1, 3));
}

TEST(ColourBag, AvoidsRepeatsWhileItCan) {
    // Each of the 300 bags has seven neighbouring pairs, so draws ends at 2100 and the limit draws
    // / 200 allows at most 10 avoidable repeats.
    int draws = 0, avoidableRepeats = 0;
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        eng::Random random(seed);
        ColorWarehouse bag({4, 4}, random);
        ASSERT_EQ(bag.colorList.size(), 8u);
        EXPECT_EQ(std::count(bag.colorList.begin(), bag.colorList.end(), 0), 4);
        for (size_t i = 1; i < bag.colorList.size(); ++i) {
            ++draws;
            // The pool at draw i is everything drawn from i on; a repeat while it held the other
            // colour needs eleven draws in a row of the same colour.
            bool mixed = std::count(bag.colorList.begin() + static_cast<long>(i), bag.colorList.end(),
                                    1 - bag.colorList[i - 1]) > 0;
            // A repeat counts only while the other colour was still in the pool. Once a single
            // colour is left, repeating it is unavoidable.
            if (mixed && bag.colorList[i] == bag.colorList[i - 1])
                ++avoidableRepeats;
        }
        std::vector<int> ids;
        while (!bag.isEmpty())
            ids.push_back(bag.GetRandomColor());
        // colorList numbers the colours from 0, but GetRandomColor hands out ids from 1, because 0
        // stands for an empty slot in a level.
        EXPECT_EQ(std::count(ids.begin(), ids.end(), 1), 4);
        EXPECT_EQ(std::count(ids.begin(), ids.end(), 2), 4);
    }
    // A plain shuffle repeats about three draws in seven.
    EXPECT_LE(avoidableRepeats, draws / 200);
}

TEST(StepCounter, CountsTheShortestWithinTheMemo) {
    const std::vector<int> solved = {1, 1, 1, 1, 0, 0, 0, 0};
    // Depth-first order meets a 7-move solution before the 5-move one.
    const std::vector<int> fiveMoves = {2, 3, 1, 1, 3, 3, 1, 1, 2, 2, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0};
    StoredLevels stored({Line(solved), Line(fiveMoves)});
    vw::test::TempDir work;
    LevelHandler handler(*stored.Data, work.Path());
    eng::LogCapture capture;
    ASSERT_TRUE(handler.GetMinSteps(1, 2));
    // One count per line in level order, with a line break after the last one too.
    EXPECT_EQ(ReadFile(work / "Output/levelMinStep_1_2.txt"), "0\n5\n");
    EXPECT_LE(handler.MemoCount(), LevelHandler::MemoLimit);
    EXPECT_TRUE(capture.Contains("2关前最少步数：5"));
    // Level 1 is solved from the start. Its count of 0 goes into the file but gets no line in the
    // log.
    EXPECT_FALSE(capture.Contains("1关前最少步数"));
}

TEST(StepCounter, StopsOnceTheMemoPassesItsLimit) {
    eng::Random random(11);
    ZembraLevelGenerator generator(random);
    // Twelve colours and two empty tubes make a board of 14 tubes, large enough for the search to
    // reach the memo's limit before it runs out of positions.
    StoredLevels stored({Line(generator.RandomLevel(12, 2).ids)});
    LevelHandler handler(*stored.Data);
    eng::LogCapture capture;
    handler.GetMinSteps(1);
    // The check runs before each expansion, and one expansion adds one record.
    EXPECT_EQ(handler.MemoCount(), LevelHandler::MemoLimit + 1);
}

TEST(StepCounter, LevelsPastTheFileWrapOntoTheSameLine) {
    std::vector<std::string> lines;
    for (int i = 1; i <= 1000; ++i)
        lines.push_back(i == 501 ? Line({0, 0, 1, 1, 0, 0, 1, 1}) : Line({1, 1, 1, 1}));
    StoredLevels stored(lines);
    LevelHandler handler(*stored.Data);
    eng::LogCapture capture;
    handler.GetMinSteps(1001);
    handler.GetMinSteps(1501);
    EXPECT_EQ(handler.MinSteps(1001), 1);
    EXPECT_EQ(handler.MinSteps(1501), 1);
    // Level 1000 was never searched by this handler, so its entry still reads 0. Counts are kept
    // under the level asked for.
    EXPECT_EQ(handler.MinSteps(1000), 0);

    eng::Random random(1);
    ZembraLevelGenerator generator(random, stored.Data.get());
    // GetInitLevel returns the stored ids top first, while InitGameState below turns the same line
    // into bottom-first slots.
    EXPECT_EQ(generator.GetInitLevel(1501), (std::vector<int>{0, 0, 1, 1, 0, 0, 1, 1}));
    EXPECT_EQ(generator.InitGameState(1001)->ToString(), "1,1,0,0;1,1,0,0;");
}

TEST(StepCounter, RefusesLevelsOutsideItsTable) {
    StoredLevels stored({Line({1, 1, 1, 1})});
    vw::test::TempDir work;
    LevelHandler handler(*stored.Data, work.Path());
    eng::LogCapture capture;
    // One valid end is not enough: 4999 to 5001 runs past the last level, 5000, and 0 to 1 starts
    // before the first.
    EXPECT_FALSE(handler.GetMinSteps(4999, 5001));
    EXPECT_FALSE(handler.GetMinSteps(0, 1));
}

TEST(StepCounter, EachLevelLogsItsOwnSearchOnce) {
    const std::vector<int> fiveMoves = {2, 3, 1, 1, 3, 3, 1, 1, 2, 2, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0};
    // The same board twice must give the same search, so anything left over from level 1 would
    // show as a difference in level 2.
    StoredLevels stored({Line(fiveMoves), Line(fiveMoves)});
    vw::test::TempDir work;
    LevelHandler handler(*stored.Data, work.Path());
    eng::LogCapture capture;
    ASSERT_TRUE(handler.GetMinSteps(1));
    // A copy is needed because the next GetMinSteps call replaces the handler's log.
    const std::string first = handler.SearchLog();
    ASSERT_FALSE(first.empty());
    ASSERT_TRUE(handler.GetMinSteps(2));
    // The same level searched again logs the same lines, not those of every level before it.
    EXPECT_EQ(handler.SearchLog(), first);
    EXPECT_EQ(capture.Count(eng::LogLevel::Info), 4); // per level: the count line and its search
}

TEST(StepCounter, AnUnreadableLevelFailsTheRunAndWritesNoCounts) {
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        bool dropFile;
    };
    const Case cases[] = {
        {"a line that does not decipher", {Line({1, 1, 2, 2, 2, 2, 1, 1, 0, 0, 0, 0})}, false},
        {"no level file", {}, true},
    };
    for (const Case& c : cases) {
        StoredLevels stored(c.lines);
        if (c.dropFile)
            stored.Levels->Files.clear();
        else
            stored.Levels->Files[NormalPath] += "\nnot a level";
        vw::test::TempDir work;
        LevelHandler handler(*stored.Data, work.Path());
        eng::LogCapture capture;
        EXPECT_FALSE(handler.GetMinSteps(1, 2)) << c.name;
        EXPECT_TRUE(capture.Contains("cannot be read", eng::LogLevel::Error)) << c.name;
        EXPECT_FALSE(std::filesystem::exists(work / "Output/levelMinStep_1_2.txt")) << c.name;
    }
}

TEST(StepCounter, SingleLevelCallsStayInsideTheTable) {
    StoredLevels stored({Line({1, 1, 2, 2, 2, 2, 1, 1, 0, 0, 0, 0})});
    LevelHandler handler(*stored.Data);
    LevelData record;
    // The record itself is a valid board, so the level number is the only reason for a refusal.
    record.ids = {1, 1, 2, 2, 2, 2, 1, 1, 0, 0, 0, 0};
    record.Init();
    eng::LogCapture capture;
    for (int level : {0, -7, LevelHandler::MaxLevel + 1}) {
        EXPECT_FALSE(handler.GetMinSteps(level)) << level;
        // CountRecord and StepForward are called directly here, so each must check the level
        // itself and cannot rely on GetMinSteps having done it.
        handler.CountRecord(level, record);
        handler.StepForward(level, record, 0);
        EXPECT_EQ(handler.MinSteps(level), 0) << level;
    }
    // Three levels with three refused calls each make at least nine errors.
    EXPECT_GE(capture.Count(eng::LogLevel::Error), 9);
    EXPECT_TRUE(capture.Contains("outside 1..5000", eng::LogLevel::Error));
}
