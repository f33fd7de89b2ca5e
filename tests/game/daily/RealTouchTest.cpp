// The daily challenge in the game as its binary starts it, played by touches alone on 10 January
// with four December days won: the start-up's new day locks an earlier December day opened by an
// advertisement, the daily button opens the calendar, the arrow goes back to December, Unlock
// plays a rewarded advertisement of the simulated library, the level is played by its stored
// solution, the win screen pays its coins, Next flies the crown and (the fifth win of December)
// the bronze gift pays two extra tubes, the page is closed and Back returns to the normal level.
#include <cstdlib>
#include <fstream>

#include "engine/core/Clock.h"
#include "engine/core/ManualClock.h"
#include "engine/storage/SaveFileStore.h"
#include "game/Data/DailyChallengeData.h"
#include "game/Service/IADService.h"
#include "game/DailyChallenge/CalendarCtrl.h"
#include "game/DailyChallenge/CalendarDay.h"
#include "game/DailyChallenge/CalendarRewardCtrl.h"
#include "game/UI/UIForms/ADShowUIForm.h"
#include "game/UI/UIForms/DailyChallengeCalendarUIForm.h"
#include "game/UI/UIForms/DailyChallengeEndScreenUIForm.h"
#include "game/UI/UIForms/DailyChallengeLoseUIForm.h"
#include "game/UI/UIForms/DailyChallengeReviveUIForm.h"
#include "game/GamePlay/Pipe.h"
#include "tests/support/RealGame.h"

namespace {

using realgame::RealGame;

// Writes the simulated library's behaviour for these runs: rewarded ads at once, no
// interstitials, a short watch.
struct QuickAds {
    vw::test::TempDir folder;
    QuickAds() {
        const auto behaviour = folder / "ads.json";
        std::ofstream(behaviour) << R"({"interstitial": {"fill": 0.0}, "rewarded": {"fill": 1.0, "loadDelayMs": 0},
            "banner": {"fill": 0.0}, "watchSeconds": 0.05, "configUpdateDelayMs": 0, "mediationDelayMs": 0})";
        setenv("VW_AD_BEHAVIOUR", behaviour.c_str(), 1);
    }
    ~QuickAds() { unsetenv("VW_AD_BEHAVIOUR"); }
};

