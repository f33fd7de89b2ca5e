// The special and challenge win screens: the gift table, the bar's targets and the bottom cases
// on fixed rolls; what a first clear, a replay and a level past the last pay and mark, and when
// the coins are the player's; the extra reward and the gift, each taken once; where Next leads.
#include "game/Data/ShopData.h"
#include "tests/game/special/SpecialWorld.h"

namespace {

using B = SpecialLevelEndButtonsType;

struct EndWorld : SpecialWorld {
    // The level has to be set before the screen opens. The default time is long enough for the
    // bottom case to be settled; a shorter one catches the screen in the middle of its count.
    SpecialLevelEndUIForm* Win(int level, float seconds = 3.4f) {
        User().specialLevel = level;
        return Open<SpecialLevelEndUIForm>(seconds);
    }
};

} // namespace

TEST(SpecialEndRules, TheGiftTableRunsTwelveGiftsThenAlternatesTwoProps) {
    using K = SpecialGiftRewardEnum;
    // The number is an index for backgrounds and pipe skins, and an amount for coins and props.
    // Counts 0 to 11 are the fixed gifts; 12 gives AddPipe and 13 gives Tap.
    const std::pair<K, int> table[] = {{K::Background, 0}, {K::PipeSkin, 0}, {K::Coin, 1000}, {K::Background, 1}, {K::PipeSkin, 1},
                                       {K::AddPipe, 3},    {K::Background, 2}, {K::PipeSkin, 2}, {K::Tap, 3},       {K::Background, 3},
                                       {K::PipeSkin, 3},   {K::AddPipe, 3},  {K::AddPipe, 3},  {K::Tap, 3}};
    for (int count = 0; count < 14; ++count) {
        // Starts at a value that appears nowhere in the table, so a call that failed to write it
        // would show.
        int number = -1;
        EXPECT_EQ(SpecialLevelEndUIForm::RewardFor(count, number), table[count].first) << count;
        EXPECT_EQ(number, table[count].second) << count;
    }
}

TEST(SpecialEndRules, TheBarFillsInSixFirstClearsThenSeven) {
    // The rolls are the two ends and the middle of the range. They move a partly filled bar, but a
    // full one is exactly 1, which the bottom case depends on.
    for (float roll : {-0.03f, 0.0f, 0.03f}) {
        const float first = SpecialLevelEndUIForm::GiftTarget(1, 0, roll);
        EXPECT_GE(first, 0.14f - 1e-6f);
        EXPECT_LE(first, 0.20f + 1e-6f);
        EXPECT_LT(SpecialLevelEndUIForm::GiftTarget(5, 0, roll), 1.0f);
        EXPECT_EQ(SpecialLevelEndUIForm::GiftTarget(6, 0, roll), 1.0f);
        EXPECT_LT(SpecialLevelEndUIForm::GiftTarget(6, 1, roll), 1.0f) << "after a gift, six are not enough";
        EXPECT_EQ(SpecialLevelEndUIForm::GiftTarget(7, 1, roll), 1.0f);
    }
}

TEST(SpecialEndRules, TheBottomCaseOnFixedRolls) {
    struct Case {
        float target;
        int gifts, roll, guaranteedBefore;
        B shown;
        int guaranteedAfter;
    };
    // With one gift taken and the bar not full, roll 19 offers the reward and 20 does not. Each
    // miss adds one to the guaranteed count, and at 5 even roll 99 gives the reward and resets the
    // count to 0. A full bar ignores the roll: Collect for the first gift, NextAndCollect later,
    // with the count still going up.
    for (const Case& c : {Case{0.5f, 1, 19, 0, B::NextAndReward, 0}, Case{0.5f, 1, 20, 0, B::Next, 1},
                          Case{0.5f, 1, 99, 4, B::Next, 5}, Case{0.5f, 1, 99, 5, B::NextAndReward, 0},
                          Case{1.0f, 0, 5, 2, B::Collect, 3}, Case{1.0f, 2, 5, 5, B::NextAndCollect, 6}}) {
        // ChooseCase changes this argument, so it gets a copy and the table row stays as written.
        int guaranteed = c.guaranteedBefore;
        EXPECT_EQ(SpecialLevelEndUIForm::ChooseCase(c.target, c.gifts, c.roll, guaranteed), c.shown) << c.roll;
        EXPECT_EQ(guaranteed, c.guaranteedAfter) << c.roll;
    }
}

