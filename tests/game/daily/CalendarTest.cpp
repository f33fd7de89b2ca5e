// The daily challenge's calendar played through touches on a headless phone: the month grid and
// its sizes, the cells a finger can reach, the selection walk, the three months back, the hint
// line, the win marking and its trophies, the reward page after a win (crown, bar, gift), a gift
// left waiting by a process that ended, and a calendar left open over midnight.
#include "game/Data/ShopData.h"
#include "game/DailyChallenge/TrophiesCtrl.h"
#include "game/UI/LocalizedText.h"
#include "game/UI/UIForms/DailyChallengeEndScreenUIForm.h"
#include "tests/game/daily/DailyWorld.h"

namespace {

using eng::DateTime;

bool Has(const std::vector<std::string>& events, const std::string& event) {
    return std::find(events.begin(), events.end(), event) != events.end();
}

TEST(CalendarRules, GridsNeedSixRowsOnlyWhenTheMonthReachesPastCell35) {
    struct Case {
        int year, month, offset;
        bool six;
    };
    const Case cases[] = {
        {2025, 3, 6, true},   // 31 days from a Saturday: 37 cells
        {2015, 2, 0, false},  // 28 days from a Sunday: exactly four rows, shown at the five-row size
        {2024, 6, 6, true},   // 30 days from a Saturday: 36 cells
        {2024, 9, 0, false},  // 30 days from a Sunday
        {2025, 8, 5, true},   // 31 days from a Friday: 36 cells
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month));
        EXPECT_EQ(CalendarCtrl::Offset(c.year, c.month), c.offset);
        EXPECT_EQ(CalendarCtrl::NeedsSixRows(c.year, c.month), c.six);
    }
}

// Safe-area heights from a 9:16 phone with insets (under 1920) to 21:9: the rows never overlap
// and never leave the grid, and at 1920 and above the grid keeps its own sizes.
TEST(CalendarRules, GridSizesKeepRowsApartAndInsideTheGrid) {
    for (float h : {1500.0f, 1800.0f, 1880.0f, 1920.0f, 2400.0f, 2520.0f})
        for (bool six : {false, true}) {
            SCOPED_TRACE(std::to_string(h) + (six ? " six rows" : " five rows"));
            const int rows = six ? 6 : 5;
            const CalendarCtrl::Size s = CalendarCtrl::SizeFor(h, six, 952);
            const float k = (h / 1920 - 1) * 2 + 1;
            EXPECT_NEAR(s.height, k * (six ? 690 : 580), 0.01f);
            EXPECT_GE(s.rowSpacing, 20.0f);
            EXPECT_GT(s.cell, 40.0f);
            EXPECT_LE(rows * s.cell + (rows - 1) * s.rowSpacing, s.height + 0.01f);
            EXPECT_LE(7 * s.cell + 6 * CalendarCtrl::ColumnSpacing, 952.0f);
            if (h >= 1920) {
                EXPECT_NEAR(s.rowSpacing, (k - 1) * (six ? 690 : 580) / (rows - 1) + 20, 2.5f);
            }
        }
}