TEST(DailyRealTouch, ADecemberDayUnlockedWonAndItsBronzeGiftPaidThenBackToTheNormalLevel) {
    eng::ManualClock clock;
    clock.Set(eng::DateTime(2025, 1, 10, 10, 0));
    eng::Clock::Set(&clock);
    QuickAds ads;
    {
        nlohmann::json user = {{"Level", 12}, {"Coins", 100}, {"DCUnlocked", true}, {"AddPipe", 1},
                               {"specialLevelCountDown", 1}, {"bonusLevelCountDown", 5}};
        // Four December wins, and 20 December opened by an advertisement on a day before.
        DailyChallengeData daily;
        for (int d = 1; d <= 4; ++d) {
            DCDayData& day = daily.GetDCDayData(eng::DateTime(2024, 12, d));
            day.Passed = day.Crown = day.Unlocked = 1;
        }
        daily.GetDCDayData(eng::DateTime(2024, 12, 20)).Unlocked = 1;
        DCMonthData& december = daily.GetMonthData(eng::DateTime(2024, 12, 1));
        december.Wins = december.Crowns = 4;
        RealGame game({1080, 1920}, user);
        eng::SaveFileStore saves(game.Folder / "saves");
        ASSERT_TRUE(saves.Save("DailyChallengeData.es3", "DailyChallengeData", nlohmann::json(daily)));
        ASSERT_TRUE(saves.Save("DailyRefreshData.es3", "DailyRefreshData",
                               nlohmann::json{{"lastRefreshDayOfYear", 9}, {"lastRefreshYear", 2025}}));
        ASSERT_TRUE(game.StartAndAgree());
        DailyChallengeData& record = game.Data()->DailyChallengeData();
        EXPECT_EQ(record.GetDCDayData(eng::DateTime(2024, 12, 20)).Unlocked, 0) << "the new day locked it again";

        game.Touch(game.Form()->DailyChallenge.Get(), 0.5f);
        auto* calendar = game.UI()->GetUI<DailyChallengeCalendarUIForm>();
        ASSERT_NE(calendar, nullptr);
        ASSERT_TRUE(calendar->IsShow());
        EXPECT_EQ(record.Month, 1);
        game.Touch(calendar->Btn_LastMonth.Get(), 0.3f);
        EXPECT_EQ(record.Month, 12);
        CalendarDay* day20 = nullptr;
        for (const auto& cell : calendar->calendarCtrl->calendarDays)
            if (cell->Visible() && cell->Day == 20)
                day20 = cell.Get();
        ASSERT_NE(day20, nullptr);
        game.Touch(day20->Btn.Get(), 0.3f);
        EXPECT_EQ(record.Day, 20);
        ASSERT_TRUE(calendar->Cg_Unlock->BlocksRaycasts) << "a locked day offers the unlock";

        ASSERT_TRUE(game.RunUntilReal([&] { return FindMainService<IADService>()->IsRewardLoaded(); }));
        game.Touch(calendar->Btn_Unlock.Get(), 0.0f);
        // The advertisement over the game: watched to its end, then closed by its button.
        ASSERT_TRUE(game.RunUntilReal([] { return ADShowUIForm::Showing() != nullptr; }));
        ASSERT_TRUE(game.RunUntilReal([] {
            ADShowUIForm* ad = ADShowUIForm::Showing();
            return ad && ad->Watched() && ad->CanInteract() && UIManagerExtension::LockCount() == 0;
        }));
        game.Engine->RunFor(0.3f);
        game.Touch(ADShowUIForm::Showing()->btnClose.Get(), 0.0f);
        // The reward reaches the game from the library's thread a little after the close.
        ASSERT_TRUE(game.RunUntilReal([&] { return game.Game()->GameMode() == GameMode::DailyChallenge; }))
            << "the advertisement was watched and the day's level started";
        EXPECT_EQ(record.GetDCDayData(eng::DateTime(2024, 12, 20)).Unlocked, 1);
        ASSERT_TRUE(game.Settle());

        const std::vector<int> path = game.Data()->LevelData().hintPath;
        ASSERT_GE(path.size(), 2u);
        for (size_t m = 0; m + 1 < path.size(); m += 2) {
            ASSERT_TRUE(game.Settle()) << "move " << m / 2;
            game.TapPipe(path[m] - 1);
            game.TapPipe(path[m + 1] - 1);
        }
        ASSERT_TRUE(game.Engine->RunUntil(
            [&] {
                auto* win = game.UI()->GetUI<DailyChallengeEndScreenUIForm>();
                return win && win->IsShow();
            },
            900));
        auto* win = game.UI()->GetUI<DailyChallengeEndScreenUIForm>();
        EXPECT_EQ(game.User().Coins, 100 + win->coinsToAdd) << "the coins land when the screen opens";
        EXPECT_EQ(record.GetMonthData(eng::DateTime(2024, 12, 1)).Wins, 5);
        EXPECT_EQ(record.PendingGift, 1);
        game.Engine->RunFor(3.2f);
        EXPECT_EQ(std::stoi(win->CoinBar_Text->GetText()), 100 + win->coinsToAdd);
        EXPECT_TRUE(game.Shot("daily_real_win_1080x1920"));

        game.Touch(win->Btn_Next.Get(), 0.0f);
        ASSERT_TRUE(calendar->IsShow());
        game.Engine->RunFor(1.6f + 1.0f);
        EXPECT_TRUE(game.Shot("daily_real_gift_1080x1920"));
        EXPECT_EQ(game.User().AddPipe, 3) << "the bronze gift paid two extra tubes";
        EXPECT_EQ(record.PendingGift, 0);
        game.Engine->RunFor(1.2f);
        CalendarRewardCtrl* page = calendar->calendarRewardCtrl.Get();
        game.Touch(page->closeButton.Get(), 0.8f);
        EXPECT_FALSE(page->IsOpen());
        ASSERT_TRUE(game.ToastsGone()) << "the trophy's achievement toast has gone from over the back button";
        game.Touch(calendar->Btn_Back.Get(), 0.8f);
        EXPECT_FALSE(calendar->IsShow());
        EXPECT_EQ(game.Game()->GameMode(), GameMode::Normal);
        EXPECT_EQ(game.UI()->CurrentAbstractUIPanel(), game.Form());
    }
    eng::Clock::Set(nullptr);
}