TEST(SpecialEnd, AFirstClearPaysFortyToFiftyWithItsFinishedMarkAndAReplayPaysAHundred) {
    EndWorld world;
    const int before = world.User().Coins;
    SpecialLevelEndUIForm* end = world.Win(3, 0.5f);
    ASSERT_NE(end, nullptr);
    // Mid-count the coins are already the player's, with the level's mark; the counter has not
    // counted them in yet.
    const int paid = world.User().Coins - before;
    EXPECT_GE(paid, 40);
    EXPECT_LE(paid, 50);
    EXPECT_EQ(end->levelEndCoinNum, paid);
    // Levels count from 1 and the list from 0, so level 3 is entry 2.
    EXPECT_TRUE(world.Special().specialLevelProgresses[2].isFinished);
    EXPECT_EQ(end->rightTopCoinNumText->GetText(), std::to_string(before));
    EXPECT_EQ(world.User().specialGiftActualProgress, 1);
    world.Engine->RunFor(3.0f);
    EXPECT_EQ(end->rightTopCoinNumText->GetText(), std::to_string(world.User().Coins));
    EXPECT_GE(world.User().specialGiftPercentage, 0.14f);
    EXPECT_LE(world.User().specialGiftPercentage, 0.20f);
    world.Close();

    const float bar = world.User().specialGiftPercentage;
    const int again = world.User().Coins;
    // Level 3 is now marked finished, so it pays a flat 100 and moves neither the gift progress
    // nor the bar.
    end = world.Win(3);
    EXPECT_EQ(world.User().Coins - again, 100) << "a replay";
    EXPECT_EQ(world.User().specialGiftActualProgress, 1);
    EXPECT_FLOAT_EQ(world.User().specialGiftPercentage, bar);
}

TEST(SpecialEnd, ALevelPastTheLastIsNeverLookedUpAndAlwaysAFirstClear) {
    EndWorld world;
    for (int round = 0; round < 2; ++round) {
        const int before = world.User().Coins;
        // There are 1400 records, so level 1450 has none to mark. The second round is therefore a
        // first clear again, and the progress goes from 1 to 2.
        world.Win(1450);
        const int paid = world.User().Coins - before;
        EXPECT_GE(paid, 40);
        EXPECT_LE(paid, 50);
        EXPECT_EQ(world.User().specialGiftActualProgress, round + 1);
        world.Close();
    }
    EXPECT_EQ(world.Special().specialLevelProgresses.size(), 1400u);
}

TEST(SpecialEnd, TheExtraRewardGivesTwoTubesOnceAndNoAdLeavesTheCase) {
    EndWorld world;
    world.User().specialGiftRewardCount = 1;
    // Five misses in a row force the reward case, so the test does not depend on the random roll.
    world.User().specialEndAdRewardGuaranteed = 5;
    SpecialLevelEndUIForm* end = world.Win(4);
    ASSERT_EQ(end->BottomCase(), B::NextAndReward);
    // No ad is loaded yet, so the tap only brings up a toast and the offer stays.
    world.Touch(end->bottomCase2RewardButton.Get(), 0.3f);
    EXPECT_EQ(world.Toasts.size(), 1u);
    EXPECT_EQ(end->BottomCase(), B::NextAndReward);

    world.Ads->RewardLoaded = true;
    const int tubes = world.User().AddPipe;
    // The second touch follows with no time between, so it lands while the first is still being
    // handled. One ad placement and two tubes show that it had no effect.
    world.Touch(end->bottomCase2RewardButton.Get(), 0.0f);
    world.Touch(end->bottomCase2RewardButton.Get(), 1.5f);
    EXPECT_EQ(world.Ads->Placements, std::vector<RewardADType>{RewardADType::SpecialLevelEndGetItem});
    EXPECT_EQ(world.User().AddPipe, tubes + 2);
    EXPECT_EQ(end->BottomCase(), B::Next);
    EXPECT_TRUE(end->bottomCase1NextButton->IsInteractable());
    // Calls the reward step directly, past the button, to show that the step itself refuses a
    // second payout.
    end->CollectFreeGift();
    EXPECT_EQ(world.User().AddPipe, tubes + 2) << "once per showing";
}