TEST(CalendarScreen, OnlyShownDaysUpToTodayTakeTouchesAndTodayOpens) {
    DailyWorld w(DateTime(2025, 3, 12, 10, 0));
    DailyChallengeCalendarUIForm* calendar = w.OpenCalendar();
    ASSERT_NE(calendar, nullptr);
    ASSERT_TRUE(calendar->IsShow());
    CalendarCtrl* grid = w.Grid();
    ASSERT_EQ(grid->calendarDays.size(), 40u);
    int visible = 0;
    for (const auto& cell : grid->calendarDays) {
        const DateTime d = cell->DateTime;
        SCOPED_TRACE(DailyChallengeData::DayKey(d));
        const bool inMonth = d.Month() == 3;
        EXPECT_EQ(cell->Visible(), inMonth);
        EXPECT_EQ(cell->Touchable(), inMonth && d.Day() <= 12);
        if (inMonth) {
            ++visible;
            const eng::Color c = cell->Text->GetColor();
            EXPECT_EQ(c.r, d.Day() > 12 ? 0.5f : 1.0f);
        }
    }
    EXPECT_EQ(visible, 31);
    EXPECT_EQ(grid->calendarDays.front()->DateTime, DateTime(2025, 2, 23)) << "the Sunday before a Saturday's day 1";
    EXPECT_EQ(w.Daily().GetDCDayData(DateTime(2025, 3, 12)).Unlocked, 1);
    ASSERT_NE(grid->SelectedDay(), nullptr);
    EXPECT_EQ(grid->SelectedDay()->Day, 12) << "nothing won: today is the latest unfinished day";
    EXPECT_EQ(calendar->Cg_Start->Alpha, 1.0f);
    EXPECT_EQ(calendar->Cg_Unlock->Alpha, 0.0f);

    // A touch on an earlier, locked day selects it and offers the unlock.
    w.World->Touch(w.Cell(3)->Btn.Get());
    EXPECT_EQ(grid->SelectedDay()->Day, 3);
    EXPECT_EQ(w.Daily().DayOfYear, DateTime(2025, 3, 3).DayOfYear());
    EXPECT_EQ(calendar->Cg_Unlock->Alpha, 1.0f);
    EXPECT_TRUE(calendar->Cg_Unlock->BlocksRaycasts);
    EXPECT_FALSE(calendar->Cg_Start->BlocksRaycasts);
    // A future day does not react.
    w.World->Touch(w.Cell(20)->Btn.Get());
    EXPECT_EQ(grid->SelectedDay()->Day, 3);

    // Unlock without an advertisement: the toast, and the button stays.
    w.World->Touch(calendar->Btn_Unlock.Get());
    ASSERT_EQ(w.World->Toasts.size(), 1u);
    EXPECT_EQ(calendar->Cg_Unlock->Alpha, 1.0f);
    // With one: the day opens and its level starts.
    w.World->Ads->RewardLoaded = true;
    w.World->Touch(calendar->Btn_Unlock.Get(), 0.5f);
    EXPECT_EQ(w.Daily().GetDCDayData(DateTime(2025, 3, 3)).Unlocked, 1);
    EXPECT_EQ(w.World->Ads->Placements.back(), RewardADType::DailyChallengeCalendarUnlock);
    EXPECT_EQ(w.World->Game->Mode, GameMode::DailyChallenge);
    EXPECT_FALSE(calendar->IsShow());
}

TEST(CalendarScreen, EveryDayWonSelectsDayOneAndHidesBothButtonsWithTheFinishHint) {
    DailyWorld w(DateTime(2025, 1, 10, 9, 0));
    w.SavedWins(DateTime(2025, 1, 1), 10);
    DailyChallengeCalendarUIForm* calendar = w.OpenCalendar();
    EXPECT_EQ(w.Grid()->SelectedDay()->Day, 1);
    EXPECT_FALSE(calendar->Cg_Start->BlocksRaycasts);
    EXPECT_FALSE(calendar->Cg_Unlock->BlocksRaycasts);
    EXPECT_EQ(calendar->hintText->Key, "DCHint_finish");

    DailyChallengeData& daily = w.Daily();
    daily.GetDCDayData(DateTime(2025, 1, 4)).Passed = 0;
    EXPECT_EQ(DailyChallengeCalendarUIForm::HintKey(daily, DateTime(2025, 1, 10)), "DCHint_continue");
    EXPECT_EQ(DailyChallengeCalendarUIForm::HintKey(daily, DateTime(2025, 1, 11)), "") << "today not won";
}

