// The data service against damaged, unreadable and shared data folders, and what it writes.
#include <cmath>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "DataFixture.h"
#include "engine/core/Log.h"

using namespace datatest;
namespace fs = std::filesystem;

namespace {

// Each name is both the key of the record inside its JSON and the stem of its file, so "UserData"
// is read from UserData.es3. A name that matches no file would make the stamp comparison below
// meaningless.
const char* const RecordTypes[] = {"SettingsData",     "UserData",          "ShopData",
                                   "DailyChallengeData", "UserAchieveSaveData", "DailyRefreshData",
                                   "SpecialLevelProgressData", "ChallengeLevelProgressData", "UserFirebaseData"};

// Binary mode keeps the bytes exact, which the before-and-after comparison relies on. A file that
// cannot be opened gives an empty string, not an error.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The fields are the inside of a JSON object without its braces: passing "Coins": 250.0 writes
// {"UserData": {"Coins": 250.0}}. The stream is a temporary, so the file is flushed and closed
// when the statement ends, before a test starts the service on it.
void WriteUserData(const fs::path& folder, const std::string& fields) {
    std::ofstream(folder / "UserData.es3", std::ios::binary) << R"({"UserData": {)" << fields << "}}";
}

} // namespace

TEST(SaveFolder, AnUnchangedRecordKeepsItsFileAndAChangedOneIsReplacedWhole) {
    DataFixture fx;
    DataManager& d = fx.Start();
    // The first save puts all nine files in place; their stamps can be compared only once they
    // exist.
    ASSERT_TRUE(d.SaveOnFocusData());
    std::map<std::string, vw::test::FileStamp> before;
    for (const char* type : RecordTypes)
        before[type] = vw::test::StampOf(fx.Folder / (std::string(type) + ".es3"));
    ::usleep(20000);

    d.UserData().Coins = 321;
    ASSERT_TRUE(d.SaveOnFocusData());
    // One field of one record moved, so one file may be written although the save covers all nine
    // records.
    EXPECT_EQ(d.Store().LastSaveCounts().Written, 1);
    for (const char* type : RecordTypes) {
        vw::test::FileStamp now = vw::test::StampOf(fx.Folder / (std::string(type) + ".es3"));
        if (std::string(type) == "UserData")
            EXPECT_NE(now.Inode, before[type].Inode); // a new file renamed into place
        else
            EXPECT_EQ(now, before[type]) << type;
    }
    // A restart reads the files and, saving nothing new, writes none of them.
    DataManager& again = fx.Start();
    EXPECT_EQ(again.UserData().Coins, 321);
    ASSERT_TRUE(again.SaveOnFocusData());
    EXPECT_EQ(again.Store().LastSaveCounts().Written, 0);
}

