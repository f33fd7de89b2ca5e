/*
 * Checks how level records turn their flat list of ids into tubes, and how they travel to and from
 * JSON. A test fills the fields or reads them from text, and Init then builds pipeDatas from them.
 * The plain level merges equal neighbours into runs, the new level keeps one entry per slot, and
 * the special level cuts the list by each tube's own capacity. Special pipe skins are checked at
 * the end.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/Data/ChallengeLevelData.h"
#include "game/Data/NewLevelData.h"
#include "game/Data/SpecialLevelData.h"
#include "game/Data/SpecialPipeData.h"

namespace {

// Runs of every tube as "type x count" texts, "|" between tubes.
std::string Runs(const LevelData& level) {
    // Each run ends with a space, while the bar stands only between tubes. An empty tube adds
    // nothing, so "2x2 1x2 |" means two tubes, the second empty.
    std::string text;
    for (size_t t = 0; t < level.pipeDatas.size(); ++t) {
        if (t)
            text += "|";
        for (const WaterData& run : level.pipeDatas[t].waterDatas)
            text += std::to_string(run.type) + "x" + std::to_string(run.count) + " ";
    }
    return text;
}

TEST(LevelData, InitMergesRunsTopFirst) {
    struct Case {
        std::vector<int> ids;
        std::string runs;
        std::string text;
    };
    // Ids are taken four to a tube, first id on top. In {2,0,2,1} the zero is skipped and the two
    // 2s meet, giving 2x2 and 1x1. Six ids make one tube, because the last two do not fill
    // another.
    const Case cases[] = {
        {{2, 2, 1, 1, 0, 0, 0, 0}, "2x2 1x2 |", "[2,2,1,1,;0;]"},
        {{2, 0, 2, 1}, "2x2 1x1 ", "[2,2,1,;]"},      // a zero does not split a run
        {{3, 3, 1, 0, 0, 0, 0, 0}, "3x2 1x1 |", "[3,3,1,;0;]"},
        {{1, 2, 3, 4, 5, 6}, "1x1 2x1 3x1 4x1 ", "[1,2,3,4,;]"}, // trailing ids ignored
        {{1, 2, 1, 2}, "1x1 2x1 1x1 2x1 ", "[1,2,1,2,;]"},
        {{}, "", "[]"},
        // An id equal to the "no colour yet" mark starts a run of its own instead of merging
        // into a run that does not exist.
        {{-1, -1, 2, 2}, "-1x2 2x2 ", "[-1,-1,2,2,;]"},
        {{0, -1, 0, 0}, "-1x1 ", "[-1,;]"},
    };
    for (const Case& c : cases) {
        LevelData level;
        level.ids = c.ids;
        level.Init();
        EXPECT_EQ(Runs(level), c.runs) << c.text;
        EXPECT_EQ(level.ToString(), c.text);
        // This kind has no marks, so the mark list must stay empty instead of being filled with
        // zeros.
        EXPECT_TRUE(level.pipeDatas.empty() || level.pipeDatas[0].markData.empty());
    }
}

// Init may run again on the same record, as when a level is restarted, so it must clear the old
// tubes; otherwise the size would be 2.
TEST(LevelData, InitReplacesPreviousTubes) {
    LevelData level;
    level.ids = {1, 1, 1, 1};
    level.Init();
    level.Init();
    EXPECT_EQ(level.pipeDatas.size(), 1u);
}

TEST(LevelData, HintStringListsPairs) {
    LevelData level;
    EXPECT_EQ(level.HintString(), "");
    level.hintPath = {1, 3, 2, 1};
    EXPECT_EQ(level.HintString(), "1->3 || 2->1 || ");
}

// Marks are matched to slots by position, so equal neighbours stay apart and zeros stay as 0x0
// entries. The four missing marks of the second tube are filled in as 0.
TEST(NewLevelData, OneRunPerSlotWithMarksAligned) {
    Data::NewLevelData level;
    level.ids = {2, 2, 1, 1, 0, 0, 0, 0};
    level.markIds = {1, 0, 1, 0};
    level.Init();
    ASSERT_EQ(level.pipeDatas.size(), 2u);
    EXPECT_EQ(Runs(level), "2x1 2x1 1x1 1x1 |0x0 0x0 0x0 0x0 ");
    EXPECT_EQ(level.pipeDatas[0].markData, (std::vector<int>{1, 0, 1, 0}));
    EXPECT_EQ(level.pipeDatas[1].markData, (std::vector<int>{0, 0, 0, 0}));
}

// Tubes come from Init alone, so a pipeDatas key in the text is ignored, as is an unknown key. A
// key that is absent, here minSteps, leaves the default.
TEST(NewLevelData, ReadsItsOwnFieldsAndIgnoresTubesInTheText) {
    Data::NewLevelData level;
    level.ReadJson(nlohmann::json::parse(
        R"({"ids":[1,1,1,1],"markIds":[1],"clothIds":[3],"forceMarkOn":true,"timeLimit":40,"pipeDatas":[1,2],"extra":5})"));
    EXPECT_EQ(level.clothIds, (std::vector<int>{3}));
    EXPECT_TRUE(level.forceMarkOn);
    EXPECT_EQ(level.timeLimit, 40);
    EXPECT_EQ(level.minSteps, 0);
    EXPECT_TRUE(level.pipeDatas.empty());
}

// Builds a level whose tubes differ in property and position: tube i stands at (i, -i) and only
// the first is a TapPipe. A value taken from the wrong index therefore shows up in the checks.
SpecialLevelData Special(std::vector<int> volumes, std::vector<int> ids) {
    SpecialLevelData level;
    level.pipesMaxVolume = std::move(volumes);
    level.ids = std::move(ids);
    for (size_t i = 0; i < level.pipesMaxVolume.size(); ++i) {
        level.pipesProperty.push_back(i == 0 ? PipeProperty::TapPipe : PipeProperty::Default);
        level.pipesOriginPosX.push_back(static_cast<float>(i));
        level.pipesOriginPosY.push_back(-static_cast<float>(i));
    }
    level.addPipeMaxVolume = 2;
    level.addPipePosX = 5;
    level.addPipePosY = 6;
    return level;
}

// Capacities 3 and 6 use up all nine ids: 3,0,3 becomes 3x2, and 1,1,2,2,2,0 becomes 1x2 and 2x3.
// The level's maximum is the largest capacity, 6.
TEST(SpecialLevelData, TubesTakeTheirOwnCapacities) {
    SpecialLevelData level = Special({3, 6}, {3, 0, 3, 1, 1, 2, 2, 2, 0});
    level.Init();
    ASSERT_EQ(level.pipeDatas.size(), 2u); // exactly the sum of capacities: no extra tube
    EXPECT_EQ(Runs(level), "3x2 |1x2 2x3 ");
    EXPECT_EQ(level.pipeDatas[0].maxVolume, 3);
    EXPECT_EQ(level.pipeDatas[0].pipeProperty, PipeProperty::TapPipe);
    EXPECT_EQ(level.pipeDatas[1].pipeOriginPos.x, 1.0f);
    EXPECT_EQ(level.pipeDatas[1].pipeOriginPos.y, -1.0f);
    EXPECT_EQ(level.specialLevelMaxVolume, 6);
}

// Capacities 3 and 2 take five of the seven ids. The 4,4 left over become a third tube that gets
// its size and position from the addPipe fields.
TEST(SpecialLevelData, RemainingIdsMakeThePrefilledExtraTube) {
    SpecialLevelData level = Special({3, 2}, {1, 1, 1, 2, 2, 4, 4});
    level.Init();
    ASSERT_EQ(level.pipeDatas.size(), 3u);
    const PipeData& extra = level.pipeDatas[2];
    EXPECT_EQ(Runs(level), "1x3 |2x2 |4x2 ");
    EXPECT_EQ(extra.maxVolume, 2);
    EXPECT_EQ(extra.pipeProperty, PipeProperty::Default);
    EXPECT_EQ(extra.pipeOriginPos.x, 5.0f);
    EXPECT_EQ(extra.pipeOriginPos.y, 6.0f);
    EXPECT_EQ(level.specialLevelMaxVolume, 3); // the extra tube does not count
}

// The ids split into -1,-1 and 0,-1,4. The second tube must open a new run for its -1 and not add
// to the run of the tube before.
TEST(SpecialLevelData, ARunOfTheNoColourMarkStartsItsOwnRun) {
    SpecialLevelData level;
    level.pipesMaxVolume = {2, 3};
    level.ids = {-1, -1, 0, -1, 4};
    level.Init();
    EXPECT_EQ(Runs(level), "-1x2 |-1x1 4x1 ");
}

// Two capacities of 4 ask for eight ids, but only two are given, along with one property and no
// positions. Slots without an id stay empty, and a tube without a property gets Default.
TEST(SpecialLevelData, ShortArraysDoNotReadPastTheirEnds) {
    SpecialLevelData level;
    level.pipesMaxVolume = {4, 4};
    level.ids = {1, 1};
    level.pipesProperty = {PipeProperty::HidePipe};
    level.Init();
    ASSERT_EQ(level.pipeDatas.size(), 2u);
    EXPECT_EQ(Runs(level), "1x2 |");
    EXPECT_EQ(level.pipeDatas[1].pipeProperty, PipeProperty::Default);
}

// A line with every key a record keeps, each away from its default, reads in and writes back
// the same: a key spelled differently on one side, or left off one side, shows here.
TEST(LevelRecords, EveryKeyReadsAndWritesBackUnchanged) {
    const std::string normal = R"("ids":[1,1,2,2,2,2,1,1,0,0,0,0],"minSteps":2,"hintPath":[1,3,2,1])";
    const std::string marked = normal + R"(,"markIds":[1,0,1,0],"clothIds":[0,3,0],"forceMarkOn":true,"timeLimit":40)";
    const std::string special =
        normal + R"(,"pipesMaxVolume":[6,3,3],"pipesProperty":[1,2,0],"pipesOriginPosX":[0.5,-1.25,2.0],)"
                 R"("pipesOriginPosY":[3.0,4.5,-6.0],"specialLevelType":2,"specialLevelMaxVolume":6,)"
                 R"("addPipePosX":1.5,"addPipePosY":-2.5,"addPipeMaxVolume":2)";
    const std::string challenge =
        R"({"levelDataList":[{)" + marked + "},{" + marked + R"(}],"levelCount":2,"timeLimit":90})";

    // The record is passed by value, so every call starts from defaults. The comparison is between
    // parsed objects, so the order of keys does not matter, but a missing, extra or changed key
    // fails.
    auto roundTrip = [](auto record, const std::string& text) {
        const nlohmann::json line = nlohmann::json::parse(text);
        record.ReadJson(line);
        nlohmann::json written;
        record.WriteJson(written);
        EXPECT_EQ(written, line);
    };
    roundTrip(LevelData{}, "{" + normal + "}");
    roundTrip(Data::NewLevelData{}, "{" + marked + "}");
    roundTrip(SpecialLevelData{}, "{" + special + "}");
    roundTrip(Data::ChallengeLevelData{}, challenge);
}

TEST(SpecialPipeData, SkinNumberBySize) {
    // Sizes 5 and 10 have no skin of their own and fall back to 0, the number that size 6 uses.
    const std::pair<int, int> cases[] = {{2, 2}, {3, 1}, {4, 3}, {6, 0}, {8, 4}, {12, 5}, {5, 0}, {10, 0}};
    for (auto [volume, skin] : cases)
        EXPECT_EQ(SpecialPipeData::SkinNumberForVolume(volume), skin) << volume;
    SpecialPipeData data;
    data.Init();
    ASSERT_EQ(data.specialPipeSkinDatas.size(), 6u);
    // Skin 5 belongs to size 12 in the table above, and it has one pour pivot for each of the 12
    // units.
    EXPECT_EQ(data.specialPipeSkinDatas[5].pourPivotArr.size(), 12u);
    EXPECT_EQ(data.specialPipeSkinDatas[4].pipeHintImage.Name, "img_hint_4");
}

} // namespace