// In January the calendar reaches back to October of the year before, and forward again.
TEST(CalendarScreen, ArrowsWalkThreeMonthsBackAcrossTheYearAndForwardAgain) {
    DailyWorld w(DateTime(2025, 1, 10, 9, 0));
    DailyChallengeCalendarUIForm* calendar = w.OpenCalendar();
    EXPECT_FALSE(calendar->Btn_NextMonth->Interactable());
    EXPECT_EQ(calendar->nextMonthButtonImage->GetSprite(), calendar->greyArrow.Get());
    const int months[] = {12, 11, 10};
    for (int m : months) {
        w.World->Touch(calendar->Btn_LastMonth.Get());
        EXPECT_EQ(w.Daily().Month, m);
        EXPECT_EQ(w.Daily().Year, 2024);
        EXPECT_EQ(w.Grid()->SelectedDay()->DateTime, DateTime(2024, m, eng::DateTime::DaysInMonth(2024, m)))
            << "an earlier month selects its last unfinished day";
    }
    EXPECT_FALSE(calendar->Btn_LastMonth->Interactable());
    EXPECT_EQ(calendar->lastMonthButtonImage->GetSprite(), calendar->greyArrow.Get());
    calendar->OnLastMonthClick();
    EXPECT_EQ(w.Daily().Month, 10) << "no fourth month back";
    for (int m : {11, 12, 1}) {
        w.World->Touch(calendar->Btn_NextMonth.Get());
        EXPECT_EQ(w.Daily().Month, m);
    }
    EXPECT_EQ(w.Daily().Year, 2025);
    EXPECT_FALSE(calendar->Btn_NextMonth->Interactable());
}