TEST(SaveFolder, AFileThatCannotBeOpenedIsUsedAsNewButNeverSavedOver) {
    DataFixture fx;
    {
        // The inner scope ends this reference before the folder is changed and the service is
        // started again.
        DataManager& first = fx.Start();
        first.UserData().Coins = 640;
        first.UserData().Level = 31;
        ASSERT_TRUE(first.SaveOnFocusData());
    }
    // These bytes are the yardstick for the second half: a start that cannot read the file and a
    // save after it must both leave them as they are.
    const std::string saved = ReadFile(fx.Folder / "UserData.es3");

    // A folder where the record goes, as a damaged folder or a stray tool leaves it.
    fs::rename(fx.Folder / "UserData.es3", fx.Folder / "UserData.kept");
    // The inner folder makes the directory non-empty, so a plain remove cannot clear it. Finding
    // it again after the save shows that nothing was deleted to make room.
    fs::create_directories(fx.Folder / "UserData.es3" / "inside");
    eng::LogCapture log;
    DataManager& d = fx.Start();
    // Zero is the value of a new record; the 640 coins sit in UserData.kept, which the load does
    // not look at.
    EXPECT_EQ(d.UserData().Coins, 0);
    EXPECT_TRUE(log.Contains("UserData.es3 a folder stands in its place; it is left as it is", eng::LogLevel::Error));
    d.UserData().Coins = 5;
    // One blocked record makes the whole save report false, yet the remaining records still reach
    // the disk, as the SettingsData check shows.
    EXPECT_FALSE(d.SaveOnFocusData());
    EXPECT_TRUE(log.Contains("not written over", eng::LogLevel::Error));
    EXPECT_TRUE(fs::is_directory(fx.Folder / "UserData.es3" / "inside"));
    EXPECT_TRUE(fs::exists(fx.Folder / "SettingsData.es3")); // the other records are saved

    // No free file descriptor at start: the player's file is left intact, not moved aside.
    fs::remove_all(fx.Folder / "UserData.es3");
    fs::rename(fx.Folder / "UserData.kept", fx.Folder / "UserData.es3");
    std::vector<int> held;
    // Opens until the call returns -1, which uses up the descriptors this process may hold. The
    // start that follows then fails to open a file that is itself intact.
    for (int fd; (fd = ::open("/dev/null", O_RDONLY)) >= 0;)
        held.push_back(fd);
    DataManager& starved = fx.Start();
    // Descriptors are given back before the save, so its refusal comes from the record having been
    // unreadable at start and not from a shortage that still lasts. ReadFile below needs a free
    // one too.
    for (int fd : held)
        ::close(fd);
    EXPECT_EQ(starved.UserData().Coins, 0);
    EXPECT_FALSE(starved.SaveOnFocusData());
    EXPECT_EQ(ReadFile(fx.Folder / "UserData.es3"), saved);
    // A file name containing "corrupt" would mean that the unread file had been treated as damaged
    // and moved aside.
    for (const auto& entry : fs::directory_iterator(fx.Folder.Path()))
        EXPECT_EQ(entry.path().filename().string().find("corrupt"), std::string::npos) << entry.path();

    // The next start reads it again.
    EXPECT_EQ(fx.Start().UserData().Coins, 640);
}

TEST(SaveFolder, TheFirstFailedSaveTellsThePlayerOnceNamingTheFolder) {
    DataFixture fx;
    DataManager& d = fx.Start();
    std::vector<fs::path> told;
    d.SetSaveFailureListener([&told](const fs::path& folder) { told.push_back(folder); });
    // A save that succeeds must leave the listener uncalled, otherwise the single call counted at
    // the end would prove nothing.
    ASSERT_TRUE(d.SaveOnFocusData());
    EXPECT_TRUE(told.empty());

    // The obstacle appears after the start, so here the load was good and it is the write that
    // fails. In the test above the folder was already there at load.
    fs::remove(fx.Folder / "UserData.es3");
    fs::create_directories(fx.Folder / "UserData.es3" / "inside");
    d.UserData().Coins = 1;
    eng::LogCapture log;
    EXPECT_FALSE(d.SaveOnFocusData());
    // A second change gives the second save something to write. It fails as well, but the listener
    // has already been told and stays quiet.
    d.UserData().Coins = 2;
    EXPECT_FALSE(d.SaveOnFocusData());
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], fx.Folder.Path());
    EXPECT_TRUE(log.Contains("cannot be saved in " + fx.Folder.Path().string(), eng::LogLevel::Error));
}

TEST(SaveFolder, ARecordThatCannotBeWrittenFaithfullyFailsAndStaysInMemory) {
    // JSON has no number for NaN or the infinities, so a record holding one cannot be written and
    // read back as the same value.
    for (float bad : {std::nanf(""), INFINITY, -INFINITY}) {
        DataFixture fx;
        DataManager& d = fx.Start();
        d.UserData().Coins = 12;
        ASSERT_TRUE(d.SaveOnFocusData());
        d.UserData().Coins = 13;
        d.UserData().GiftPercent = bad;
        // A change in a second record shows that refusing UserData does not hold back the others.
        d.SettingsData().Sound = false;
        eng::LogCapture log;
        EXPECT_FALSE(d.SaveOnFocusData()) << bad;
        EXPECT_TRUE(log.Contains("GiftPercent", eng::LogLevel::Error)) << bad;
        EXPECT_EQ(d.UserData().Coins, 13);
        // NaN compares unequal even to itself and needs isnan; the two infinities can be compared
        // directly.
        EXPECT_TRUE(std::isnan(bad) ? std::isnan(d.UserData().GiftPercent) : d.UserData().GiftPercent == bad);

        DataManager& after = fx.Start();
        EXPECT_EQ(after.UserData().Coins, 12) << bad;      // the last faithful save, not a reset
        EXPECT_FALSE(after.SettingsData().Sound) << bad;   // the others were saved
    }
}

