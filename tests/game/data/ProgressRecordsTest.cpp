/*
 * Checks the rules by which progress records open and close levels and calendar days, and how
 * saves in older shapes are brought up to date. Special levels open from the normal level number,
 * and their finished flags in turn open the challenge levels. The daily tests put a manual clock
 * in place of the global one, and must set its date before they call anything that asks for today.
 */
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "game/Data/ChallengeLevelProgressData.h"
#include "game/Data/DailyChallengeData.h"
#include "game/Data/SpecialLevelProgressData.h"

namespace {

int OpenCount(const SpecialLevelProgressData& data) {
    int n = 0;
    for (const auto& p : data.specialLevelProgresses)
        n += p.isUnlocked ? 1 : 0;
    return n;
}

TEST(SpecialLevelProgress, OneOpensPerFiveNormalLevels) {
    // The count is the level divided by five, rounded down, and capped by the 1400 entries: 12
    // gives 2, 7000 gives 1400, and 9000 would give 1800 but stays at 1400.
    const std::pair<int, int> cases[] = {{1, 0}, {4, 0}, {5, 1}, {9, 1}, {10, 2}, {12, 2}, {7000, 1400}, {9000, 1400}};
    for (auto [level, open] : cases) {
        SpecialLevelProgressData data;
        data.UpdateSpecialLevelProgresses(level);
        EXPECT_EQ(OpenCount(data), open) << level;
        EXPECT_EQ(data.specialLevelProgresses.size(), 1400u);
    }
}

TEST(SpecialLevelProgress, UpdateKeepsFinishedFlagsEvenOfLevelsItCloses) {
    SpecialLevelProgressData data;
    data.specialLevelProgresses.resize(3); // a short list from an old save
    data.specialLevelProgresses[2].isFinished = true;
    // Level 5 opens just the first entry, so index 2 is closed although it is finished. The update
    // also pads the list from 3 entries to 1400.
    data.UpdateSpecialLevelProgresses(5);
    ASSERT_EQ(data.specialLevelProgresses.size(), 1400u);
    EXPECT_TRUE(data.specialLevelProgresses[2].isFinished);
    EXPECT_FALSE(data.specialLevelProgresses[2].isUnlocked);
    EXPECT_FALSE(data.specialLevelProgresses[1399].isFinished);
}

TEST(ChallengeLevelProgress, OpensWhenBothItsSpecialLevelsAreFinished) {
    SpecialLevelProgressData special;
    // Special levels count from 1 and the list from 0, so finish(37) sets index 36.
    auto finish = [&](int level) { special.specialLevelProgresses[static_cast<size_t>(level - 1)].isFinished = true; };
    finish(37);
    finish(38);
    finish(39); // 40 not finished
    finish(65);
    finish(66);
    Data::ChallengeLevelProgressData challenge;
    // Finished beforehand on an entry that stays closed, to show that the update changes the
    // unlocked flag alone.
    challenge.challengeLevelProgressList[2].isFinished = true;
    challenge.UpdateChallengeLevelProgressList(special);
    const auto& list = challenge.challengeLevelProgressList;
    ASSERT_EQ(list.size(), 16u);
    // Three entries open from five finished levels, so neighbouring challenges can share a special
    // level.
    EXPECT_TRUE(list[0].isUnlocked);
    EXPECT_TRUE(list[1].isUnlocked);
    EXPECT_FALSE(list[2].isUnlocked);
    EXPECT_TRUE(list[2].isFinished);
    EXPECT_TRUE(list[15].isUnlocked);
    EXPECT_FALSE(list[14].isUnlocked);

    // A short special list never reads past its end.
    SpecialLevelProgressData shortList;
    // Ten entries end far short of level 37, and levels beyond the end count as not finished.
    // Entry 15 was open a moment ago, so the update also closes entries again.
    shortList.specialLevelProgresses.resize(10);
    challenge.UpdateChallengeLevelProgressList(shortList);
    EXPECT_FALSE(challenge.challengeLevelProgressList[15].isUnlocked);
}

// The global clock holds a pointer to this fixture's member, so TearDown must take it out before
// the member is destroyed.
class DailyChallengeClock : public ::testing::Test {
protected:
    void SetUp() override { eng::Clock::Set(&m_Clock); }
    void TearDown() override { eng::Clock::Set(nullptr); }
    void Today(int year, int month, int day) { m_Clock.Set(eng::DateTime(year, month, day, 9, 30)); }
    eng::ManualClock m_Clock;
};

TEST_F(DailyChallengeClock, KeysAndMonthLengths) {
    // The month is not padded in a month key, while a day key pads both parts and puts the month
    // first. Saved tables are looked up by these exact strings.
    EXPECT_EQ(DailyChallengeData::MonthKey(eng::DateTime(2024, 1, 5)), "20241");
    EXPECT_EQ(DailyChallengeData::MonthKey(eng::DateTime(2024, 10, 5)), "202410");
    EXPECT_EQ(DailyChallengeData::DayKey(eng::DateTime(2024, 3, 7)), "03/07/2024");
    DailyChallengeData data;
    EXPECT_EQ(data.GetMonthData(eng::DateTime(2024, 2, 10)).TotalDays, 29);
    EXPECT_EQ(data.GetMonthData(eng::DateTime(2023, 2, 10)).TotalDays, 28);
    EXPECT_EQ(data.GetMonthData(eng::DateTime(2023, 2, 10)).Wins, 0);
    EXPECT_EQ(data.SelectDateString(), "0/0");
    data.Month = 11;
    data.Day = 12;
    EXPECT_EQ(data.SelectDateString(), "11/12");
}

// A new day opens today and closes every earlier day the calendar can still show: back to
// 1 January, or to day 1 of the month three months back when that is earlier (in January the
// calendar reaches October of the year before). Days before that keep their flags.
TEST_F(DailyChallengeClock, NewDayOpensTodayAndClosesEveryEarlierDayTheCalendarShows) {
    // `lastUntouched` is the day just before `firstLocked`, so each case pins the boundary from
    // both sides. On 10 March 2024, three months back is 1 December, earlier than 1 January, so
    // December closes too; on 20 May it would be 1 February, so 1 January is the limit.
    struct Case {
        eng::DateTime today, firstLocked, lastUntouched;
    };
    const Case cases[] = {
        {eng::DateTime(2024, 1, 1), eng::DateTime(2023, 10, 1), eng::DateTime(2023, 9, 30)},
        {eng::DateTime(2024, 1, 10), eng::DateTime(2023, 10, 1), eng::DateTime(2023, 9, 30)},
        {eng::DateTime(2024, 3, 10), eng::DateTime(2023, 12, 1), eng::DateTime(2023, 11, 30)},
        {eng::DateTime(2024, 4, 2), eng::DateTime(2024, 1, 1), eng::DateTime(2023, 12, 31)},
        {eng::DateTime(2024, 5, 20), eng::DateTime(2024, 1, 1), eng::DateTime(2023, 12, 31)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(DailyChallengeData::DayKey(c.today));
        DailyChallengeData data;
        // Every day from three before the boundary up to yesterday starts open, so a 0 afterwards
        // can come from the update alone.
        for (eng::DateTime d = c.lastUntouched.AddDays(-3); d < c.today; d = d.AddDays(1))
            data.GetDCDayData(d).Unlocked = 1;
        m_Clock.Set(c.today.AddHours(9));
        data.UpdateUnlockStatus();
        EXPECT_EQ(data.GetDCDayData(c.today).Unlocked, 1);
        EXPECT_EQ(data.GetDCDayData(c.today.AddDays(-1)).Unlocked, 0);
        EXPECT_EQ(data.GetDCDayData(c.firstLocked).Unlocked, 0);
        EXPECT_EQ(data.GetDCDayData(c.lastUntouched).Unlocked, 1);
    }
    DailyChallengeData fresh;
    Today(2024, 3, 10);
    fresh.UpdateUnlockStatus();
    // Read with at() and count(), since GetDCDayData would itself create the entries being looked
    // for.
    EXPECT_EQ(fresh.monthsData.at("20242").daysData.size(), 29u); // every missing day was created
    EXPECT_EQ(fresh.monthsData.at("202312").daysData.size(), 31u);
    EXPECT_EQ(fresh.monthsData.count("202311"), 0u);
}

// The trophy gift waiting for the calendar is kept in the save: a process ended on the win
// screen still pays it. Older saves without the field have none waiting.
TEST(DailyChallengeRecord, PendingGiftSurvivesTheSaveAndAbsentMeansNone) {
    DailyChallengeData won;
    won.PendingGift = 2;
    nlohmann::json saved = won;
    EXPECT_EQ(saved.at("PendingGift"), 2);
    EXPECT_EQ(saved.get<DailyChallengeData>().PendingGift, 2);
    EXPECT_EQ(nlohmann::json::parse(R"({"Bronze":1})").get<DailyChallengeData>().PendingGift, 0);
    // 9 lies above the field's range, and clamping brings it down to the top value, 3.
    DailyChallengeData odd = nlohmann::json::parse(R"({"PendingGift":9})").get<DailyChallengeData>();
    odd.ClampToRanges();
    EXPECT_EQ(odd.PendingGift, 3);
}

TEST_F(DailyChallengeClock, OldFlatDayTableMovesIntoTheCurrentMonth) {
    Today(2024, 5, 20);
    DailyChallengeData data = nlohmann::json::parse(R"({"Bronze":2,"daysData":{"05/01/2024":{"Passed":1}}})")
                                  .get<DailyChallengeData>();
    // The flat table goes under the clock's month, here "20245", with its day keys unchanged.
    data.CheckDaysData();
    EXPECT_TRUE(data.daysData.empty());
    EXPECT_EQ(data.monthsData.at("20245").daysData.at("05/01/2024").Passed, 1);
    EXPECT_EQ(data.Bronze, 2);

    data.InitTodayData();
    ASSERT_NE(data.TodayData, nullptr);
    // Compares addresses: TodayData must point at the entry in the month table, not at a copy, so
    // that changes made through it are part of the saved record.
    EXPECT_EQ(data.TodayData, &data.GetDCDayData(eng::DateTime(2024, 5, 20)));
}

} // namespace