// A win marks the selected day once: the fifth and fifteenth wins and the last day of the month
// count their trophy and leave its gift waiting; a day already won counts nothing.
TEST(CalendarScreen, SelectDayPassCountsTrophiesOnceAndLeavesTheirGiftWaiting) {
    struct Case {
        DateTime today;
        int savedWins;
        int pending;
        int bronze, silver, golden;
    };
    const Case cases[] = {
        {DateTime(2025, 3, 5, 9, 0), 4, 1, 1, 0, 0},
        {DateTime(2025, 3, 15, 9, 0), 14, 2, 0, 1, 0},
        {DateTime(2025, 3, 28, 9, 0), 27, 0, 0, 0, 0},
        {DateTime(2025, 3, 30, 9, 0), 29, 0, 0, 0, 0},
        {DateTime(2025, 3, 31, 9, 0), 30, 3, 0, 0, 1},
        {DateTime(2026, 2, 28, 9, 0), 27, 3, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(DailyChallengeData::DayKey(c.today));
        DailyWorld w(c.today);
        w.SavedWins(c.today, c.savedWins);
        DailyChallengeCalendarUIForm* calendar = w.OpenCalendar();
        ASSERT_EQ(w.Grid()->SelectedDay()->DateTime, c.today.Date());
        calendar->SelectDayPass(true);
        DCMonthData& month = *w.Daily().ThisMonth;
        EXPECT_EQ(month.Wins, c.savedWins + 1);
        EXPECT_EQ(month.Crowns, c.savedWins + 1);
        EXPECT_EQ(w.Daily().PendingGift, c.pending);
        EXPECT_EQ(w.Daily().Bronze, c.bronze);
        EXPECT_EQ(w.Daily().Silver, c.silver);
        EXPECT_EQ(w.Daily().Golden, c.golden);
        EXPECT_EQ(w.Grid()->SelectedDay()->CrownCg->Alpha, 1.0f);
        calendar->SelectDayPass(true);
        EXPECT_EQ(month.Wins, c.savedWins + 1) << "a passed day counts nothing";
        EXPECT_EQ(month.Crowns, c.savedWins + 1);
    }
}

// The win screen's Next arms the calendar; February's gold sends the thirtieth-win event all
// the same, and a silver gift with no locked tube skin left pays five taps.
TEST(CalendarRewards, ArmingSendsTheMonthEventAndGiftsPayWhatIsLeft) {
    EXPECT_EQ(CalendarRewardCtrl::RewardFor(DailyChallengeGiftType::Bronze, true, true), DCEndScreenRewardEnum::AddPipesX2);
    EXPECT_EQ(CalendarRewardCtrl::RewardFor(DailyChallengeGiftType::Silver, true, true), DCEndScreenRewardEnum::NewSkin);
    EXPECT_EQ(CalendarRewardCtrl::RewardFor(DailyChallengeGiftType::Silver, false, true), DCEndScreenRewardEnum::TapX5);
    EXPECT_EQ(CalendarRewardCtrl::RewardFor(DailyChallengeGiftType::Gold, true, true), DCEndScreenRewardEnum::NewBackground);
    EXPECT_EQ(CalendarRewardCtrl::RewardFor(DailyChallengeGiftType::Gold, true, false), DCEndScreenRewardEnum::AddPipeX8);

    DailyWorld w(DateTime(2026, 2, 28, 9, 0));
    w.SavedWins(DateTime(2026, 2, 1), 27);
    DailyChallengeCalendarUIForm* calendar = w.OpenCalendar();
    calendar->SelectDayPass(true);
    calendar->SetRewardAnimTrigger({0, 0, 0});
    EXPECT_TRUE(Has(w.World->Analytics->Events, "OnDailyChallengeWin30 2"));
    EXPECT_TRUE(Has(w.World->Analytics->Events, "OnGetDailyTrophy gold"));
}

// Today won, the calendar closed, armed by the win screen's Next and shown again.
void WinAndReturn(DailyWorld& w, DailyChallengeCalendarUIForm* calendar) {
    calendar->SelectDayPass(true);
    w.World->UI()->CloseUntil<GameUIForm>();
    w.World->Engine->RunFor(0.5f);
    calendar->SetRewardAnimTrigger({0, 0, 0});
    w.World->UI()->ShowUI<DailyChallengeCalendarUIForm>();
    w.World->Engine->RunFrames(2);
}

// The reward page: without a gift it shuts by itself at 1.5 s; with one the close button is dead
// until the gift has landed, and the gift pays (the bronze: two extra tubes).
TEST(CalendarRewards, ThePageShutsAloneWithoutAGiftAndWaitsForTheGiftOtherwise) {
    {
        DailyWorld w(DateTime(2025, 3, 12, 9, 0));
        w.SavedWins(DateTime(2025, 3, 1), 2);
        DailyChallengeCalendarUIForm* calendar = w.OpenCalendar();
        WinAndReturn(w, calendar);
        CalendarRewardCtrl* page = calendar->calendarRewardCtrl.Get();
        EXPECT_TRUE(page->IsOpen());
        w.World->Engine->RunFor(1.3f);
        EXPECT_TRUE(page->IsOpen());
        w.World->Engine->RunFor(0.4f);
        EXPECT_FALSE(page->IsOpen()) << "no gift: the page closes at 1.5 s";
        EXPECT_EQ(calendar->progressBarCtrl->crownText->GetText(), "3/31");
    }
    DailyWorld w(DateTime(2025, 3, 12, 9, 0));
    w.SavedWins(DateTime(2025, 3, 1), 4);
    const int addPipe = w.World->User().AddPipe;
    DailyChallengeCalendarUIForm* calendar = w.OpenCalendar();
    WinAndReturn(w, calendar);
    CalendarRewardCtrl* page = calendar->calendarRewardCtrl.Get();
    EXPECT_EQ(w.World->User().AddPipe, addPipe + 2) << "building the gift flight pays it";
    EXPECT_EQ(w.Daily().PendingGift, 0);
    w.World->Engine->RunFor(2.4f);
    EXPECT_TRUE(page->rewardAddPipeX2->ActiveSelf());
    w.World->Touch(page->closeButton.Get(), 0.7f);
    EXPECT_TRUE(page->IsOpen()) << "the close button waits for the gift";
    w.World->Engine->RunFor(1.0f);
    EXPECT_TRUE(calendar->progressBarCtrl->bronze.giftOpen->GetSceneObject()->ActiveSelf());
    w.World->Touch(page->closeButton.Get(), 0.7f);
    EXPECT_FALSE(page->IsOpen());
    EXPECT_EQ(w.World->User().AddPipe, addPipe + 2) << "paid once";
}

// A process that ended on the win screen: the gift still waits in the saved record, and the
// next calendar pays it without a crown flight.
TEST(CalendarRewards, AGiftLeftWaitingIsPaidByTheNextCalendarAfterARestart) {
    DailyWorld w(DateTime(2025, 3, 12, 9, 0));
    DailyChallengeData saved = nlohmann::json::parse(R"({"Silver":1,"PendingGift":2})").get<DailyChallengeData>();
    w.Daily() = saved;
    for (auto& [id, skin] : w.World->Data->ShopData().pipeSkinDatas)
        skin.unlocked = true;
    const int tap = w.World->User().Tap;
    DailyChallengeCalendarUIForm* calendar = w.OpenCalendar();
    EXPECT_TRUE(calendar->calendarRewardCtrl->IsOpen());
    EXPECT_EQ(w.World->User().Tap, tap + 5) << "no locked skin left: five taps";
    EXPECT_EQ(w.Daily().PendingGift, 0);
    EXPECT_EQ(calendar->trophiesCtrl->Txt_S->GetText(), "1");
}

// Left open overnight, the calendar takes the new day when it shows again: the day is white,
// reachable, open and selected.
TEST(CalendarScreen, ANewDayIsTakenAtTheNextEntry) {
    DailyWorld w(DateTime(2025, 3, 12, 23, 50));
    w.SavedWins(DateTime(2025, 3, 1), 12);
    DailyChallengeCalendarUIForm* calendar = w.OpenCalendar();
    EXPECT_FALSE(w.Cell(13)->Touchable());
    w.World->UI()->CloseUntil<GameUIForm>();
    w.World->Engine->RunFor(0.5f);
    w.Clock.Set(DateTime(2025, 3, 13, 0, 5));
    w.Daily().Bronze = 4;
    w.World->UI()->ShowUI<DailyChallengeCalendarUIForm>();
    w.World->Engine->RunFor(0.4f);
    CalendarDay* day = w.Cell(13);
    EXPECT_TRUE(day->Touchable());
    EXPECT_EQ(day->Text->GetColor().r, 1.0f);
    EXPECT_EQ(w.Daily().GetDCDayData(DateTime(2025, 3, 13)).Unlocked, 1);
    EXPECT_EQ(w.Grid()->SelectedDay(), day);
    EXPECT_EQ(calendar->trophiesCtrl->Txt_B->GetText(), "4") << "the Trophies tab refreshes at every entry";
}

TEST(CalendarScreen, BackReturnsToTheNormalLevelOnlyFromADailyFlow) {
    DailyWorld w(DateTime(2025, 3, 12, 9, 0));
    DailyChallengeCalendarUIForm* calendar = w.OpenCalendar();
    const int starts = w.World->Game->Starts;
    w.World->Touch(calendar->Btn_Back.Get(), 0.5f);
    EXPECT_FALSE(calendar->IsShow());
    EXPECT_EQ(w.World->Game->Starts, starts) << "opened from the normal level it only closes";

    w.World->Game->Mode = GameMode::DailyChallenge;
    w.World->UI()->ShowUI<DailyChallengeCalendarUIForm>();
    w.World->Engine->RunFor(0.4f);
    calendar->OnESCClick();
    calendar->OnESCClick();
    w.World->Engine->RunFor(0.4f);
    EXPECT_EQ(w.World->Game->Mode, GameMode::Normal);
    EXPECT_EQ(w.World->Game->Starts, starts + 1) << "one press leaves once";
}

} // namespace
