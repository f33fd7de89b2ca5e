// The in-level screens' rules as tables: what each mode shows, the skip rule, the combo text,
// the answer caption, the back key, the gift bar, the button groups, the gift odds, Next's
// interstitial and follow-ups, the prop labels and refusals, and the purchase pop-up's edges.
#include "game/Data/SpecialLevelType.h"
#include "game/UI/AddPipeBtn.h"
#include "engine/core/Clock.h"
#include "game/Data/DailyRefreshData.h"
#include "game/RedDot/RedDotSystem.h"
#include "game/UI/ShowAnswerBtn.h"
#include "game/UI/TapBtn.h"
#include "game/UI/UIForms/PropsBuyUIForm.h"
#include "game/UI/UIForms/QuitConfirmUIForm.h"
#include "game/UI/UIForms/SpecialLevelHintUIForm.h"
#include "game/UI/UndoBtn.h"
#include "tests/game/screens/ScreenWorld.h"

namespace {

using UI::UIForms::PropsBuyUIForm;

float Alpha(const eng::Handle<eng::CanvasGroup>& g) { return g->Alpha; }
// Shown in full and open to touches, all three at once. A false answer says that at least one
// fails, so a group still fading in counts as off.
bool On(const eng::Handle<eng::CanvasGroup>& g) { return g->Alpha == 1.0f && g->BlocksRaycasts && g->Interactable; }
// Reads the object's own flag and ignores its parents, so a widget inside a hidden group can still
// count as active.
template <class T>
bool Active(const eng::Handle<T>& h) { return h->GetSceneObject()->ActiveSelf(); }

// The coin counter's two badges follow the badge rules: the plus sign's while free coins wait,
// the counter's while the player can afford a shop item; off the coin modes both hide.
TEST(GameScreenBadges, TheCoinBadgesFollowTheirRulesAndTheCoinModes) {
    ScreenWorld world({1080, 1920}, 12, [](UserData& u) { u.Coins = 5000; });
    // The test writes the save directly, which tells no badge about it. The notification on the
    // next line makes the coin badge work out its state again.
    world.Data->DailyRefreshData().lastGetCoinDate = eng::Clock::Now();
    V::RedDot::RedDotSystem::I().NotifyAll(RedDotType::ShopGetCoin);
    world.Engine->RunFrames(2);
    GameUIForm& f = *world.Form;
    // Counts the parents too, unlike Active above, so a badge inside a hidden coin counter reads
    // as hidden even if its own flag is on.
    auto shown = [](const eng::Handle<eng::Image>& dot) { return dot->GetSceneObject()->ActiveInHierarchy(); };
    EXPECT_FALSE(shown(f.coinRedDot1)) << "the free coins were just taken";
    EXPECT_TRUE(shown(f.coinRedDot2)) << "5000 coins buy a tube skin";

    world.Data->DailyRefreshData().lastGetCoinDate = eng::Clock::Now().AddSeconds(-1000);
    world.User().Coins = 0;
    // The date and the balance both changed, so the free coins and both kinds of shop item are
    // announced. Missing one could leave the second badge on its old answer from 5000 coins.
    for (RedDotType type : {RedDotType::ShopGetCoin, RedDotType::ShopPipe, RedDotType::ShopBackground})
        V::RedDot::RedDotSystem::I().NotifyAll(type);
    EXPECT_TRUE(shown(f.coinRedDot1)) << "free coins wait after 900 s";
    EXPECT_FALSE(shown(f.coinRedDot2)) << "nothing is affordable";

    // No notification follows the two mode changes. SetUICG alone has to hide the badge and bring
    // it back, with the free coins still waiting.
    f.SetUICG(GameMode::BonusLevel);
    EXPECT_FALSE(shown(f.coinRedDot1));
    f.SetUICG(GameMode::Normal);
    EXPECT_TRUE(shown(f.coinRedDot1)) << "back in a coin mode the badge shows again";
}

TEST(GameScreenLayout, EachModeShowsItsTextsButtonsAndBottomRow) {
    // The rows below fill these fields by position, so a new field needs a new column at the same
    // place in every row. The Normal row reads: level text; settings and daily buttons; extra tube
    // and restart; coin plus sign; spacing 90.
    struct Row {
        GameMode mode;
        bool level, dcTitle, moves, time, spTitle, test;
        bool setting, daily, back, spBack;
        bool answer, addPipe, restart;
        bool coins;
        float spacing;
    };
    const Row rows[] = {
        {GameMode::Normal, 1, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 1, 1, 1, 90},
        {GameMode::DailyChallenge, 0, 1, 1, 0, 0, 0, 0, 0, 1, 0, 1, 1, 1, 0, 45},
        {GameMode::DogLevel, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 1, 0, 90},
        {GameMode::SpecialLevel, 0, 0, 0, 0, 1, 0, 1, 0, 0, 1, 0, 1, 1, 1, 90},
        {GameMode::BonusLevel, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 120},
        {GameMode::TestLevel, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 1, 1, 0, 90},
        {GameMode::ChallengeLevel, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 1, 1, 0, 90},
    };
    // One screen goes through all the rows, so each SetUICG must also undo what the mode before it
    // showed. The bonus row, for one, must hide the special title and back button left by the row
    // above it.
    ScreenWorld world({1080, 1920}, 12);
    GameUIForm& f = *world.Form;
    for (const Row& r : rows) {
        SCOPED_TRACE(static_cast<int>(r.mode));
        // The game service's mode is set along with the argument, so parts that ask the service
        // and parts that use the argument agree.
        world.Game->Mode = r.mode;
        f.SetUICG(r.mode);
        EXPECT_EQ(Alpha(f.cg_LevelText), r.level ? 1.0f : 0.0f);
        EXPECT_EQ(Alpha(f.cg_DCTitle), r.dcTitle ? 1.0f : 0.0f);
        EXPECT_EQ(Alpha(f.cg_MoveText), r.moves ? 1.0f : 0.0f);
        EXPECT_EQ(Alpha(f.cg_TimeText), r.time ? 1.0f : 0.0f);
        EXPECT_EQ(Alpha(f.cg_SPTitle), r.spTitle ? 1.0f : 0.0f);
        EXPECT_EQ(Active(f.testLevelText), r.test);
        EXPECT_EQ(f.bonusLevelUI->ActiveSelf(), r.mode == GameMode::BonusLevel);
        EXPECT_EQ(On(f.cg_Setting), r.setting);
        EXPECT_EQ(On(f.cg_DailyChallenge), r.daily);
        EXPECT_EQ(On(f.cg_Back), r.back);
        EXPECT_EQ(Active(f.spBack), r.spBack);
        EXPECT_EQ(Active(f.specialLevel), r.mode == GameMode::Normal) << "the map shows above level 5";
        EXPECT_EQ(Active(f.ShowAnswerBtn), r.answer);
        // Undo and tap have no column because they stay in all seven modes, the bonus run
        // included.
        EXPECT_TRUE(Active(f.UndoBtn));
        EXPECT_TRUE(Active(f.TapBtn));
        EXPECT_EQ(Active(f.AddPipeBtn), r.addPipe);
        EXPECT_EQ(Active(f.RestartBtn), r.restart);
        EXPECT_EQ(f.coinAddIcon->GetSceneObject()->ActiveSelf(), r.coins);
        EXPECT_EQ(f.challengeUIArea->ActiveSelf(), r.mode == GameMode::ChallengeLevel);
        EXPECT_EQ(f.bottomBtns->Spacing(), r.spacing);
    }
    // Five is the last level without the map. SetUICG has to run again, since the change of level
    // by itself refreshes nothing here.
    world.User().Level = 5;
    world.Game->Mode = GameMode::Normal;
    f.SetUICG(GameMode::Normal);
    EXPECT_FALSE(Active(f.specialLevel)) << "no special map up to level 5";
}

TEST(GameScreenLayout, TheSkipButtonNeedsThreeRestartsAMinuteAndASkipLeft) {
    struct Row {
        GameMode mode;
        int skips, restarts;
        float seconds;
        bool shows;
    };
    // The first row passes all the conditions. The next three each miss one of them: 2 restarts
    // instead of 3, exactly 60 s where more is needed, and no skips left. The last passes on
    // numbers and fails on its mode.
    const Row rows[] = {
        {GameMode::Normal, 5, 3, 61, true},   {GameMode::Normal, 5, 2, 61, false}, {GameMode::Normal, 5, 3, 60, false},
        {GameMode::Normal, 0, 3, 61, false},  {GameMode::BonusLevel, 5, 9, 99, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << r.skips << " skips, " << r.restarts << " restarts, " << r.seconds << " s");
        ScreenWorld world({1080, 1920}, 12, [&](UserData& u) { u.levelSkip = r.skips; });
        world.Game->Mode = r.mode;
        world.Game->RestartCount = r.restarts;
        world.Game->StartSeconds = r.seconds;
        // Called by hand after the three values are set, as the button's state is worked out in
        // this call.
        world.Form->CheckAndSetSkipBtn();
        EXPECT_EQ(Active(world.Form->SkipLevel), r.shows);
        if (r.shows) {
            // The skip is paid for with a rewarded ad, so one must be ready before the touch. The
            // count then goes from 5 to 4.
            world.Ads->RewardLoaded = true;
            world.Engine->RunFor(0.6f);  // the button has popped in to its size
            world.Touch(world.Form->SkipLevel.Get(), 0.2f);
            EXPECT_EQ(world.User().levelSkip, r.skips - 1);
            EXPECT_FALSE(Active(world.Form->SkipLevel));
            EXPECT_TRUE(world.Game->Won) << "a skip wins the level";
        }
    }
}

TEST(GameScreenTexts, TheComboOf25ReadsX25AtSize84WithAPunchOfHalf) {
    struct Row {
        int n;
        int font;
        float punch;
    };
    // The punch's swing, measured as its peak; 25 swings 0.5 where 5 swings 0.3.
    float swing[2] = {0, 0};
    // Index into swing: the combo of 5 fills slot 0 and the combo of 25 slot 1, and the ratio at
    // the end relies on that order.
    int i = 0;
    for (Row r : {Row{5, 80, 0.3f}, Row{25, 84, 0.5f}}) {
        ScreenWorld world({1080, 1920}, 12, [&](UserData& u) { u.bonusLevelPipeFinishCount = r.n; });
        world.Form->UpdateBonusCountText();
        EXPECT_EQ(world.Form->bonusCountText->GetText(), "x" + std::to_string(r.n));
        EXPECT_EQ(world.Form->bonusCountText->FontSize, r.font);
        // The text rests at scale 1, so the highest scale seen over 20 frames, less 1, is how far
        // the punch swung.
        float peak = 0;
        for (int f = 0; f < 20; ++f) {
            world.Engine->RunFrames(1);
            peak = std::max(peak, world.Form->bonusCountRect->LocalScale().x);
        }
        swing[i++] = peak - 1.0f;
        world.Engine->RunFor(2.0f);
        EXPECT_EQ(world.Form->bonusCountText->GetColor().a, 0.0f) << "the combo fades away";
    }
    // A peak sampled frame by frame need not reach the punch's nominal strength, but both runs
    // fall short by a like share. The ratio is therefore compared, 0.5 / 0.3 or about 1.67, and
    // not the two swings.
    EXPECT_NEAR(swing[1] / swing[0], 0.5f / 0.3f, 0.05f);
}

TEST(GameScreenTexts, TheAnswerCaptionCyclesOneToThreeDotsEverySecond) {
    // No dots at second 0 only; from then on the count is (s - 1) % 3 + 1. Second 3 gives 3, and
    // second 4 gives 3 % 3 + 1 = 1, so the bare caption does not come back.
    const int dots[] = {0, 1, 2, 3, 1, 2, 3, 1};
    for (int s = 0; s < 8; ++s)
        EXPECT_EQ(GameUIForm::SolutionDots(s), dots[s]) << s << " s";
    ScreenWorld world({1080, 1920}, 12, [](UserData& u) { u.DCUnlocked = true; });
    world.Form->ShowAnswerPage();
    world.Engine->RunFrames(1);
    // Read within the first second, while there are no dots yet, so it can serve as the stem of
    // the captions checked below.
    std::string base = world.Form->SolutionText->GetText()->GetText();
    EXPECT_EQ(base, "Showing the solution");
    EXPECT_TRUE(On(world.Form->answerHintCg));
    EXPECT_FALSE(On(world.Form->bottomButtonsCg));
    world.Engine->RunFor(1.0f);
    EXPECT_EQ(world.Form->SolutionText->GetText()->GetText(), base + ".");
    // About 4 s in all since the page opened, which is one dot again by the table above.
    world.Engine->RunFor(3.0f);
    EXPECT_EQ(world.Form->SolutionText->GetText()->GetText(), base + ".") << "after three dots, one again";
    // Closing the page must leave this count alone: the form swaps its button groups back and does
    // not start the level itself.
    int starts = world.Game->Starts;
    world.Touch(world.Form->closeAnswer.Get());
    EXPECT_FALSE(On(world.Form->answerHintCg));
    EXPECT_TRUE(On(world.Form->bottomButtonsCg));
    EXPECT_EQ(world.Game->Starts, starts) << "the replay's end is the game service's";
}

TEST(GameScreenBackKey, NormalAsksToQuitOtherModesGoBackOrDoNothing) {
    ScreenWorld world({1080, 1920}, 12);
    world.Form->OnESCClick();
    world.Engine->RunFor(0.5f);
    auto* quit = world.UI()->GetUI<QuitConfirmUIForm>();
    ASSERT_NE(quit, nullptr);
    EXPECT_TRUE(quit->IsShow());
    // Closes the question, so that a quit form seen showing in the loop below could only come from
    // a back key pressed there.
    world.UI()->Back();
    world.Engine->RunFor(0.5f);
    // For these three modes the key neither starts a level nor brings up the question.
    for (GameMode mode : {GameMode::BonusLevel, GameMode::TestLevel, GameMode::ChallengeLevel}) {
        world.Game->Mode = mode;
        int starts = world.Game->Starts;
        world.Form->OnESCClick();
        world.Engine->RunFor(0.5f);
        EXPECT_EQ(world.Game->Starts, starts) << static_cast<int>(mode);
        EXPECT_FALSE(quit->IsShow());
    }
    world.Game->Mode = GameMode::DogLevel;
    int starts = world.Game->Starts;
    world.Form->OnESCClick();
    // One second has to cover the fade-out, the start of the normal level and the fade-in, as all
    // three are checked below.
    world.Engine->RunFor(1.0f);
    EXPECT_EQ(world.Game->Mode, GameMode::Normal) << "back from a pet level fades out, then starts the normal level";
    EXPECT_EQ(world.Game->Starts, starts + 1);
    EXPECT_NEAR(world.Form->cg_pipes->Alpha, 1.0f, 1e-4f) << "and fades it in";
}

TEST(GameScreenButtons, TheLockedDailyButtonShowsTheToastAndOpensNothing) {
    ScreenWorld world({1080, 1920}, 12, [](UserData& u) { u.DCUnlocked = false; });
    // The locked button still takes touches; it answers with the toast instead of opening a panel.
    world.Touch(world.Form->DailyChallenge.Get());
    ASSERT_FALSE(world.Toasts.empty());
    EXPECT_EQ(world.Toasts.back(), "Reach level 10 to unlock the Daily Challenge");
    EXPECT_EQ(world.UI()->CurrentAbstractUIPanel(), world.Form);
}

TEST(EndScreenRules, TheGiftBarStepsAndNeverPassesFull) {
    struct Row {
        float prev, step, next;
    };
    // Near the end the bar jumps: 0.84 + 0.11 stays at 0.95, but 0.85 + 0.11, which is 0.96,
    // already counts as full. 0.95 + 0.13 would be 1.08 and is held at 1.
    const Row rows[] = {{0.84f, 0.11f, 0.95f}, {0.84f, 0.16f, 1.0f}, {0.85f, 0.11f, 1.0f}, {0.95f, 0.13f, 1.0f}, {0.0f, 0.13f, 0.13f}};
    for (const Row& r : rows)
        EXPECT_FLOAT_EQ(EndScreenUIForm::NextGiftPercent(r.prev, r.step), r.next) << r.prev << " + " << r.step;
}

TEST(EndScreenRules, TheButtonGroupFollowsTheBarTheGiftsOpenedAndTheMoreCoinsCount) {
    struct Row {
        float gift;
        int collected, rewardCount, group;
    };
    // The full bar is looked at first. With no gift opened yet it gives group 4, and after one it
    // gives group 2, even with a count of 0. Below full the count decides: 0 or less gives group
    // 1, and 3 gives group 3.
    const Row rows[] = {{1.0f, 0, 3, 4}, {1.0f, 1, 0, 2}, {0.5f, 0, 0, 1}, {0.5f, 3, -1, 1}, {0.5f, 0, 3, 3}};
    for (const Row& r : rows)
        EXPECT_EQ(EndScreenUIForm::ChooseButtonCase(r.gift, r.collected, r.rewardCount), r.group);
}

TEST(EndScreenRules, TheGiftOnFixedRollsIsTapsTubesOrCoinsAndNeverASkin) {
    struct Row {
        float roll100, roll70;
        EndScreenRewardEnum reward;
    };
    // The first roll gives taps below 30, whatever the second one says. Otherwise the second gives
    // tubes below 30 and coins from 30 up; a roll of exactly 30 falls on the far side both times.
    // With even rolls that is 30 % taps, 70 % x 30/70 = 30 % tubes and 40 % coins.
    const Row rows[] = {{0, 0, EndScreenRewardEnum::TapX2}, {29.9f, 69, EndScreenRewardEnum::TapX2},
                        {30, 0, EndScreenRewardEnum::AddPipesX2}, {100, 29.9f, EndScreenRewardEnum::AddPipesX2},
                        {30, 30, EndScreenRewardEnum::Coins}, {100, 70, EndScreenRewardEnum::Coins}};
    for (const Row& r : rows)
        EXPECT_EQ(EndScreenUIForm::DrawReward(r.roll100, r.roll70), r.reward) << r.roll100 << ", " << r.roll70;
    // A fixed seed makes the 2000 draws the same on each run, so a failure can be repeated. The
    // ranges are those of the two rolls above.
    eng::Random random(3);
    for (int i = 0; i < 2000; ++i)
        EXPECT_NE(EndScreenUIForm::DrawReward(random.Range(0.0f, 100.0f), random.Range(0.0f, 70.0f)),
                  EndScreenRewardEnum::NewSkin);
}

// The end screen after a win, its entry sequence run to its end.
struct WonWorld : ScreenWorld {
    EndScreenUIForm* End = nullptr;
    // The save is prepared before the win, because the win moves the bar and the counts that the
    // end screen then reads. Ads are set up after construction, so they affect the touches and not
    // the entry.
    explicit WonWorld(std::function<void(UserData&)> setUp) : ScreenWorld({1080, 1920}, 12, std::move(setUp)) {
        Game->LevelWin();
        Engine->RunFor(3.5f);
        End = UI()->GetUI<EndScreenUIForm>();
    }
};

TEST(EndScreenFlow, TheFirstFullBarOffersOnlyTheFreeGiftThenClaim) {
    WonWorld world([](UserData& u) {
        // From 0.9 the win's step fills the bar, and with no gift collected that is group 4 in the
        // table of button groups.
        u.GiftPercent = 0.9f;
        u.giftCollectCount = 0;
    });
    ASSERT_NE(world.End, nullptr);
    EXPECT_TRUE(On(world.End->Case_4));
    EXPECT_FALSE(On(world.End->Case_1) || On(world.End->Case_2) || On(world.End->Case_3)) << "no Next before the gift";
    world.Touch(world.End->Case_4_Collect.Get(), 1.5f);
    EXPECT_EQ(world.User().giftCollectCount, 1);
    // Either group may follow, since the count that chooses between them is not set in this test.
    EXPECT_TRUE(On(world.End->Case_3) || On(world.End->Case_1));
    EXPECT_EQ(world.End->Case_3_text->Key, "claim");
    EXPECT_NE(world.End->reward, EndScreenRewardEnum::NoRewards);
    EXPECT_EQ(world.Ads->Placements.size(), 0u) << "the first gift is free";
}

TEST(EndScreenFlow, MoreCoinsPays850AndNextSetsTheCountToThreeOrFour) {
    WonWorld world([](UserData& u) {
        // A count of 0 with a bar far from full leads to group 1, the offer of more coins.
        u.rewardLevelCount = 0;
        u.GiftPercent = 0;
        u.Coins = 10;
    });
    ASSERT_TRUE(On(world.End->Case_1));
    world.Ads->RewardLoaded = true;
    // Read after the win, so coins the win itself paid are not mistaken for the offer's 850.
    int before = world.User().Coins;
    world.Touch(world.End->Case_1_Collect.Get(), 0.5f);
    EXPECT_EQ(world.User().Coins, before + 850);
    EXPECT_EQ(world.Ads->Placements.back(), RewardADType::NormalLevelEndGetMoreCoin);
    EXPECT_TRUE(On(world.End->Case_3));
    EXPECT_EQ(world.End->Case_3_text->Key, "claim");
    world.Touch(world.End->Case_3_Claim.Get(), 0.5f);
    // The new count is drawn at random from two values, so the test accepts both.
    EXPECT_TRUE(world.User().rewardLevelCount == 3 || world.User().rewardLevelCount == 4);
}

TEST(EndScreenFlow, NoRewardedAdShowsTheToastAndPaysNothing) {
    WonWorld world([](UserData& u) { u.rewardLevelCount = 0; });
    int before = world.User().Coins;
    // Nothing here marks a rewarded ad as loaded, so the touch takes the refusal path.
    world.Touch(world.End->Case_1_Collect.Get(), 0.5f);
    EXPECT_EQ(world.User().Coins, before);
    ASSERT_FALSE(world.Toasts.empty());
    EXPECT_EQ(world.Toasts.back(), "No video available right now. Please try again later.");
}

TEST(EndScreenFlow, NextAsksForAnInterstitialFromLevelSevenOn) {
    // The rule looks at the level about to start: a win on 5 leads to 6 and asks for nothing, a
    // win on 6 leads to 7 and asks.
    for (int won : {5, 6}) {
        WonWorld world([won](UserData& u) { u.Level = won; });
        world.Touch(world.End->Case_3_Claim.Get(), 0.5f);
        bool asked = std::count(world.Ads->Calls.begin(), world.Ads->Calls.end(), "ShowInterstitialAd") > 0;
        EXPECT_EQ(asked, won + 1 >= 7) << "after winning level " << won;
    }
}

TEST(EndScreenFlow, NextAnnouncesASpecialLevelOrStartsABonusRun) {
    struct Row {
        int special, bonus;
        int bonusAfter;
        bool bonusRun;
    };
    // A special count of 10 divides by five, so the announcement opens and the bonus count drops
    // from 3 to 2. With 11 there is none: a bonus count of 0 starts the run and is set to 5, while
    // a count of 1 stays at 1 and the level is an ordinary one.
    const Row rows[] = {{10, 3, 2, false}, {11, 0, 5, true}, {11, 1, 1, false}};
    for (const Row& r : rows) {
        WonWorld world([&](UserData& u) {
            u.specialLevelCountDown = r.special;
            u.bonusLevelCountDown = r.bonus;
        });
        world.Touch(world.End->Case_3_Claim.Get(), 0.5f);
        EXPECT_EQ(world.User().bonusLevelCountDown, r.bonusAfter) << r.special << "/" << r.bonus;
        EXPECT_EQ(world.Game->Mode == GameMode::BonusLevel, r.bonusRun);
        auto* hint = world.UI()->GetUI<SpecialLevelHintUIForm>();
        // The form is null in a world where it was never opened, so the pointer is tested before
        // IsShow.
        EXPECT_EQ(hint && hint->IsShow(), r.special % 5 == 0) << "the announcement opens over the next level";
    }
}

TEST(PropButtons, RefusalsComeBeforeTheStock) {
    // Undo with none left in a bonus run: nothing at all.
    {
        ScreenWorld world({1080, 1920}, 12, [](UserData& u) { u.Undo = 0; });
        world.Game->Mode = GameMode::BonusLevel;
        // There has to be a move to take back, or the touch would do nothing for want of one and
        // the refusal would go untested.
        world.Game->Moves.emplace_back(0, 1, 1, false);
        world.Touch(world.Form->UndoBtn.Get(), 0.5f);
        EXPECT_EQ(world.Game->MoveStackCount(), 1);
        // Each block has a world of its own, so a null form means that the pop-up never opened at
        // all, not that it was closed again.
        EXPECT_EQ(world.UI()->GetUI<PropsBuyUIForm>(), nullptr);
    }
    // The extra tube at its limit: the toast, before the empty stock opens the pop-up.
    {
        ScreenWorld world({1080, 1920}, 12, [](UserData& u) { u.AddPipe = 0; });
        world.Game->AddCount = world.Board()->pipeMaxVolume;
        world.Touch(world.Form->AddPipeBtn.Get(), 0.5f);
        ASSERT_FALSE(world.Toasts.empty());
        EXPECT_EQ(world.Toasts.back(), "This tube can't get any bigger");
        EXPECT_EQ(world.UI()->GetUI<PropsBuyUIForm>(), nullptr);
    }
    // The tap in a tap level: the plain refusal.
    {
        ScreenWorld world({1080, 1920}, 12);
        world.Game->Mode = GameMode::SpecialLevel;
        world.Board()->specialLevelType = SpecialLevelType::TapLevel;
        int tap = world.User().Tap;
        world.Touch(world.Form->TapBtn.Get());
        ASSERT_FALSE(world.Toasts.empty());
        EXPECT_EQ(world.Toasts.back(), "水龙头不可用");
        // The refused tap is not taken from the stock.
        EXPECT_EQ(world.User().Tap, tap);
    }
}

// Fault mended: cancelling the tap cleared the used-props flag even when another prop had been
// used, so the level could still earn the no-props reward.
TEST(PropButtons, CancellingTheTapPutsTheUsedFlagBackAsItWas) {
    for (bool usedBefore : {false, true}) {
        ScreenWorld world({1080, 1920}, 12);
        // The state before the tap. The first touch opens the tap and raises the flag, the second
        // cancels it. The flag must then return to this value and not simply to false, so a prop
        // used earlier still counts.
        world.Game->ToolUsed = usedBefore;
        int tap = world.User().Tap;
        world.Touch(world.Form->TapBtn.Get());
        EXPECT_TRUE(world.Game->IsToolUsed());
        world.Touch(world.Form->TapBtn.Get());
        EXPECT_EQ(world.Game->IsToolUsed(), usedBefore);
        EXPECT_EQ(world.User().Tap, tap);
    }
}

TEST(PropButtons, APaidAnswerReplaysWithoutAnotherAdvertisement) {
    ScreenWorld world({1080, 1920}, 12);
    world.Game->Mode = GameMode::DailyChallenge;
    // The answer button is active in the daily challenge alone among the modes, so the screen is
    // switched to it before the button can be touched.
    world.Form->SetUICG(GameMode::DailyChallenge);
    world.Engine->RunFrames(2);
    world.Ads->RewardLoaded = true;
    world.Touch(world.Form->ShowAnswerBtn.Get(), 0.2f);
    EXPECT_TRUE(world.Game->UnlockedHint());
    EXPECT_EQ(world.Ads->Placements.size(), 1u);
    // Brings the bottom buttons back; while the answer page is up they are off and the second
    // touch would not reach the button.
    world.Form->CloseAnswerHint();
    world.Touch(world.Form->ShowAnswerBtn.Get(), 0.2f);
    // Still the one ad from the first touch: the unlocked hint is remembered, and the page opens
    // from that.
    EXPECT_EQ(world.Ads->Placements.size(), 1u);
    EXPECT_TRUE(On(world.Form->answerHintCg));
}

TEST(PropButtons, LabelsShowTheStockADOrTheTapState) {
    ScreenWorld world({1080, 1920}, 12, [](UserData& u) {
        u.Undo = 0;
        u.AddPipe = 3;
        u.Tap = 0;
    });
    GameUIForm& f = *world.Form;
    f.UpdateAllToolButtons();
    EXPECT_EQ(f.UndoBtn->txt->GetText(), "AD");
    EXPECT_EQ(f.AddPipeBtn->txt->GetText(), "3");
    EXPECT_EQ(f.TapBtn->txt->GetText(), "AD");
    // The size goes with the text: 28 for AD, 40 for the endless sign and 60 for the dash. Each
    // refresh must set both, or a label keeps the size of its previous state.
    EXPECT_EQ(f.TapBtn->txt->FontSize, 28);
    world.Game->Mode = GameMode::BonusLevel;
    f.UpdateAllToolButtons();
    f.ShowAnswerBtn->UpdateBtn();
    EXPECT_EQ(f.UndoBtn->txt->GetText(), "0") << "a bonus run shows the count, even 0";
    EXPECT_EQ(f.TapBtn->txt->GetText(), "∞");
    EXPECT_EQ(f.TapBtn->txt->FontSize, 40);
    EXPECT_EQ(f.ShowAnswerBtn->cgBox->Alpha, 0.0f);
    world.Game->Mode = GameMode::Normal;
    // The stock is still 0, which read AD above. An open tap comes before the stock, so the label
    // turns to the dash.
    world.Board()->SetTapShow(true);
    f.UpdateTapBtn();
    EXPECT_EQ(f.TapBtn->txt->GetText(), "-");
    EXPECT_EQ(f.TapBtn->txt->FontSize, 60);
}

TEST(PropsBuy, AnAdvertisementPurchaseTakesNoCoinsAndClosingChangesNothing) {
    ScreenWorld world({1080, 1920}, 12, [](UserData& u) {
        // With no taps left, touching the button opens the purchase pop-up instead of the tap; 500
        // coins are too few for its price.
        u.Tap = 0;
        u.Coins = 500;
    });
    world.Touch(world.Form->TapBtn.Get(), 0.5f);
    auto* buy = world.UI()->GetUI<PropsBuyUIForm>();
    ASSERT_NE(buy, nullptr);
    world.Touch(buy->buyButton.Get(), 0.2f);
    EXPECT_EQ(world.Toasts.back(), "Not enough coins");
    EXPECT_TRUE(buy->IsShow());
    world.Touch(buy->closeButton.Get(), 0.5f);
    EXPECT_FALSE(buy->IsShow());
    EXPECT_EQ(world.User().Tap, 0);
    EXPECT_EQ(world.User().Coins, 500);

    world.Ads->RewardLoaded = true;
    // Showing the pop-up again brings back the same form, so the pointer taken above is still the
    // one on screen.
    world.Touch(world.Form->TapBtn.Get(), 0.5f);
    world.Touch(buy->adButton.Get(), 0.5f);
    // The ad adds two taps to the empty stock, and the 500 coins stay as they were.
    EXPECT_EQ(world.User().Tap, 2);
    EXPECT_EQ(world.User().Coins, 500);
    EXPECT_EQ(world.Ads->Placements.back(), RewardADType::GetTapItem);
    EXPECT_FALSE(buy->IsShow());
    // A type outside the enum must throw rather than return some amount, so a wrong value cannot
    // quietly change a stock.
    EXPECT_THROW(PropsBuyUIForm::StockAdded(static_cast<PropsBuyUIType>(9)), std::out_of_range);
}

} // namespace
