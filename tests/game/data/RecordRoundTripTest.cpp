/*
 * Takes the data records through save and load: filled records after a restart, a first start
 * without files, and files with missing, unknown or too few entries. The round trip fills the
 * records, takes their JSON form, saves, starts again and compares the two forms. All three tests
 * use the fixture's folder, where anything prepared by hand has to be written before Start reads
 * it.
 */
#include <gtest/gtest.h>

#include "DataFixture.h"
#include "engine/core/Clock.h"

using namespace datatest;

namespace {

// Every field of every record set away from its default, so a field the save loses shows.
void Fill(DataManager& d) {
    // A new field has to be added here with a value unlike its default (Undo is 9 against 5,
    // NewPlayer false against true); left at the default, its loss in the save would go unnoticed.
    UserData& u = d.UserData();
    u.Coins = 1234; u.Undo = 9; u.AddPipe = 8; u.Tap = 7; u.levelSkip = 2; u.Level = 321; u.GiftPercent = 0.75f;
    // The negative counts here and in bonusLevelCountDown must come back as they are, so loading
    // may not raise them to zero. The fractions are sums of powers of two, so they survive the
    // float and JSON conversions exactly.
    u.GiftKeepCount = -1; u.giftCollectCount = 4; u.todayFinishLevel = 11; u.rewardLevelCount = 1; u.DCUnlocked = true;
    u.todayDCFinishCount = 2; u.dogUnlocked = true; u.dogLevel = 44; u.dogFinished = true; u.dogGuide = true;
    u.dogGuideDaily = true; u.dogIsSleep = true; u.specialLevel = 12; u.lastUnlockSpecialLevel = 13;
    u.specialLevelCountDown = 3; u.specialGiftPercentage = 0.5f; u.specialGiftActualProgress = 6;
    u.specialEndAdRewardGuaranteed = 2; u.specialGiftRewardCount = 5; u.specialLevelMenuGuide = true;
    u.bonusLevelNum = 30; u.bonusLevelTime = 45; u.bonusLevelContinued = true; u.bonusLevelCountDown = -2;
    u.bonusLevelPassLevelCount = 3; u.bonusLevelPipeFinishCount = 17; u.bonusLevelTotalCoinNum = 250;
    u.todayBonusLevelFinisCount = 2; u.showSpBackgroundGuide = true; u.showSpPipeSkinGuide = true;
    u.challengeLevel = 9; u.challengeGiftPercentage = 0.25f; u.challengeGiftActualProgress = 3;
    u.challengeGiftRewardCount = 1; u.Reviewed = true; u.todayReviewShowCount = 2; u.isFirstAttribution = true;
    u.lastOfferWallAttribution = true; u.NewPlayer = false;

    SettingsData& s = d.SettingsData();
    // The switches that default to on are turned off, and ParticalWater, which defaults to off, is
    // turned on.
    s.Sound = false; s.Vibration = false; s.CurrentLanguage = LanguageEnum::Japanese; s.ParticalWater = true;
    s.cork = false; s.pipeCompleteEffect = false;

    DailyChallengeData& dc = d.DailyChallengeData();
    dc.Bronze = 1; dc.Silver = 2; dc.Golden = 3;
    // The record starts with no months, so these calls create the month and then the day that are
    // filled in.
    DCMonthData& month = dc.GetMonthData(eng::DateTime(2024, 3, 7));
    month.Wins = 5; month.Crowns = 4; month.Trophies = 1;
    DCDayData& day = dc.GetDCDayData(eng::DateTime(2024, 3, 7));
    day.Passed = 1; day.Unlocked = 1; day.Crown = 1;

    UserAchieveSaveData& a = d.AchieveSaveData();
    UserAchieveData entry(2, 3);
    entry.finishAmount = 7; entry.isFinished = true; entry.isCollected = true; entry.finishDate = "2024-03-07";
    entry.finishCount = 4; entry.isDoneToday = true;
    a.userAchieveDatas = {entry};
    a.dogSleepTime = 12.5f; a.dogNormalTime = 33.25f;

    d.DailyRefreshData().lastRefreshDayOfYear = 67;
    // The time goes down to 123 milliseconds, so a save that kept whole seconds would fail the
    // comparison.
    d.DailyRefreshData().lastGetCoinDate = eng::DateTime(2024, 3, 7, 13, 45, 10, 123);

    // The first and the last entry are set, so a list cut short on either side of the save shows.
    // The last one has two different flags, which would reveal the pair being swapped.
    d.SpecialLevelProgressData().specialLevelProgresses[0] = {true, true};
    d.SpecialLevelProgressData().specialLevelProgresses[1399] = {false, true};
    d.ChallengeLevelProgressData().challengeLevelProgressList[15] = {true, true};

    UserFirebaseData& f = d.UserFirebaseData();
    f.gameNormalFinish100 = f.gameNormalFinish200 = f.gameNormalFinish300 = f.gameNormalFinish500 = true;
    f.gameNormalFinish1000 = f.gameNormalFinish1500 = f.gameNormalFinish2000 = true;

    ShopData& shop = d.ShopData();
    // The chosen ids go through setters and are read back through CurrentPipeSkinID and
    // CurrentBackgroundID in the round trip test.
    shop.SetCurrentPipeSkinID(12);
    shop.SetCurrentBackgroundID(9);
    shop.redDotPipeShown = true;
    shop.pipeSkinDatas[5].unlocked = true;
    shop.spBackgroundDatas[1].unlocked = true;
    // The call returns a pointer into the shop's own data, so both writes reach the record that is
    // saved.
    shop.GetPaletteColorData(1, 2)->adFinish = 1;
    shop.GetPaletteColorData(1, 2)->unlocked = true;
    (*shop.currentPaletteColorIds)[3] = {2, 3};
}

// The JSON form of every record, which holds exactly what a save keeps.
nlohmann::json Everything(DataManager& d) {
    // A record added to DataManager needs a line here as well as values in Fill, or the round trip
    // does not cover it. A field that the conversion to JSON leaves out is missing from both sides
    // of the comparison and cannot fail it.
    return nlohmann::json{{"UserData", d.UserData()},
                          {"SettingsData", d.SettingsData()},
                          {"DailyChallengeData", d.DailyChallengeData()},
                          {"UserAchieveSaveData", d.AchieveSaveData()},
                          {"DailyRefreshData", d.DailyRefreshData()},
                          {"SpecialLevelProgressData", d.SpecialLevelProgressData()},
                          {"ChallengeLevelProgressData", d.ChallengeLevelProgressData()},
                          {"UserFirebaseData", d.UserFirebaseData()},
                          {"ShopData", d.ShopData()}};
}

TEST(Records, EveryFieldSurvivesASaveAndARestart) {
    DataFixture fx;
    DataManager& first = fx.Start();
    Fill(first);
    // The JSON is a copy with values of its own, so it stays as it was when the second start loads
    // the records again.
    nlohmann::json before = Everything(first);
    ASSERT_TRUE(first.SaveOnFocusData());

    // The second Start on the same fixture plays the restart; what it holds must come from the
    // files, and `first` is not used after it.
    DataManager& second = fx.Start();
    EXPECT_EQ(Everything(second), before);
    // Spot checks in the records' own terms, where a JSON slip could hide a mismatch.
    EXPECT_EQ(second.UserData().Coins, 1234);
    EXPECT_EQ(second.SettingsData().CurrentLanguage, LanguageEnum::Japanese);
    EXPECT_EQ(second.DailyRefreshData().lastGetCoinDate, eng::DateTime(2024, 3, 7, 13, 45, 10, 123));
    EXPECT_EQ(second.ShopData().CurrentPipeSkinID(), 12);
    EXPECT_EQ(second.ShopData().CurrentBackgroundID(), 9);
    EXPECT_EQ(second.ShopData().GetPaletteColorData(1, 2)->adFinish, 1);
    EXPECT_EQ(second.DailyChallengeData().GetDCDayData(eng::DateTime(2024, 3, 7)).Crown, 1);
    EXPECT_EQ(second.AchieveSaveData().userAchieveDatas.at(0).finishDate, "2024-03-07");
}

TEST(Records, FirstStartHoldsTheDefaults) {
    DataFixture fx;
    DataManager& d = fx.Start();
    const UserData& u = d.UserData();
    // Switches and the language enum are widened to int so that one table holds them all: true is
    // 1, false is 0, and a language not yet chosen is -1.
    struct Case {
        const char* field;
        int value;
        int expected;
    };
    const Case cases[] = {
        {"Coins", u.Coins, 0}, {"Undo", u.Undo, 5}, {"AddPipe", u.AddPipe, 2}, {"Tap", u.Tap, 1},
        {"levelSkip", u.levelSkip, 5}, {"Level", u.Level, 1}, {"dogLevel", u.dogLevel, 1},
        {"specialLevel", u.specialLevel, 1}, {"lastUnlockSpecialLevel", u.lastUnlockSpecialLevel, 1},
        {"challengeLevel", u.challengeLevel, 1}, {"bonusLevelTime", u.bonusLevelTime, 60},
        {"bonusLevelCountDown", u.bonusLevelCountDown, 5}, {"bonusLevelNum", u.bonusLevelNum, 20},
        {"rewardLevelCount", u.rewardLevelCount, 3}, {"NewPlayer", u.NewPlayer, 1}, {"DCUnlocked", u.DCUnlocked, 0},
        {"Sound", d.SettingsData().Sound, 1}, {"Vibration", d.SettingsData().Vibration, 1},
        {"cork", d.SettingsData().cork, 1}, {"pipeCompleteEffect", d.SettingsData().pipeCompleteEffect, 1},
        {"ParticalWater", d.SettingsData().ParticalWater, 0},
        {"CurrentLanguage", static_cast<int>(d.SettingsData().CurrentLanguage), -1},
        {"lastRefreshDayOfYear", d.DailyRefreshData().lastRefreshDayOfYear, 0},
        {"specialLevelProgresses", static_cast<int>(d.SpecialLevelProgressData().specialLevelProgresses.size()), 1400},
        {"challengeLevelProgressList", static_cast<int>(d.ChallengeLevelProgressData().challengeLevelProgressList.size()), 16},
        {"userAchieveDatas", static_cast<int>(d.AchieveSaveData().userAchieveDatas.size()), 0},
        {"monthsData", static_cast<int>(d.DailyChallengeData().monthsData.size()), 0},
        {"gameNormalFinish100", d.UserFirebaseData().gameNormalFinish100, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.value, c.expected) << c.field;
    // The earliest possible date stands for coins never collected.
    EXPECT_EQ(d.DailyRefreshData().lastGetCoinDate, eng::DateTime::MinValue());
    // A record never saved reads as a fresh one every time.
    EXPECT_EQ(d.ReadData<UserData>().Level, 1);
}

TEST(Records, MissingFieldsReadAsDefaultsAndUnknownOnesAreIgnored) {
    DataFixture fx;
    // A second store on the fixture's folder writes the files directly, before Start, as an
    // earlier run would have left them.
    eng::SaveFileStore store(fx.Folder.Path());
    ASSERT_TRUE(store.Save("UserData.es3", "UserData", nlohmann::json{{"Coins", 77}, {"NotAField", 1}}));
    // The nested braces build a list of one object, {"isFinished": true}, which leaves out the
    // unlocked flag.
    ASSERT_TRUE(store.Save("SpecialLevelProgressData.es3", "SpecialLevelProgressData",
                           nlohmann::json{{"specialLevelProgresses", {{{"isFinished", true}}}}}));
    // Spelled json::array() because empty braces would give null and not an empty list.
    ASSERT_TRUE(store.Save("ChallengeLevelProgressData.es3", "ChallengeLevelProgressData",
                           nlohmann::json{{"challengeLevelProgressList", nlohmann::json::array()}}));
    DataManager& d = fx.Start();
    EXPECT_EQ(d.UserData().Coins, 77);
    EXPECT_EQ(d.UserData().Undo, 5);
    EXPECT_EQ(d.UserData().bonusLevelTime, 60);
    // Short progress lists are padded at once, the saved entries kept.
    ASSERT_EQ(d.SpecialLevelProgressData().specialLevelProgresses.size(), 1400u);
    // Padding adds entries behind the saved one: index 0 keeps its flag and index 1399 is a
    // default entry.
    EXPECT_TRUE(d.SpecialLevelProgressData().specialLevelProgresses[0].isFinished);
    EXPECT_FALSE(d.SpecialLevelProgressData().specialLevelProgresses[1399].isFinished);
    EXPECT_EQ(d.ChallengeLevelProgressData().challengeLevelProgressList.size(), 16u);
}

} // namespace