TEST(SaveFolder, NumbersThatDoNotFitTheirFieldAreRefusedByName) {
    struct Case {
        const char* fields;
        const char* named;
    };
    // The values sit just past a limit or far beyond it. 4294967297 is 2^32 + 1 and would become 1
    // if cut to 32 bits, -2147483649 is one below the smallest 32-bit int, and 1e39 exceeds the
    // largest float, about 3.4e38.
    const Case cases[] = {
        {R"("Level": 1e30)", "\"Level\" is 1e+30"},
        {R"("Coins": 4294967297)", "\"Coins\" is 4294967297"},
        {R"("Coins": -2147483649)", "\"Coins\" is -2147483649"},
        {R"("Undo": 2.5)", "\"Undo\" is 2.5, not a whole number"},
        {R"("GiftPercent": 1e39)", "\"GiftPercent\" is 1e+39"},
    };
    for (const Case& c : cases) {
        DataFixture fx;
        // Tap is valid and comes before the bad field. Reading back the default 1 instead of 9
        // shows that the record is not kept up to the point of failure.
        WriteUserData(fx.Folder.Path(), std::string(R"("Tap": 9, )") + c.fields);
        eng::LogCapture log;
        DataManager& d = fx.Start();
        EXPECT_TRUE(log.Contains(c.named, eng::LogLevel::Error)) << c.fields;
        EXPECT_EQ(d.UserData().Tap, 1) << c.fields; // refused whole, its bytes kept aside
        EXPECT_FALSE(fs::exists(fx.Folder / "UserData.es3")) << c.fields;
    }
    // A whole number written as a float is still that number.
    DataFixture fx;
    WriteUserData(fx.Folder.Path(), R"("Coins": 250.0)");
    EXPECT_EQ(fx.Start().UserData().Coins, 250);
}

TEST(SaveFolder, SavedFieldsOutsideTheirRangeAreBroughtBackOnLoad) {
    DataFixture fx;
    // All these numbers fit their field types, so the record is accepted and corrected field by
    // field, unlike the refused ones above. Tap of 4 lies within its range and must come through
    // unchanged.
    WriteUserData(fx.Folder.Path(), R"("Level": 0, "dogLevel": -4, "specialLevel": 2147483647, "challengeLevel": 40,
                                       "Coins": -30, "Undo": -1, "levelSkip": -2, "GiftPercent": 3.5, "Tap": 4,
                                       "GiftKeepCount": -2, "bonusLevelCountDown": -1)");
    eng::LogCapture log;
    const UserData& u = fx.Start().UserData();
    EXPECT_EQ(u.Level, 1);
    EXPECT_EQ(u.dogLevel, 1);
    // 2147483647 is the largest int and adding one would overflow, so the value is brought down by
    // one.
    EXPECT_EQ(u.specialLevel, 2147483646); // its next level still exists
    EXPECT_EQ(u.challengeLevel, 16);
    EXPECT_EQ(u.Coins, 0);
    EXPECT_EQ(u.Undo, 0);
    EXPECT_EQ(u.levelSkip, 0);
    EXPECT_EQ(u.GiftPercent, 1.0f);
    EXPECT_EQ(u.Tap, 4);
    // Fields whose meaning allows values below zero keep them.
    EXPECT_EQ(u.GiftKeepCount, -2);
    EXPECT_EQ(u.bonusLevelCountDown, -1);
    EXPECT_TRUE(log.Contains("UserData.Level of 0 is outside 1 to", eng::LogLevel::Warning));
    EXPECT_TRUE(log.Contains("UserData.Coins of -30", eng::LogLevel::Warning));
}

