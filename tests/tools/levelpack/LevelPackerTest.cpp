// The packer: planned lines, redraws, reproducibility and joining the tools' output.
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/Manager/DataManager.h"
#include "game/Manager/MemoryLevelTextSource.h"
#include "game/Utility/SafetyUtils.h"
#include "tests/support/TestSupport.h"
#include "tools/levelpack/LevelCheck.h"
#include "tools/levelpack/LevelPacker.h"

namespace {

std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Sets only the board and its length, which are the two things the likeness cases below vary; the
// hint path stays empty, so such a level is no use for a replay.
ZembraLevelGenerator::Level Make(std::vector<int> ids, int minSteps) {
    ZembraLevelGenerator::Level l;
    l.ids = std::move(ids);
    l.minSteps = minSteps;
    return l;
}

} // namespace

TEST(LevelPacker, TutorialLevelsTeachOnePourThenTwo) {
    LevelPacker packer;
    auto first = packer.PackLine(LevelFileKind::Normal, 1, nullptr);
    ASSERT_TRUE(first);
    // Eight slots at four a tube are two tubes, the fewest between which anything can be poured.
    EXPECT_EQ(first->Level.ids.size(), 8u);
    // The guide moves from the first tube to the second.
    EXPECT_EQ(first->Level.hintPath, (std::vector<int>{1, 2}));
    EXPECT_EQ(first->Level.minSteps, 1);
    auto second = packer.PackLine(LevelFileKind::Normal, 2, &first->Level);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->Level.minSteps, 2);
    auto third = packer.PackLine(LevelFileKind::Normal, 3, &second->Level);
    ASSERT_TRUE(third);
    EXPECT_GE(third->Level.minSteps, 5);
    EXPECT_LE(third->Level.minSteps, 8);
}

// Each packer is new and gets no neighbour, so the seed is the only thing that can tell the three
// lines apart. The hint path is compared too, because it is part of the packed line and must
// repeat with the board.
TEST(LevelPacker, SameSeedSameLineDifferentSeedAnother) {
    LevelPacker a(5), b(5), c(6);
    auto la = a.PackLine(LevelFileKind::DailyChallenge, 40, nullptr);
    auto lb = b.PackLine(LevelFileKind::DailyChallenge, 40, nullptr);
    auto lc = c.PackLine(LevelFileKind::DailyChallenge, 40, nullptr);
    ASSERT_TRUE(la && lb && lc);
    EXPECT_EQ(la->Level.ids, lb->Level.ids);
    EXPECT_EQ(la->Level.hintPath, lb->Level.hintPath);
    EXPECT_NE(la->Level.ids, lc->Level.ids);
}

TEST(LevelPacker, RedrawsALevelLikeTheOneBefore) {
    LevelPacker packer;
    // Drawn without a neighbour, this is the line as its seed gives it. The second call differs
    // from it only in the neighbour passed, so a higher Attempts there shows that likeness forced
    // the redraw.
    auto plain = packer.PackLine(LevelFileKind::Test, 10, nullptr);
    ASSERT_TRUE(plain);
    // The same line again after itself must come out different.
    auto next = packer.PackLine(LevelFileKind::Test, 10, &plain->Level);
    ASSERT_TRUE(next);
    EXPECT_GT(next->Attempts, plain->Attempts);
    EXPECT_FALSE(LevelPacker::Alike(next->Level, plain->Level));
}

TEST(LevelPacker, WhatLooksAlike) {
    struct Case {
        const char* name;
        ZembraLevelGenerator::Level a, b;
        bool alike;
    };
    // Either of two things makes a pair alike: the same board once colours are renumbered,
    // whatever the lengths, or the same number of slots together with the same minSteps. In the
    // first case 1,2,1,2 and 5,7,5,7 both start 1,2,1,2 after renumbering, so lengths 3 and 4 do
    // not part them. In the third the boards differ and so do the lengths, which is enough to be
    // unlike.
    const std::vector<Case> cases = {
        {"same board, other colour names", Make({1, 2, 1, 2, 2, 1, 2, 1}, 3), Make({5, 7, 5, 7, 7, 5, 7, 5}, 4), true},
        {"same size and length", Make({1, 2, 1, 2, 2, 1, 2, 1}, 3), Make({1, 1, 2, 2, 2, 2, 1, 1}, 3), true},
        {"same size, other length", Make({1, 2, 1, 2, 2, 1, 2, 1}, 3), Make({1, 1, 2, 2, 2, 2, 1, 1}, 4), false},
        {"other size", Make({1, 2, 1, 2, 2, 1, 2, 1}, 3), Make({1, 2, 1, 2, 2, 1, 2, 1, 0, 0, 0, 0}, 3), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LevelPacker::Alike(c.a, c.b), c.alike);
    }
    // Colours are numbered by first appearance and 0 stays 0 as the empty slot: 7 becomes 1, 3
    // becomes 2, the second 7 is 1 again and 12 becomes 3.
    EXPECT_EQ(LevelPacker::Renumbered({7, 0, 3, 7, 12}), (std::vector<int>{1, 0, 2, 1, 3}));
}