// Today's level played without winning until the moves run out: the revive offer, No, the lose
// screen (its loss reported with the reason "move"), and Try again starting the day afresh.
TEST(DailyRealTouch, OutOfMovesReviveNoLoseAndTryAgain) {
    eng::ManualClock clock;
    clock.Set(eng::DateTime(2025, 1, 10, 10, 0));
    eng::Clock::Set(&clock);
    QuickAds ads;
    {
        RealGame game({1080, 1920}, {{"Level", 12}, {"DCUnlocked", true}, {"specialLevelCountDown", 1}, {"bonusLevelCountDown", 5}});
        ASSERT_TRUE(game.StartAndAgree());
        game.Touch(game.Form()->DailyChallenge.Get(), 0.5f);
        auto* calendar = game.UI()->GetUI<DailyChallengeCalendarUIForm>();
        ASSERT_NE(calendar, nullptr);
        ASSERT_TRUE(game.RunUntilReal([&] { return FindMainService<IADService>()->IsRewardLoaded(); }));
        game.Touch(calendar->Btn_Start.Get(), 0.5f);
        ASSERT_EQ(game.Game()->GameMode(), GameMode::DailyChallenge);
        ASSERT_TRUE(game.Settle());

        // Pours that win nothing: a top run into an empty tube, then back and forth between the
        // two empty tubes until no move is left.
        std::vector<int> empty, full;
        for (int i = 0; i < game.Board()->PipeCount(); ++i)
            (game.Board()->PipeAt(i)->TopWater() ? full : empty).push_back(i);
        ASSERT_GE(empty.size(), 2u);
        ASSERT_FALSE(full.empty());
        game.TapPipe(full[0]);
        game.TapPipe(empty[0]);
        int from = empty[0], to = empty[1];
        for (int guard = 0; guard < 40 && game.Game()->MoveLeft() > 0; ++guard) {
            ASSERT_TRUE(game.Settle());
            game.TapPipe(from);
            game.TapPipe(to);
            std::swap(from, to);
        }
        auto* revive = game.UI()->GetUI<DailyChallengeReviveUIForm>();
        ASSERT_TRUE(game.Engine->RunUntil([&] {
            revive = game.UI()->GetUI<DailyChallengeReviveUIForm>();
            return revive && revive->IsShow() && UIManagerExtension::LockCount() == 0;
        }, 600)) << "out of moves with a video ready: the revive offer";
        EXPECT_TRUE(game.Shot("daily_real_revive_1080x1920"));
        game.Touch(revive->Btn_No.Get(), 0.6f);
        auto* lose = game.UI()->GetUI<DailyChallengeLoseUIForm>();
        ASSERT_NE(lose, nullptr);
        ASSERT_TRUE(lose->IsShow());
        EXPECT_FALSE(revive->IsShow());
        std::ifstream events(game.Folder / "data" / "analytics" / "events.jsonl");
        std::string line, lost;
        while (std::getline(events, line))
            if (line.find("Daily_End") != std::string::npos && line.find("lose") != std::string::npos)
                lost = line;
        EXPECT_NE(lost.find("move"), std::string::npos) << lost;
        game.Touch(lose->Btn_Restart.Get(), 0.8f);
        EXPECT_FALSE(lose->IsShow());
        EXPECT_EQ(game.Game()->GameMode(), GameMode::DailyChallenge);
        EXPECT_EQ(game.Game()->MoveLeft(), game.Game()->MaxMove()) << "the day afresh";
        EXPECT_EQ(game.UI()->CurrentAbstractUIPanel(), game.Form());
    }
    eng::Clock::Set(nullptr);
}

} // namespace
