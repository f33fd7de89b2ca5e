/*
 * Drives the data service through its public calls and checks what reaches the save folder, the
 * log and the current level. The first group saves records, damages or blocks their files, then
 * calls Start again on the same folder, so that the second service can know only what the first
 * left on disk. The second group puts level text into the fixture's in-memory source and reads it
 * back, using minSteps as a tag for the line that was chosen. A refused read must leave the level
 * read before it in place. The last test swaps the in-memory source for real files under the
 * resource root.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "DataFixture.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "game/Data/NewLevelData.h"
#include "game/Data/SpecialLevelData.h"
#include "game/Service/ServiceEventData/FocusSaveEvent.h"
#include "game/Service/ServiceEventData/GameStartServiceData.h"
#include "tests/support/StartServices.h"

using namespace datatest;
namespace fs = std::filesystem;

namespace {

// Counts the entries directly inside the folder whose names begin with prefix; subfolders are not
// entered. Searching backwards from position 0 can match only at the start of a name, so the text
// may go on after the prefix in whatever way the service names its kept copies.
int CountFiles(const fs::path& folder, const std::string& prefix) {
    int n = 0;
    for (const auto& entry : fs::directory_iterator(folder))
        n += entry.path().filename().string().rfind(prefix, 0) == 0 ? 1 : 0;
    return n;
}

// Counts save events, not successful saves: the service sends the event even when one of its
// records could not be written.
struct FocusCounter {
    int Saves = 0;
    void OnSaved(const FocusSaveEvent&) { ++Saves; }
};

// The type name serves twice, as the file name before .es3 and as the key inside that file.
// Renaming a record type would therefore cut players off from their saved data, and this list
// would show it.
TEST(DataService, SavesOneFilePerRecordUnderItsTypeName) {
    DataFixture fx;
    DataManager& d = fx.Start();
    ASSERT_TRUE(d.SaveOnFocusData());
    for (const char* type : {"SettingsData", "UserData", "ShopData", "DailyChallengeData", "UserAchieveSaveData",
                             "DailyRefreshData", "SpecialLevelProgressData", "ChallengeLevelProgressData",
                             "UserFirebaseData"}) {
        EXPECT_TRUE(d.Store().KeyExists(std::string(type) + ".es3", type)) << type;
    }
}

// Records are loaded independently. With UserData.es3 gone, Coins falls back to 0 instead of the
// saved 50, while Sound keeps the saved false.
TEST(DataService, OneMissingFileStartsOnlyThatRecordNew) {
    DataFixture fx;
    DataManager& first = fx.Start();
    first.UserData().Coins = 50;
    first.SettingsData().Sound = false;
    ASSERT_TRUE(first.SaveOnFocusData());
    fs::remove(fx.Folder / "UserData.es3");

    DataManager& second = fx.Start();
    EXPECT_EQ(second.UserData().Coins, 0);
    EXPECT_FALSE(second.SettingsData().Sound);
}

TEST(DataService, UnreadableFilesAreKeptAsideAndTheRecordStartsNew) {
    // Three stages at which loading can fail: the text does not parse, it parses but lacks the
    // record's key, or the key is there and a field has the wrong type. The outcome must be the
    // same for each.
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"not JSON", "{ this is not json"},
        {"no entry under the key", R"({"SomethingElse": {"Coins": 5}})"},
        {"a field of the wrong kind", R"({"UserData": {"Coins": "lots"}})"},
    };
    for (const Case& c : cases) {
        DataFixture fx;
        {
            // The stream lives in its own block so that it is flushed and closed before Start
            // reads the file.
            std::ofstream out(fx.Folder / "UserData.es3", std::ios::binary);
            out << c.bytes;
        }
        // Capturing has to begin before Start, because the record is loaded, and the error logged,
        // during that call.
        eng::LogCapture log;
        DataManager& d = fx.Start();
        EXPECT_EQ(d.UserData().Coins, 0) << c.name;
        EXPECT_GE(log.Count(eng::LogLevel::Error), 1) << c.name;
        // The player's bytes are still on disk beside the new file.
        EXPECT_FALSE(fs::exists(fx.Folder / "UserData.es3")) << c.name;
        EXPECT_EQ(CountFiles(fx.Folder.Path(), "UserData.es3.corrupt"), 1) << c.name;

        d.UserData().Coins = 9;
        ASSERT_TRUE(d.SaveOnFocusData());
        // A later good save writes a new UserData.es3 and must neither remove the kept copy nor
        // add another, so the count is still 1.
        EXPECT_EQ(CountFiles(fx.Folder.Path(), "UserData.es3.corrupt"), 1) << c.name;
    }
}

// A good save with 100 coins is followed by a save of 999 that is broken at one of three points.
// The restart must then find 100, the last complete state, and never a half-written file.
TEST(DataService, CrashMidSaveLosesNothing) {
    for (eng::WriteFault fault : {eng::WriteFault::CrashMidWrite, eng::WriteFault::CrashBeforeRename,
                                  eng::WriteFault::WriteFails}) {
        DataFixture fx;
        DataManager& first = fx.Start();
        first.UserData().Coins = 100;
        first.ShopData().pipeSkinDatas[3].unlocked = true;
        ASSERT_TRUE(first.SaveOnFocusData());

        first.UserData().Coins = 999;
        // The fault is set through a static call and so outlives this save. It is put back to None
        // before the result is checked, so that neither the restart nor later tests write under
        // it.
        eng::AtomicFile::SetFaultForTests(fault);
        bool saved = first.SaveOnFocusData();
        eng::AtomicFile::SetFaultForTests(eng::WriteFault::None);
        EXPECT_FALSE(saved) << static_cast<int>(fault);

        // Start replaces the service held by the fixture, so the reference named first must not be
        // used from here on.
        DataManager& second = fx.Start();
        EXPECT_EQ(second.UserData().Coins, 100) << static_cast<int>(fault);
        EXPECT_TRUE(second.ShopData().pipeSkinDatas[3].unlocked) << static_cast<int>(fault);
    }
}

TEST(DataService, OneFailedWriteDoesNotStopTheOthers) {
    DataFixture fx;
    DataManager& d = fx.Start();
    FocusCounter counter;
    // Registered after Start, because Start resets the locator and a handler added earlier would
    // be lost with it.
    DataTestLocator::I().GetEvents().Register(&counter, &FocusCounter::OnSaved);
    // A folder put where the user record goes makes that one rename fail.
    fs::create_directories(fx.Folder / "UserData.es3" / "inside");
    d.SettingsData().Sound = false;
    d.UserFirebaseData().gameNormalFinish100 = true;
    EXPECT_FALSE(d.SaveOnFocusData());
    EXPECT_EQ(counter.Saves, 1); // the snapshot still follows

    // The settings and the Firebase record were both changed in the same save as the blocked one.
    // Finding both changes after a restart shows that the failure did not end the save early.
    DataManager& after = fx.Start();
    EXPECT_FALSE(after.SettingsData().Sound);
    EXPECT_TRUE(after.UserFirebaseData().gameNormalFinish100);
}

// Losing focus and being paused often arrive together, so both go through the one isSaved flag: a
// successful save sets it, and either kind of return clears it. The engine is declared before the
// fixture so that it is destroyed after the data service.
TEST(DataService, FocusLossAndPauseShareOneLatchThatOnlyASavedSaveSets) {
    eng::Engine engine;
    DataFixture fx;
    DataManager& d = fx.Start();
    ASSERT_NE(d.DataServiceMono(), nullptr);
    FocusCounter counter;
    DataTestLocator::I().GetEvents().Register(&counter, &FocusCounter::OnSaved);
    // Queues the given notices in order and then runs a single frame, so notices in one call reach
    // the service within the same step. In each pair the first value picks focus or pause and the
    // second is the value sent.
    auto post = [&engine](std::initializer_list<std::pair<bool, bool>> notices) {
        for (auto [focus, value] : notices)
            focus ? engine.PostApplicationFocus(value) : engine.PostApplicationPause(value);
        engine.Step(1.0f / 60.0f);
    };
    constexpr bool Focus = true, Pause = false;

    // Three notices that the game is going away, but one save: the first saves and sets the flag,
    // and the other two find it set.
    post({{Focus, false}, {Pause, true}, {Focus, false}});
    EXPECT_EQ(counter.Saves, 1);
    EXPECT_TRUE(d.DataServiceMono()->isSaved);
    EXPECT_TRUE(fs::exists(fx.Folder / "UserData.es3"));
    // The return comes as a pause notice although the last notice was a focus loss. It still
    // clears the flag, so the next pause saves again and the count goes from 1 to 2.
    post({{Pause, false}, {Pause, true}});
    EXPECT_EQ(counter.Saves, 2);
    post({{Focus, true}, {Focus, false}});
    EXPECT_EQ(counter.Saves, 3);

    // A save that fails leaves the latch clear: the pause that follows tries again.
    post({{Focus, true}});
    // The file has to go first, since a folder cannot be created where a file of that name exists.
    // The folder is given contents so that a rename cannot replace it.
    fs::remove(fx.Folder / "UserData.es3");
    fs::create_directories(fx.Folder / "UserData.es3" / "inside");
    d.UserData().Coins = 77;
    eng::LogCapture log;
    post({{Focus, false}});
    // The event is sent for the failed save too, so the count rises to 4 while isSaved stays
    // false.
    EXPECT_EQ(counter.Saves, 4);
    EXPECT_FALSE(d.DataServiceMono()->isSaved);
    // With the obstacle gone, the pause saves without any return to the game in between, which
    // works only because the failed save left the flag clear.
    fs::remove_all(fx.Folder / "UserData.es3");
    post({{Pause, true}});
    EXPECT_EQ(counter.Saves, 5);
    EXPECT_TRUE(d.DataServiceMono()->isSaved);
    // Reading the coins through a restart proves that the retry reached the disk. After this call
    // d refers to the replaced service.
    EXPECT_EQ(fx.Start().UserData().Coins, 77);
}

// The unlocked flags are worked out again from progress when the game start event is sent, so a
// stored flag counts for nothing by itself. Both directions are tested: flags that must be
// switched on and flags that must be switched off.
TEST(DataService, PaletteCheckFollowsSavedProgressAtGameStart) {
    DataFixture fx;
    DataManager& d = fx.Start();
    ShopData& shop = d.ShopData();
    // Palette 2: colours 0-3 need two advertisements, colour 4 needs challenge levels 1 and 2.
    shop.GetPaletteColorData(2, 0)->adFinish = 2;
    shop.GetPaletteColorData(2, 1)->adFinish = 1;
    shop.GetPaletteColorData(2, 1)->unlocked = true; // a stale flag
    // Taken by reference so that the writes below change the service's own record. The list starts
    // at 0 while levels start at 1, so challenge[0] is level 1.
    auto& challenge = d.ChallengeLevelProgressData().challengeLevelProgressList;
    challenge[0].isFinished = challenge[1].isFinished = true; // levels 1 and 2
    challenge[2].isFinished = true;                            // level 3, but not 4
    // Colour 5 starts out unlocked, but with level 4 unfinished the check must lock it again and
    // log its name.
    shop.GetPaletteColorData(2, 5)->unlocked = true;

    eng::LogCapture log;
    DataTestLocator::I().GetEvents().Send(GameStartServiceData(false, false));
    EXPECT_TRUE(shop.GetPaletteColorData(2, 0)->unlocked);
    EXPECT_FALSE(shop.GetPaletteColorData(2, 1)->unlocked);
    EXPECT_TRUE(shop.GetPaletteColorData(2, 4)->unlocked);
    EXPECT_FALSE(shop.GetPaletteColorData(2, 5)->unlocked);
    EXPECT_TRUE(log.Contains("Palette2PaletteColor5未解锁"));
    EXPECT_FALSE(log.Contains("Palette2PaletteColor4未解锁"));
    // Nothing was done for this colour of palette 0, yet it is open after the check.
    EXPECT_TRUE(shop.GetPaletteColorData(0, 7)->unlocked);
}

// ---- level readers

TEST(LevelReaders, NormalAndSetAWrapPastLine1000) {
    DataFixture fx;
    // The normal file is enciphered while sets A and B are plain text, so a reader that treats one
    // kind like the other fails on its first line.
    fx.Levels->Files["LevelData/NormalLevelData/NormalLevelData"] = NumberedFile(1000, true);
    fx.Levels->Files["LevelData/NewLevelData/NewLevelData_A"] = NumberedFile(1000, false);
    fx.Levels->Files["LevelData/NewLevelData/NewLevelData_B"] = NumberedFile(1000, false);
    DataManager& d = fx.Start();
    const std::pair<int, int> cases[] = {{1, 1}, {1000, 1000}, {1001, 501}, {1499, 999}, {1500, 500}, {1501, 501}, {2000, 500}, {2001, 501}};
    for (auto [level, line] : cases) {
        ASSERT_TRUE(d.ReadLevel(level)) << level;
        EXPECT_EQ(d.LevelData().minSteps, line) << "normal " << level;
        ASSERT_TRUE(d.ReadNewLevelA(level)) << level;
        EXPECT_EQ(d.LevelData().minSteps, line) << "set A " << level;
        ASSERT_TRUE(d.ReadNewLevelB(level)) << level;
        EXPECT_EQ(d.LevelData().minSteps, line) << "set B " << level;
    }
    ASSERT_TRUE(d.ReadLevel(1));
    EXPECT_EQ(d.LevelData().ToString(), "[1,1,2,2,;2,2,1,1,;0;]");
    EXPECT_EQ(d.LevelData().HintString(), "1->3 || 2->1 || ");
    ASSERT_TRUE(d.ReadNewLevelA(1));
    EXPECT_NE(dynamic_cast<Data::NewLevelData*>(&d.LevelData()), nullptr);
    // The first tube is 1,1,2,2. A normal level would merge it into two runs, but this kind keeps
    // one entry per slot, hence 4.
    EXPECT_EQ(d.LevelData().pipeDatas[0].waterDatas.size(), 4u);
    // Each file was loaded once however often it was read.
    EXPECT_EQ(fx.Levels->Loads["LevelData/NormalLevelData/NormalLevelData"], 1);

    // A longer set B reads its own lines past 1000 and wraps only past its end.
    fx.Levels->Files["LevelData/NewLevelData/NewLevelData_B"] = NumberedFile(1200, false);
    // A new service is started because a file already loaded is not read again, as the load count
    // above shows.
    DataManager& longer = fx.Start();
    // The rule past the end is the same, only the end has moved: 1200 is still its own line, while
    // 1201 gives 500 + 201 = 701.
    const std::pair<int, int> setB[] = {{1001, 1001}, {1200, 1200}, {1201, 701}, {1500, 500}};
    for (auto [level, line] : setB) {
        ASSERT_TRUE(longer.ReadNewLevelB(level)) << level;
        EXPECT_EQ(longer.LevelData().minSteps, line) << "long set B " << level;
    }
}

TEST(LevelReaders, SpecialLevelsWrapOver60To169) {
    DataFixture fx;
    std::string text;
    for (int i = 1; i <= 169; ++i)
        text += (i > 1 ? "\n" : "") + std::string(R"({"ids":[1,1],"pipesMaxVolume":[2],"minSteps":)") + std::to_string(i) + "}";
    fx.Levels->Files["LevelData/SpecialLevelData/SpecialLevelData"] = text;
    DataManager& d = fx.Start();
    const std::pair<int, int> cases[] = {{1, 1}, {60, 60}, {61, 61}, {169, 169}, {170, 60}, {171, 61}, {280, 60}};
    for (auto [level, line] : cases) {
        ASSERT_TRUE(d.ReadSpecialLevel(level)) << level;
        EXPECT_EQ(d.LevelData().minSteps, line) << level;
    }
    auto* special = dynamic_cast<SpecialLevelData*>(&d.LevelData());
    ASSERT_NE(special, nullptr);
    EXPECT_EQ(special->pipeDatas.at(0).maxVolume, 2);
}

TEST(LevelReaders, DayOfYearPetBlocksAndTheOtherKindsReadTheirLineAsGiven) {
    DataFixture fx;
    fx.Levels->Files["LevelData/DailyChallengeLevelData/DailyChallengeLevelData"] = NumberedFile(366, true);
    // 1098 is 3 x 366, so the file holds three blocks of one leap year each. The reader takes the
    // line number as given; picking the block is left to the caller.
    fx.Levels->Files["LevelData/DogLevelData/DogLevelData"] = NumberedFile(1098, true);
    fx.Levels->Files["LevelData/TestLevelData/TestLevelData"] = NumberedFile(50, true);
    fx.Levels->Files["LevelData/HardLevelData/HardLevelData"] = NumberedFile(3, true);
    std::string bonus;
    for (int i = 1; i <= 20; ++i) {
        std::string line = R"({"ids":[1,1,1],"pipesMaxVolume":[3],"minSteps":)" + std::to_string(i) + "}";
        if (i > 1)
            bonus += '\n';
        bonus += SafetyUtils::Encrypt(line, SafetyUtils::DefaultSecretKey).Value;
    }
    fx.Levels->Files["LevelData/BonusLevelData/BonusLevelData"] = bonus;
    DataManager& d = fx.Start();

    struct Case {
        const char* kind;
        // A pointer to the reader, so that one loop can run kinds that differ only in the method
        // called.
        LevelReadResult (DataManager::*read)(int);
        int level;
    };
    const Case cases[] = {
        {"daily 1 Jan", &DataManager::ReadDailyChallengeLevel, 1},
        {"daily 31 Dec leap", &DataManager::ReadDailyChallengeLevel, 366},
        {"pet first block", &DataManager::ReadDogLevel, 366},
        {"pet second block", &DataManager::ReadDogLevel, 367},
        {"pet third block end", &DataManager::ReadDogLevel, 1098},
        {"test", &DataManager::ReadTestLevel, 50},
        {"hard", &DataManager::ReadHardLevel, 3},
        {"bonus first half", &DataManager::ReadBonusLevel, 1},
        {"bonus second half", &DataManager::ReadBonusLevel, 20},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE((d.*c.read)(c.level)) << c.kind;
        EXPECT_EQ(d.LevelData().minSteps, c.level) << c.kind;
    }
    // This relies on the table's order: the last case read is a bonus level, which must arrive as
    // the special type with its own tube capacities.
    EXPECT_NE(dynamic_cast<SpecialLevelData*>(&d.LevelData()), nullptr);
}

TEST(LevelReaders, BadLinesAreReportedWithKindAndLineAndKeepTheCurrentLevel) {
    DataFixture fx;
    // Line by line: 1 is good, 2 is not Base64, 3 deciphers to cut-off JSON, 4 was enciphered
    // under another key, 5 is valid JSON with text where the ids belong, and 6 is good but ends in
    // a carriage return.
    fx.Levels->Files["LevelData/NormalLevelData/NormalLevelData"] =
        EncipheredLine(1) + "\nnot base64 at all\n" + SafetyUtils::Encrypt("[1,2,3", SafetyUtils::DefaultSecretKey).Value +
        "\n" + SafetyUtils::Encrypt(PlainLine(4), "OtherKey").Value + "\n" +
        SafetyUtils::Encrypt(R"({"ids":"oops"})", SafetyUtils::DefaultSecretKey).Value + "\r\n" + EncipheredLine(6) + "\r";
    DataManager& d = fx.Start();
    ASSERT_TRUE(d.ReadLevel(1));
    for (int line : {2, 3, 4, 5, 7, 0, -3}) {
        eng::LogCapture log;
        LevelReadResult result = d.ReadLevel(line);
        EXPECT_FALSE(result.Ok) << line;
        EXPECT_NE(result.Message.find("kind Normal"), std::string::npos) << result.Message;
        EXPECT_NE(result.Message.find("line " + std::to_string(line)), std::string::npos) << result.Message;
        EXPECT_TRUE(log.Contains("Level read failed", eng::LogLevel::Error)) << line;
        EXPECT_EQ(d.LevelData().minSteps, 1) << line;
    }
    // A Windows line end does not spoil an enciphered line.
    ASSERT_TRUE(d.ReadLevel(6));
    EXPECT_EQ(d.LevelData().minSteps, 6);

    // No pet file was given to the source, so this is the missing file case, reported with its
    // kind like a bad line.
    LevelReadResult missing = d.ReadDogLevel(1);
    EXPECT_FALSE(missing.Ok);
    EXPECT_NE(missing.Message.find("kind Dog"), std::string::npos) << missing.Message;
    EXPECT_NE(missing.Message.find("missing"), std::string::npos) << missing.Message;
}

TEST(LevelReaders, LinesTheBoardCannotPlayAreRefusedLikeUnreadableOnes) {
    // Builds the ids of n full tubes, four per tube, in one colour: tubes(18) gives 72 ids, one
    // tube over the limit.
    auto tubes = [](int n, int colour = 1) {
        std::string ids;
        for (int i = 0; i < 4 * n; ++i) {
            if (i)
                ids += ',';
            ids += std::to_string(colour);
        }
        return ids;
    };
    struct Case {
        const char* kind;
        std::string path;
        std::string line;
        LevelReadResult (DataManager::*read)(int);
        // A piece of the expected message, so that a line refused for some other reason does not
        // pass.
        const char* why;
    };
    const std::string special = "LevelData/SpecialLevelData/SpecialLevelData";
    const std::string setA = "LevelData/NewLevelData/NewLevelData_A";
    const std::string challenge = "LevelData/ChallengeLevelData/ChallengeLevelData";
    // The value 4294967295 would turn into -1 if it were squeezed into a 32-bit int, so the
    // message must show the number as written. Special levels count tubes by pipesMaxVolume, which
    // is why ids alone still mean no tubes. In the challenge case the scene is counted from 1 and
    // the id from 0.
    const Case cases[] = {
        {"no tubes", setA, R"({"ids":[]})", &DataManager::ReadNewLevelA, "no tubes"},
        {"too many tubes", setA, "{\"ids\":[" + tubes(18) + "]}", &DataManager::ReadNewLevelA, "at most 17"},
        {"colour past the palette", setA, R"({"ids":[13,1,1,1]})", &DataManager::ReadNewLevelA, "ids[0] is colour 13"},
        {"negative colour", setA, R"({"ids":[1,1,1,-1]})", &DataManager::ReadNewLevelA, "ids[3] is colour -1"},
        {"wraps to -1", setA, R"({"ids":[4294967295,1,1,1]})", &DataManager::ReadNewLevelA, "\"ids[0]\" is 4294967295"},
        {"fractional id", setA, R"({"ids":[1.5,1,1,1]})", &DataManager::ReadNewLevelA, "not a whole number"},
        {"cover colour past the palette", setA, R"({"ids":[1,1,1,1],"clothIds":[20]})", &DataManager::ReadNewLevelA,
         "clothIds[0] is colour 20"},
        {"special without tubes", special, R"({"ids":[1,1]})", &DataManager::ReadSpecialLevel, "no tubes"},
        {"special with too many", special,
         "{\"pipesMaxVolume\":[" + std::string("4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4") + "],\"ids\":[" + tubes(18) + "]}",
         &DataManager::ReadSpecialLevel, "at most 17"},
        {"challenge scene", challenge,
         R"({"levelCount":2,"levelDataList":[{"ids":[1,1,1,1]},{"ids":[1,1,99,1]}]})", &DataManager::ReadChallengeLevel,
         "scene 2: ids[2] is colour 99"},
    };
    for (const Case& c : cases) {
        DataFixture fx;
        fx.Levels->Files[c.path] = c.line;
        fx.Levels->Files["LevelData/NormalLevelData/NormalLevelData"] = EncipheredLine(1);
        DataManager& d = fx.Start();
        // Gives the service a current level with minSteps 1, against which the refused read is
        // compared.
        ASSERT_TRUE(d.ReadLevel(1));
        eng::LogCapture log;
        LevelReadResult result = (d.*c.read)(1);
        EXPECT_FALSE(result.Ok) << c.kind;
        EXPECT_NE(result.Message.find(c.why), std::string::npos) << c.kind << ": " << result.Message;
        EXPECT_TRUE(log.Contains("Level read failed", eng::LogLevel::Error)) << c.kind;
        EXPECT_EQ(d.LevelData().minSteps, 1) << c.kind; // the level before stays current
        // One bad scene refuses the whole challenge level, even though its first scene could be
        // played.
        EXPECT_EQ(d.CurrentChallengeLevelData(), nullptr) << c.kind;
    }
    // The largest board a line may ask for still plays.
    DataFixture fx;
    // Both limits at once: 17 tubes, all in colour 12, one below the refused colour 13.
    fx.Levels->Files[setA] = "{\"ids\":[" + tubes(17, 12) + "]}";
    EXPECT_TRUE(fx.Start().ReadNewLevelA(1));
}

TEST(LevelReaders, ChallengeScenesComeFromTheLevelReadLast) {
    DataFixture fx;
    fx.Levels->Files["LevelData/ChallengeLevelData/ChallengeLevelData"] =
        R"({"levelCount":2,"timeLimit":90,"levelDataList":[{"ids":[1,1,1,1],"minSteps":11,"timeLimit":30},{"ids":[2,2,0,0,2,2,0,0],"minSteps":12,"markIds":[1]}]})";
    fx.Levels->Files["LevelData/NormalLevelData/NormalLevelData"] = EncipheredLine(1);
    DataManager& d = fx.Start();
    ASSERT_TRUE(d.ReadLevel(1));
    {
        eng::LogCapture log;
        // Scenes are taken from the challenge level held by the service, so asking for one before
        // ReadChallengeLevel has succeeded must fail.
        EXPECT_FALSE(d.ReadChallengeLevelScene(1).Ok);
        EXPECT_TRUE(log.Contains("挑战关卡数据未读取"));
    }
    ASSERT_TRUE(d.ReadChallengeLevel(1));
    EXPECT_EQ(d.LevelData().minSteps, 1); // reading the level does not change the current one
    ASSERT_NE(d.CurrentChallengeLevelData(), nullptr);
    // The level's own limit is 90 and its first scene's is 30; the different values show which one
    // was read.
    EXPECT_EQ(d.CurrentChallengeLevelData()->timeLimit, 90);

    // Scenes are numbered from 1, so 2 picks the entry with minSteps 12. Its single mark is filled
    // up with zeros to the four slots of the first tube.
    ASSERT_TRUE(d.ReadChallengeLevelScene(2));
    EXPECT_EQ(d.LevelData().minSteps, 12);
    EXPECT_EQ(d.LevelData().pipeDatas.size(), 2u);
    EXPECT_EQ(d.LevelData().pipeDatas[0].markData, (std::vector<int>{1, 0, 0, 0}));
    // A restarted scene starts from the file state.
    d.LevelData().pipeDatas.clear();
    ASSERT_TRUE(d.ReadChallengeLevelScene(2));
    EXPECT_EQ(d.LevelData().pipeDatas.size(), 2u);

    eng::LogCapture log;
    // The level has two scenes, so 3 is out of range and scene 2 stays current.
    EXPECT_FALSE(d.ReadChallengeLevelScene(3).Ok);
    EXPECT_TRUE(log.Contains("需求场景序号超出数据范围"));
    EXPECT_EQ(d.LevelData().minSteps, 12);

    // A challenge line that cannot be read keeps the challenge level read before.
    LevelReadResult bad = d.ReadChallengeLevel(2);
    EXPECT_FALSE(bad.Ok);
    EXPECT_NE(bad.Message.find("kind Challenge, line 2"), std::string::npos) << bad.Message;
    ASSERT_NE(d.CurrentChallengeLevelData(), nullptr);
    EXPECT_EQ(d.CurrentChallengeLevelData()->timeLimit, 90);
}

} // namespace

#include "engine/resources/Resources.h"

namespace {

TEST(LevelReaders, ShippedLevelFilesComeFromTheResourceFolder) {
    vw::test::TempDir resources;
    fs::create_directories(resources / "LevelData/NormalLevelData");
    {
        std::ofstream out(resources / "LevelData/NormalLevelData/NormalLevelData.txt", std::ios::binary);
        out << NumberedFile(2, true);
    }
    // The root and the cache are set through static calls, so text cached under another root has
    // to be dropped before the first read.
    eng::Resources::SetRoot(resources.Path());
    eng::Resources::ClearCache();
    {
        DataFixture fx;
        // Start is not used here, since it would hand over the in-memory source. The locator is
        // therefore started by hand, and the fixture's destructor still resets it.
        ASSERT_TRUE(vw::test::StartEmptyLocator<DataTestLocator>());
        DataManagerSettings settings;
        settings.SaveFolder = fx.Folder.Path();
        auto data = std::make_shared<DataManager>(settings);
        DataTestLocator::I().RegisterService<IDataService>(data);
        ASSERT_TRUE(data->ReadLevel(2));
        EXPECT_EQ(data->LevelData().minSteps, 2);
    }
    // Restored after the service is gone, so that later tests do not look in a temporary folder
    // that no longer exists.
    eng::Resources::SetRoot({});
    eng::Resources::ClearCache();
}

} // namespace