TEST(LevelPacker, JoinsToolOutputAndRedrawsWhatFails) {
    vw::test::TempDir work;
    eng::Random random(9);
    ZembraLevelGenerator generator(random, nullptr, work.Path());
    ASSERT_TRUE(generator.GetRandomLevel(1, 3));
    // Level 2's hint path is broken: the packer must not ship it.
    ZembraLevelGenerator::Level broken = generator.GetRandomLevelWithMinSteps(9, 2);
    // The first number of the path is a tube number counted from 1, and 99 names no tube of the
    // board. The file replaces the good level 2 written above and still deciphers and parses, so
    // only a check of the path itself can reject it.
    broken.hintPath[0] = 99;
    ASSERT_TRUE(ZembraLevelGenerator::WriteEnciphered(work / "Output/RandomLevels/T_Level_2.txt", broken.ToJson().dump()));

    LevelPacker packer;
    // The capture must exist before the packing starts, or the rejection message would be missed.
    // Packing still succeeds, since a rejected level is drawn anew rather than left out.
    eng::LogCapture capture;
    ASSERT_TRUE(packer.PackToolOutput("normal", work / "Output", 1, 3, work / "Normal.txt"));
    EXPECT_TRUE(capture.Contains("T_Level_2.txt rejected"));

    auto levels = std::make_shared<MemoryLevelTextSource>();
    // The joined file is put under the resource name the game's reader asks for, so the lines are
    // judged by the reader that will meet them and not by the packer's own view.
    levels->Files["LevelData/NormalLevelData/NormalLevelData"] = ReadFile(work / "Normal.txt");
    DataManagerSettings settings;
    settings.SaveFolder = work / "saves";
    DataManager data(settings, levels);
    for (int n = 1; n <= 3; ++n) {
        ASSERT_TRUE(data.ReadLevel(n)) << n;
        const LevelData& level = data.LevelData();
        EXPECT_EQ(level.ids.size(), 44u);
        EXPECT_TRUE(LevelCheck::Check(level.ids, level.minSteps, level.hintPath)) << n;
    }
    EXPECT_FALSE(data.ReadLevel(4)); // exactly three lines, none after the last

    // Level 4 was never generated. A level without a tool file fails the whole call, unlike a
    // broken one, which is replaced.
    EXPECT_FALSE(packer.PackToolOutput("normal", work / "Output", 1, 4, work / "Missing.txt"));
}

TEST(LevelPacker, SpecialOutputBecomesPlainLinesBonusStaysEnciphered) {
    vw::test::TempDir work;
    eng::Random random(4);
    ZembraLevelGenerator generator(random, nullptr, work.Path());
    ZembraLevelGenerator::SpecialLevelGenerateData data;
    for (int volume : {6, 6, 3}) {
        PipeData& p = data.pipeDatas.emplace_back();
        p.maxVolume = volume;
    }
    data.colorList = {6, 4, 3};
    data.addPipeMaxVolume = 3;
    data.specialLevelType = SpecialLevelType::TimeLimit;
    eng::LogCapture capture;
    ASSERT_TRUE(generator.GenerateSpecialLevel(data, 1, 2));
    ASSERT_TRUE(generator.GenerateBonusLevel(data, 1, 2));

    LevelPacker packer;
    ASSERT_TRUE(packer.PackToolOutput("special", work / "Output", 1, 2, work / "Special.txt"));
    ASSERT_TRUE(packer.PackToolOutput("bonus", work / "Output", 1, 2, work / "Bonus.txt"));
    const std::string special = ReadFile(work / "Special.txt");
    EXPECT_EQ(special.front(), '{'); // plain JSON, as the game reads the special file

    auto levels = std::make_shared<MemoryLevelTextSource>();
    levels->Files["LevelData/SpecialLevelData/SpecialLevelData"] = special;
    levels->Files["LevelData/BonusLevelData/BonusLevelData"] = ReadFile(work / "Bonus.txt");
    DataManagerSettings settings;
    settings.SaveFolder = work / "saves";
    DataManager reader(settings, levels);
    for (int n = 1; n <= 2; ++n) {
        ASSERT_TRUE(reader.ReadSpecialLevel(n));
        // The cast to a reference throws if the reader holds another kind of record, which ends
        // the test as a failure before any field is read.
        auto& s = dynamic_cast<SpecialLevelData&>(reader.LevelData());
        EXPECT_EQ(s.pipesMaxVolume, (std::vector<int>{6, 6, 3}));
        EXPECT_EQ(s.specialLevelMaxVolume, 6);
        ASSERT_TRUE(reader.ReadBonusLevel(n));
        EXPECT_EQ(reader.LevelData().pipeDatas.size(), 3u);
    }

    // A special level whose ids do not fill its tubes is refused.
    nlohmann::json bad;
    // The two tubes hold 4 + 4 = 8 slots but only three ids are given. Levels 1 and 2 packed well
    // above, so the refusal of the range 1 to 3 can only come from this third level.
    SpecialLevelData wrong;
    wrong.pipesMaxVolume = {4, 4};
    wrong.pipesProperty = {PipeProperty::Default, PipeProperty::Default};
    wrong.pipesOriginPosX = {0, 1};
    wrong.pipesOriginPosY = {0, 0};
    wrong.ids = {1, 1, 1};
    wrong.WriteJson(bad);
    ASSERT_TRUE(ZembraLevelGenerator::WriteEnciphered(work / "Output/S_Level_3.txt", bad.dump()));
    EXPECT_FALSE(packer.PackToolOutput("special", work / "Output", 1, 3, work / "Special2.txt"));
}
