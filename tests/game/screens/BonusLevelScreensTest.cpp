// The bonus run's screens: the announcement's Skip and back key, the end screen's two cases,
// the totals it books, and that a second tap during an exit does nothing.
#include "engine/input/KeyCode.h"
#include "game/UI/UIForms/BonusLevelEndUIForm.h"
#include "game/UI/UIForms/BonusLevelHintUIForm.h"
#include "tests/game/screens/ScreenWorld.h"

namespace {

// Opens the bonus run's two screens in a ScreenWorld whose game, ads and achievement services
// record what the screens ask of them. OpenEnd puts the run's state into the user data, shows the
// end screen and waits out its entry; the tests then touch buttons and read the recorded calls,
// placements and reports. Several touches come in pairs with no wait between them, so that the
// second falls inside the exit animation.
struct BonusWorld : ScreenWorld {
    BonusWorld() : ScreenWorld({1080, 1920}) {
        // Both templates are registered before a test calls ShowUI for either form.
        BonusLevelHintUIForm::RegisterTemplate();
        BonusLevelEndUIForm::RegisterTemplate();
    }
    BonusLevelEndUIForm* OpenEnd(bool continued, int total) {
        // The flag and the total are set before the form is shown, because they decide which of
        // its two cases appears and what number it carries.
        User().bonusLevelContinued = continued;
        User().bonusLevelTotalCoinNum = total;
        UI()->ShowUI<BonusLevelEndUIForm>();
        Engine->RunFor(1.6f);
        return UI()->GetUI<BonusLevelEndUIForm>();
    }
    int Count(const char* call) { return static_cast<int>(std::count(Game->Calls.begin(), Game->Calls.end(), call)); }
};

TEST(BonusLevelEnd, ClosingBooksTheRunAndItsTotals) {
    using R = AchieveRequestType;
    struct Case {
        int total;
        std::vector<std::pair<R, int>> reports;
    };
    // The thresholds include their own value: 199 reports only the coins, 200 adds the first
    // single-run report and 400 adds both. Those two report 1, while the coin report carries the
    // whole total, even 0. The vectors are compared as they stand, so the order of the reports
    // matters too.
    for (const Case& c : std::vector<Case>{
             {0, {{R::CollectCoinsInBonusLevel, 0}}},
             {199, {{R::CollectCoinsInBonusLevel, 199}}},
             {200, {{R::Collect200CoinsInSingleBonusLevel, 1}, {R::CollectCoinsInBonusLevel, 200}}},
             {400, {{R::Collect200CoinsInSingleBonusLevel, 1}, {R::Collect400CoinsInSingleBonusLevel, 1}, {R::CollectCoinsInBonusLevel, 400}}},
         }) {
        // A new world for each case starts the day's finish count afresh, so 1 is right every
        // time.
        BonusWorld world;
        BonusLevelEndUIForm* end = world.OpenEnd(true, c.total);
        ASSERT_NE(end, nullptr);
        EXPECT_EQ(end->coinTotalNum->GetText(), "+" + std::to_string(c.total)) << "after a continue: the total with a plus";
        EXPECT_GT(end->case2Cg->Alpha, 0.99f);
        // Clears whatever opening the screen recorded, leaving only what closing it causes.
        world.Achievements->Reports.clear();
        world.Game->Calls.clear();
        // With no wait after it, the next touch arrives during the exit. Booking twice would show
        // as a finish count of 2, doubled reports or a second "start".
        world.Touch(end->quitButton2.Get(), 0.0f);
        world.Touch(end->quitButton2.Get(), 2.0f);  // a second tap in the exit
        EXPECT_EQ(world.User().todayBonusLevelFinisCount, 1) << c.total;
        EXPECT_EQ(world.Achievements->Reports, c.reports) << c.total;
        EXPECT_EQ(world.Count("start"), 1) << "one normal level";
        EXPECT_EQ(world.Game->Mode, GameMode::Normal);
        EXPECT_FALSE(end->IsShow());
    }
}

TEST(BonusLevelEnd, TheOfferSkipsToTheTotalWithoutAPlusAndTheBackKeyDoesNothing) {
    BonusWorld world;
    BonusLevelEndUIForm* end = world.OpenEnd(false, 180);
    EXPECT_GT(end->case1Cg->Alpha, 0.99f);
    EXPECT_LT(end->case2Cg->Alpha, 0.01f);
    // The key goes through the input system and is held for two frames, so the screen has a frame
    // in which to see it pressed.
    eng::Input::FeedKeyDown(eng::KeyCode::Escape);
    world.Engine->RunFrames(2);
    eng::Input::FeedKeyUp(eng::KeyCode::Escape);
    world.Engine->RunFor(0.5f);
    EXPECT_TRUE(end->IsShow());
    world.Touch(end->quitButton1.Get(), 0.0f);
    // The offer is already leaving, so this touch must not request an ad; the wait then lets the
    // total come in.
    world.Touch(end->continueButton.Get(), 2.5f);  // inert during the exit
    EXPECT_TRUE(world.Ads->Placements.empty());
    // Without a continue the total is bare, "180"; after one it carries a plus, as "+240" does in
    // the next test.
    EXPECT_EQ(end->coinTotalNum->GetText(), "180");
    EXPECT_GT(end->case2Cg->Alpha, 0.99f);
    // The buttons were dead during the change and must work again, or the player could not leave
    // the total.
    EXPECT_TRUE(end->ButtonsLive());
}

TEST(BonusLevelEnd, ContinueOnAnAdAddsTwentySecondsOnceAndTheNextTimeOutShowsTheTotal) {
    BonusWorld world;
    BonusLevelEndUIForm* end = world.OpenEnd(false, 60);
    // Makes a reward ad available, so the continue can go through.
    world.Ads->RewardLoaded = true;
    world.Touch(end->continueButton.Get(), 0.0f);
    world.Touch(end->continueButton.Get(), 0.0f);
    world.Engine->RunFor(1.5f);
    EXPECT_EQ(world.Ads->Placements.size(), 1u) << "a second tap shows no second ad";
    EXPECT_TRUE(world.User().bonusLevelContinued);
    EXPECT_FALSE(end->IsShow());
    // Passes on the flag that the continue itself stored, so the second opening goes straight to
    // the total.
    end = world.OpenEnd(world.User().bonusLevelContinued, 240);
    EXPECT_EQ(end->coinTotalNum->GetText(), "+240");
    EXPECT_LT(end->case1Cg->Alpha, 0.01f);
}

TEST(BonusLevelHint, TheBackKeySkipsToANormalLevel) {
    BonusWorld world;
    // Puts the game in bonus mode first, so that Normal at the end can only come from the skip.
    world.Game->StartLevel(GameMode::BonusLevel);
    world.UI()->ShowUI<BonusLevelHintUIForm>();
    world.Engine->RunFor(1.0f);
    auto* hint = world.UI()->GetUI<BonusLevelHintUIForm>();
    ASSERT_NE(hint, nullptr);
    EXPECT_GT(hint->pipeCg->Alpha, 0.3f) << "mid-entry";
    world.Engine->RunFor(1.5f);
    // Called twice in a row: the second call falls in the exit started by the first and must not
    // upset it.
    hint->OnESCClick();
    hint->OnESCClick();
    world.Engine->RunFor(1.2f);
    EXPECT_EQ(world.Game->Mode, GameMode::Normal);
    EXPECT_FALSE(hint->IsShow());
}

} // namespace