TEST(SpecialEnd, TheFirstFullBarGivesBackgroundZeroFreeOnceAndNextStartsTheNormalLevel) {
    EndWorld world;
    // Five clears plus this one make six, which fills the bar for the first gift.
    world.User().specialGiftActualProgress = 5;
    SpecialLevelEndUIForm* end = world.Win(6);
    ASSERT_EQ(end->BottomCase(), B::Collect);
    EXPECT_FALSE(end->giftClose->ActiveSelf());
    EXPECT_TRUE(end->giftOpen->ActiveSelf());
    world.Touch(end->bottomCase4CollectButton.Get(), 0.0f);
    // A second request straight after the tap; the gift count below goes up by one, not two.
    end->ShowGiftCollectAnim();
    world.Engine->RunFor(2.0f);
    EXPECT_TRUE(world.Data->ShopData().spBackgroundDatas.at(0).unlocked);
    EXPECT_EQ(world.User().specialGiftRewardCount, 1) << "one gift for two presses";
    EXPECT_EQ(world.User().specialGiftActualProgress, 0);
    EXPECT_EQ(world.User().specialGiftPercentage, 0.0f);
    EXPECT_TRUE(world.User().showSpBackgroundGuide);
    EXPECT_TRUE(world.Ads->Placements.empty()) << "the first gift is free";
    ASSERT_EQ(end->BottomCase(), B::Next);

    // The first pass uses the screen that is still open; the second wins another level to get a
    // fresh one. Both start the normal level, but only Choose also shows the progress map.
    for (SpecialLevelStatus status : {SpecialLevelStatus::Normal, SpecialLevelStatus::Choose}) {
        SCOPED_TRACE(static_cast<int>(status));
        if (status == SpecialLevelStatus::Choose)
            end = world.Win(7);
        world.Game->SpLevelStatus() = status;
        // Set back on each pass, so the change to Normal below is really made by Next.
        world.Game->Mode = GameMode::SpecialLevel;
        const int starts = world.Game->Starts;
        world.Touch(end->bottomCase1NextButton.Get(), 0.0f);
        // Pressing Next twice must start the level once, hence starts + 1.
        end->OnNextClick();
        world.Engine->RunFor(0.8f);
        EXPECT_EQ(world.Game->Starts, starts + 1);
        EXPECT_EQ(world.Game->Mode, GameMode::Normal);
        auto* map = world.UI()->GetUI<SpecialLevelProgressUIForm>();
        EXPECT_EQ(map && map->IsShow(), status == SpecialLevelStatus::Choose);
    }
}

TEST(SpecialEnd, ALaterFullBarAsksForAnAdAndGivesTheNextGiftOfTheTable) {
    EndWorld world;
    // After a gift the bar needs seven clears: six here plus this win. Two gifts already given
    // make this count 2 in the table, which is 1000 coins.
    world.User().specialGiftRewardCount = 2;
    world.User().specialGiftActualProgress = 6;
    world.Ads->RewardLoaded = true;
    const int coins = world.User().Coins;
    SpecialLevelEndUIForm* end = world.Win(8);
    ASSERT_EQ(end->BottomCase(), B::NextAndCollect);
    world.Touch(end->bottomCase3CollectButton.Get(), 2.0f);
    EXPECT_EQ(world.Ads->Placements, std::vector<RewardADType>{RewardADType::SpecialLevelEndGetGift});
    EXPECT_EQ(world.User().Coins - coins, end->levelEndCoinNum + 1000) << "the third gift is 1000 coins";
    EXPECT_EQ(world.User().specialGiftRewardCount, 3);
    EXPECT_TRUE(end->isCollectGift);
}