TEST(SaveFolder, DailyChallengeCountsAndFlagsAreBroughtBackOnLoad) {
    DataFixture fx;
    std::ofstream(fx.Folder / "DailyChallengeData.es3") << R"({"DailyChallengeData": {"Bronze": -1, "Golden": 2,
        "monthsData": {"20243": {"Wins": -3, "Crowns": 4, "Trophies": 7, "daysData": {"03/07/2024": {"Passed": 5}}}}}})";
    eng::LogCapture log;
    DailyChallengeData& daily = fx.Start().DailyChallengeData();
    EXPECT_EQ(daily.Bronze, 0);
    EXPECT_EQ(daily.Golden, 2);
    // Using at() makes the test fail if the month was dropped: a bad count is to be corrected in
    // place, as with Trophies from 7 to 3 and Passed from 5 to 1, keeping its neighbours such as
    // Crowns.
    const DCMonthData& month = daily.monthsData.at("20243");
    EXPECT_EQ(month.Wins, 0);
    EXPECT_EQ(month.Crowns, 4);
    EXPECT_EQ(month.Trophies, 3);
    EXPECT_EQ(month.daysData.at("03/07/2024").Passed, 1);
    EXPECT_TRUE(log.Contains("DailyChallengeData.monthsData[20243].Trophies of 7", eng::LogLevel::Warning));
}

TEST(SaveFolder, ShopChoicesThatNameNoItemFallBackAndKeepTheUnlocks) {
    struct Case {
        const char* name;
        const char* shop;
    };
    // Each fragment replaces part of a good saved choice. Skin 6 exists in the normal group but
    // not among the four special ones, so the index has to be judged together with its group.
    const Case cases[] = {
        {"empty colours", R"("currentPaletteColorIds": [])"},
        {"unknown palette", R"("currentPaletteColorIds": [{"paletteId": 9, "colorId": 0}])"},
        {"unknown colour", R"("currentPaletteColorIds": [{"paletteId": 1, "colorId": 0}, {"paletteId": 1, "colorId": 40}])"},
        {"skin out of range", R"("CurrentPipeSkin": 99)"},
        {"special skin out of range", R"("CurrentPipeSkin": 6, "currentPipeSkinGroup": 1)"},
        {"background below zero", R"("CurrentBackground": -1)"},
    };
    for (const Case& c : cases) {
        DataFixture fx;
        {
            DataManager& first = fx.Start();
            first.ShopData().pipeSkinDatas[3].unlocked = true;
            first.ShopData().backgroundDatas[2].unlocked = true;
            // A valid choice other than the default is saved first, so the file is sound until the
            // fragment is merged in.
            first.ShopData().ChangeUsingPalette(1);
            ASSERT_TRUE(first.SaveOnFocusData());
        }
        nlohmann::json file = nlohmann::json::parse(ReadFile(fx.Folder / "ShopData.es3"));
        // update replaces just the keys named in the fragment, so the unlocks saved above stay in
        // the file and can be checked after the fallback.
        file["ShopData"].update(nlohmann::json::parse(std::string("{") + c.shop + "}"));
        std::ofstream(fx.Folder / "ShopData.es3") << file.dump();

        eng::LogCapture log;
        ShopData& shop = fx.Start().ShopData();
        EXPECT_TRUE(log.Contains("ShopData: the saved", eng::LogLevel::Warning)) << c.name;
        ASSERT_NE(shop.GetCurrentPipeSkinData(), nullptr) << c.name;
        ASSERT_NE(shop.GetCurrentBackgroundData(), nullptr) << c.name;
        ShopData::PaletteData palette = shop.GetCurrentPaletteData();
        EXPECT_EQ(palette.paletteColorList.size(), 12u) << c.name;
        EXPECT_TRUE(shop.pipeSkinDatas[3].unlocked) << c.name;
        EXPECT_TRUE(shop.backgroundDatas[2].unlocked) << c.name;
    }
}
