// The daily challenge's win, revive and lose screens on a headless phone: the month's trophy
// progress per win, the coins paid when the win screen opens, one action per press, the
// less-ads group's missing interstitials, three more moves for a revive, and the loss event.
#include "game/Experiment/LessAdExperiment.h"
#include "game/Handler/FireworkHandler.h"
#include "game/Service/IExperimentService.h"
#include "game/UI/UIForms/DailyChallengeEndScreenUIForm.h"
#include "game/UI/UIForms/DailyChallengeLoseUIForm.h"
#include "game/UI/UIForms/DailyChallengeReviveUIForm.h"
#include "tests/game/daily/DailyWorld.h"

namespace {

using eng::DateTime;
using Form = DailyChallengeEndScreenUIForm;

// Matches whole strings, so an event with another date or reason is not counted: "OnDailyRevive No
// 3/12" never matches "OnDailyRevive Yes 3/12".
long Count(const std::vector<std::string>& calls, const std::string& call) {
    return std::count(calls.begin(), calls.end(), call);
}

// Looks the service up at the moment of the call and changes nothing when none is found, so tests
// call it after their fixture has started the world.
void GroupA(bool on) {
    if (auto* experiments = FindMainService<IExperimentService>())
        experiments->ChangeGroup<LessAdExperiment>(on ? ExperimentGroup::A : ExperimentGroup::S);
}

TEST(DailyWinRules, TheTrophyBlockShowsTheWinsBeforeAndAfterInWholePercents) {
    struct Case {
        int w;
        int trophy, before, after;
    };
    // In a 30-day month the trophies fall at 5, 15 and 30 wins, and each percentage covers only
    // the stretch to the next one. Win 12 is the seventh of silver's ten, so it goes from 6/10 to
    // 7/10. Win 16 is the first of gold's fifteen: 1/15 is 6.67, shown as 6, because the fraction
    // is dropped rather than rounded.
    const Case cases[] = {
        {1, 0, 0, 20}, {5, 0, 80, 100}, {6, 1, 0, 10}, {12, 1, 60, 70}, {16, 2, 0, 6}, {30, 2, 93, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w);
        const Form::TrophyProgress p = Form::ProgressFor(c.w, 30);
        EXPECT_EQ(p.trophy, c.trophy);
        EXPECT_EQ(p.beforePercent, c.before);
        EXPECT_EQ(p.afterPercent, c.after);
        EXPECT_EQ(Form::WholePercent(p.after), c.after) << "the count lands on the whole percent";
    }
    EXPECT_EQ(Form::ProgressFor(6, 30).halo.r, 1.0f) << "the silver trophy's halo is white";
    // 0.7f is stored slightly below 0.7, so cutting off the exact product with 100 would give 69.
    EXPECT_EQ(Form::WholePercent(0.7f), 70);
}

// Days 1 to savedWins are won and today is the day after, so the screen opens on win savedWins +
// 1. The day is passed before the form is shown; with 4 saved wins that makes it the fifth, bronze
// win. savedWins must stay below 31 for the date to exist in March.
struct WinFixture {
    DailyWorld w;
    DailyChallengeCalendarUIForm* calendar = nullptr;
    explicit WinFixture(int savedWins) : w(DateTime(2025, 3, savedWins + 1, 9, 0)) {
        w.SavedWins(DateTime(2025, 3, 1), savedWins);
        calendar = w.OpenCalendar();
        w.World->Touch(calendar->Btn_Start.Get(), 0.5f);
        calendar->SelectDayPass(true);
        w.World->UI()->ShowUI<Form>();
        w.World->Engine->RunFrames(1);
    }
    Form* Win() { return w.World->UI()->GetUI<Form>(); }
};

TEST(DailyWinScreen, CoinsArePaidAtOpenCountedAt18AndNextLeadsToTheCalendarOnce) {
    WinFixture f(4);
    Form* win = f.Win();
    ASSERT_NE(win, nullptr);
    // The coins are already in the balance by now, so the old balance is found by taking them off
    // again.
    const int before = f.w.World->User().Coins - win->coinsToAdd;
    EXPECT_GE(win->coinsToAdd, 35);
    EXPECT_LE(win->coinsToAdd, 40);
    EXPECT_EQ(std::stoi(win->CoinBar_Text->GetText()), before) << "the counter still shows the old balance";
    win->OnESCClick();
    // Stops while the counter is still running; the further 1.5 seconds below let it reach the new
    // balance.
    f.w.World->Engine->RunFor(1.9f);
    EXPECT_TRUE(win->IsShow()) << "the back key leaves the screen open";
    EXPECT_LT(std::stoi(win->CoinBar_Text->GetText()), before + win->coinsToAdd);
    f.w.World->Engine->RunFor(1.5f);
    EXPECT_EQ(std::stoi(win->CoinBar_Text->GetText()), before + win->coinsToAdd);
    EXPECT_EQ(win->Percentage->GetText(), "100%");
    EXPECT_EQ(f.w.Achievements->Count(AchieveRequestType::getBronzeTrophy), 1);
    EXPECT_NEAR(win->Btn_Next->GetTransform()->LocalScale().x, 1.0f, 0.01f);
    f.w.World->Touch(win->Btn_Next.Get());
    // Calls the handler directly after the touch, so the second press arrives whatever the input
    // layer would do with another touch.
    win->OnNextClick();
    f.w.World->Engine->RunFrames(2);
    EXPECT_EQ(Count(f.w.World->Ads->Calls, "ShowInterstitialAd"), 1) << "one press, one interstitial";
    EXPECT_TRUE(f.calendar->IsShow());
    EXPECT_FALSE(FireworkHandler::I().IsPlaying());
}

TEST(DailyWinScreen, TheLessAdsGroupANeverAsksForAnInterstitial) {
    WinFixture f(2);
    // The group changes after the win screen has opened, so the result depends on the group being
    // read when Next is pressed.
    GroupA(true);
    f.w.World->Engine->RunFor(3.0f);
    f.w.World->Touch(f.Win()->Btn_Next.Get());
    EXPECT_EQ(Count(f.w.World->Ads->Calls, "ShowInterstitialAd"), 0);
    EXPECT_TRUE(f.calendar->IsShow());
    GroupA(false);
}

// Today is 12 March, which gives the "3/12" in the expected events, and the day's level is already
// started before a test opens its screen.
struct LoseFixture {
    DailyWorld w{DateTime(2025, 3, 12, 9, 0)};
    LoseFixture() {
        DailyChallengeCalendarUIForm* calendar = w.OpenCalendar();
        w.World->Touch(calendar->Btn_Start.Get(), 0.5f);
    }
    template <class T>
    T* Open() {
        w.World->UI()->ShowUI<T>();
        w.World->Engine->RunFor(0.4f);
        return w.World->UI()->GetUI<T>();
    }
};

TEST(DailyReviveScreen, NoLeadsToTheLoseScreenOnceAtOnceOrEightFramesAfterAnInterstitial) {
    struct Case {
        bool groupA, interstitialShows;
        int frames;
    };
    // Group A asks for no interstitial and goes on at once. Outside it one is requested: if it
    // does not show, the lose screen still comes at once, and if it does, eight frames later.
    for (const Case c : {Case{true, true, 0}, Case{false, false, 0}, Case{false, true, 8}}) {
        SCOPED_TRACE(std::to_string(c.groupA) + std::to_string(c.interstitialShows));
        LoseFixture f;
        GroupA(c.groupA);
        f.w.World->Ads->InterstitialShows = c.interstitialShows;
        auto* revive = f.Open<DailyChallengeReviveUIForm>();
        ASSERT_NE(revive, nullptr);
        revive->OnESCClick();
        EXPECT_TRUE(revive->IsShow());
        revive->OnNoClick();
        revive->OnNoClick();
        auto* lose = f.w.World->UI()->GetUI<DailyChallengeLoseUIForm>();
        // With no frame run since the press, the lose screen must already be open in the
        // zero-frame cases and still be absent or hidden in the other.
        EXPECT_EQ(lose != nullptr && lose->IsShow(), c.frames == 0);
        f.w.World->Engine->RunFrames(c.frames + 1);
        lose = f.w.World->UI()->GetUI<DailyChallengeLoseUIForm>();
        ASSERT_NE(lose, nullptr);
        EXPECT_TRUE(lose->IsShow());
        f.w.World->Engine->RunFor(0.4f);
        EXPECT_FALSE(revive->IsShow());
        EXPECT_EQ(Count(f.w.World->Analytics->Events, "OnDailyRevive No 3/12"), 1) << "a second No does nothing";
        // Counts requests, not showings, so the case whose interstitial fails to show also expects
        // 1.
        EXPECT_EQ(Count(f.w.World->Ads->Calls, "ShowInterstitialAd"), c.groupA ? 0 : 1);
        GroupA(false);
    }
}

TEST(DailyReviveScreen, YesWithoutAVideoToastsAndStaysWithOneItRevivesOnce) {
    LoseFixture f;
    auto* revive = f.Open<DailyChallengeReviveUIForm>();
    EXPECT_EQ(revive->Subtitle->args, std::vector<std::string>{"+3"});
    revive->OnYesClick();
    EXPECT_EQ(f.w.World->Toasts.size(), 1u);
    EXPECT_TRUE(revive->IsShow());
    // Until here no rewarded video was ready, so the first Yes only raised the toast. Of the two
    // presses that follow, one may show a video.
    f.w.World->Ads->RewardLoaded = true;
    revive->OnYesClick();
    revive->OnYesClick();
    f.w.World->Engine->RunFor(0.4f);
    EXPECT_FALSE(revive->IsShow());
    EXPECT_EQ(Count(f.w.World->Ads->Calls, "ShowRewardAd"), 1);
    EXPECT_EQ(Count(f.w.World->Ads->Calls, "ResetADFree"), 1);
    EXPECT_EQ(Count(f.w.World->Analytics->Events, "OnDailyRevive Yes 3/12"), 1);
}

TEST(DailyLoseScreen, EntryReportsTheLossAndOneButtonActs) {
    LoseFixture f;
    auto* lose = f.Open<DailyChallengeLoseUIForm>();
    // The reason is the game service's (the screens' stand-in loses on time).
    EXPECT_EQ(Count(f.w.World->Analytics->Events, "OnDailyEnd 3/12 lose time 0"), 1);
    lose->OnESCClick();
    EXPECT_TRUE(lose->IsShow());
    // The fixture has already started the level, so the restart is measured against this count
    // instead of zero.
    const int starts = f.w.World->Game->Starts;
    lose->OnRestartClick();
    lose->OnBackClick();
    f.w.World->Engine->RunFor(0.4f);
    EXPECT_EQ(f.w.World->Game->Starts, starts + 1) << "Restart starts the level again";
    auto* calendar = f.w.Calendar();
    EXPECT_FALSE(calendar->IsShow()) << "a second button does nothing";
}

} // namespace