TEST(ChallengeEnd, AFirstWinPaysAndMarksAtTheEndAReplayPaysAHundred) {
    SpecialWorld world;
    world.User().challengeLevel = 2;
    const int before = world.User().Coins;
    auto* end = world.Open<ChallengeLevelEndUIForm>(0.5f);
    ASSERT_NE(end, nullptr);
    // Unlike the special screen, nothing is paid or marked at half a second; both come later in
    // the showing.
    EXPECT_EQ(world.User().Coins, before);
    EXPECT_FALSE(world.Challenge().challengeLevelProgressList[1].isFinished);
    world.Engine->RunFor(4.5f);
    const int paid = world.User().Coins - before;
    EXPECT_GE(paid, 40);
    EXPECT_LE(paid, 50);
    EXPECT_TRUE(world.Challenge().challengeLevelProgressList[1].isFinished);
    EXPECT_EQ(end->BottomCase(), B::Next);
    world.Close();

    const int again = world.User().Coins;
    // The level still stands at 2 and is now finished, so this is a replay.
    world.Open<ChallengeLevelEndUIForm>(4.5f);
    EXPECT_EQ(world.User().Coins - again, 100);
}

namespace {

// A game service that always allows the rating prompt and notes each one.
struct ReviewGame : ScreenGame {
    std::vector<ShowReviewType> Shown;
    bool CanShowReview(ShowReviewType) override { return true; }
    void ShowReview(ShowReviewType type) override { Shown.push_back(type); }
};

} // namespace

TEST(SpecialEnd, TheRatingPromptFollowsOnlyAShowingWithACollectedGiftFromTheThirdOn) {
    struct Case {
        int giftsBefore;
        bool collect;
        size_t prompts;
    };
    // Collecting with one gift before makes it the second, with no prompt; with two before it is
    // the third and prompts once. Leaving the third gift uncollected gives no prompt.
    for (const Case& c : {Case{1, true, 0}, Case{2, true, 1}, Case{2, false, 0}}) {
        SCOPED_TRACE(c.giftsBefore);
        // The test keeps its own pointer to the service so it can read the noted prompts after the
        // screen has run.
        auto review = std::make_shared<ReviewGame>();
        ScreenWorld world({1080, 1920}, 12,
                          [&](UserData& u) {
                              u.specialGiftRewardCount = c.giftsBefore;
                              // Six plus this win fills the seven-step bar, so a gift is on offer
                              // in all three cases.
                              u.specialGiftActualProgress = 6;
                              u.specialLevel = 9;
                          },
                          0, 0, [review] { MainServiceLocator::Provide<IGameService>(14, "ReviewGame", [review] { return review; }); });
        world.Ads->RewardLoaded = true;
        world.UI()->ShowUI<SpecialLevelEndUIForm>();
        world.Engine->RunFor(3.4f);
        auto* end = world.UI()->GetUI<SpecialLevelEndUIForm>();
        ASSERT_EQ(end->BottomCase(), B::NextAndCollect);
        if (c.collect) {
            end->OnCollectClick();
            world.Engine->RunFor(2.5f);
        }
        // The prompt is counted only after leaving with Next, with a second allowed for it to
        // appear.
        end->OnNextClick();
        world.Engine->RunFor(1.0f);
        EXPECT_EQ(review->Shown.size(), c.prompts);
        if (c.prompts) {
            EXPECT_EQ(review->Shown[0], ShowReviewType::SpecialLevelGiftEnd);
        }
    }
}
