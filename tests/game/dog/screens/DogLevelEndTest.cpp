// The pet level's win screen on a headless phone: the coins of each of the day's three levels,
// the bone into the bowl and the bar, Next into the next pet level or home, the thanks and gift
// pages with their draw at the 70 and 20 boundaries, the double after a watched ad, the review
// only after a double, and a screen kept between showings that starts whole every time.
#include "game/Data/LanguageEnum.h"
#include "tests/game/dog/screens/DogScreensWorld.h"

namespace {

using namespace dogscreens;
using Form = DogLevelEndUIForm;

// These are plain functions of a position or of two drawn numbers, checked without a screen so
// that every boundary can be named.
TEST(DogLevelEndRules, CoinsBarAndGiftFollowTheDaysPositionAndTheDraw) {
    struct Position {
        int position, coins;
        float fillOpen, fillAfter, widthOpen, widthAfter;
    };
    // The widths join up from one level to the next (90 then 90, 180 then 180), but the fills do
    // not quite: the first level ends at 0.33 and the second opens at 0.34. The last width step is
    // 60, not 90.
    for (const Position p : {Position{1, 20, 0, 0.33f, 0, 90}, Position{2, 25, 0.34f, 0.66f, 90, 180},
                             Position{3, 30, 0.68f, 0.99f, 180, 240}}) {
        SCOPED_TRACE(p.position);
        EXPECT_EQ(Form::LevelCoins(p.position), p.coins);
        EXPECT_NEAR(Form::FillAtOpen(p.position), p.fillOpen, 1e-5f);
        EXPECT_NEAR(Form::FillAfter(p.position), p.fillAfter, 1e-5f);
        EXPECT_EQ(Form::WidthAtOpen(p.position), p.widthOpen);
        EXPECT_EQ(Form::WidthAfter(p.position), p.widthAfter);
    }
    EXPECT_EQ(Form::LevelCoins(0), 30) << "a position outside the day pays the last level's coins";
    EXPECT_EQ(Form::LevelCoins(4), 30);

    struct Draw {
        float r1, r2;
        int gift, coins;
    };
    // The first number decides alone below 70, whatever the second is; from 70 on, the second
    // picks gift 1 below 20 and gift 2 from 20 on. Both boundaries belong to the upper side: (70,
    // 19.99) pays 100 and (70, 20) pays 200.
    for (const Draw d : {Draw{0, 29, 0, 50}, Draw{69.99f, 0, 0, 50}, Draw{70, 0, 1, 100}, Draw{70, 19.99f, 1, 100},
                         Draw{70, 20, 2, 200}, Draw{100, 30, 2, 200}}) {
        SCOPED_TRACE(std::to_string(d.r1) + " " + std::to_string(d.r2));
        EXPECT_EQ(Form::GiftIndexFor(d.r1, d.r2), d.gift);
        EXPECT_EQ(Form::GiftCoins(d.gift), d.coins);
    }
    // dogLevel keeps counting past 3, and the position is (level - 1) % 3 + 1: level 6 is a third
    // level again and 7 a first.
    for (auto [level, position] : {std::pair{1, 1}, {2, 2}, {3, 3}, {4, 1}, {6, 3}, {7, 1}})
        EXPECT_EQ(Form::PositionOf(level), position) << level;
}

TEST(DogLevelEndScreen, AfterTheFirstAndSecondLevelsItPaysFeedsHintsAndNextStartsTheNextPetLevelOnce) {
    struct Case {
        int dogLevel, coins;
        const char* hint;
        float fill, width;
    };
    // The hint key carries the number of the level to come: dogHintTitle_2 after the first win,
    // dogHintTitle_3 after the second.
    for (const Case c : {Case{1, 20, "dogHintTitle_2", 0.33f, 90}, Case{2, 25, "dogHintTitle_3", 0.66f, 180}}) {
        SCOPED_TRACE(c.dogLevel);
        DogWorld w([&](UserData& u) { u.dogLevel = c.dogLevel; });
        // Read before the screen opens, since opening it already pays the level's coins. The
        // record and the counter on the screen part ways here: the counter catches up only during
        // the animation.
        const int before = w.User().Coins;
        Form* end = w.Open<Form>();
        ASSERT_NE(end, nullptr);
        EXPECT_EQ(w.User().Coins, before + c.coins) << "the level's coins are the player's at once";
        EXPECT_EQ(end->coinBarNum->GetText(), std::to_string(before)) << "the counter starts at the old balance";
        end->OnESCClick();
        w.Engine().RunFor(4.2f);
        EXPECT_TRUE(end->IsShow()) << "the back key does nothing";
        EXPECT_EQ(end->coinBarNum->GetText(), std::to_string(before + c.coins));
        EXPECT_EQ(end->case1_hintText->GetText(), w.Text(c.hint));
        EXPECT_NEAR(end->case1_hint->Alpha, 1.0f, 1e-3f);
        EXPECT_NEAR(end->sliderFill1->FillAmount(), c.fill, 1e-3f);
        EXPECT_NEAR(end->sliderFill2->SizeDelta().x, c.width, 1e-3f);
        // The bone that flies is the one of the level just won, so each case follows its own bone
        // and its own place in the bowl.
        eng::Transform* bone = c.dogLevel == 1 ? end->bone1.Get() : end->bone2.Get();
        eng::Transform* target = c.dogLevel == 1 ? end->bone1Target.Get() : end->bone2Target.Get();
        EXPECT_NEAR(bone->Position().x, target->Position().x, 0.5f) << "the bone lies in the bowl";
        EXPECT_NEAR(bone->Position().y, target->Position().y, 0.5f);
        EXPECT_NEAR(ScaleX(end->case1_nextBtn.Get()), 1.0f, 1e-3f);

        // The direct call is a second press before the screen has faded. If it counted, dogLevel
        // would rise by two and a level of the day would be skipped, with a second start and a
        // second interstitial.
        w.World->Touch(end->case1_nextBtn.Get(), 0.0f);
        end->OnNextBtnClicked();
        EXPECT_EQ(w.User().dogLevel, c.dogLevel + 1) << "one press, one step of the day";
        EXPECT_FALSE(w.User().dogFinished);
        EXPECT_EQ(w.Pet->Modes, std::vector<GameMode>{GameMode::DogLevel});
        EXPECT_EQ(w.Dog->FadeIns, 1);
        EXPECT_EQ(w.Calls("ShowInterstitialAd"), 1);
        w.Engine().RunFor(1.6f);
        EXPECT_FALSE(end->IsShow());
        // Looked at only after the fade-out, because that is when a review would come.
        EXPECT_TRUE(w.Pet->Reviews.empty()) << "no review without a double";
    }
}

TEST(DogLevelEndScreen, TheLessAdsGroupANeverAsksForAnInterstitial) {
    DogWorld w([](UserData& u) { u.dogLevel = 1; });
    LessAdsGroupA(true);
    Form* end = w.Open<Form>(3.0f);
    w.World->Touch(end->case1_nextBtn.Get());
    EXPECT_EQ(w.User().dogLevel, 2);
    EXPECT_EQ(w.Calls("ShowInterstitialAd"), 0);
    // The group is switched by a free function, not through the world, so it is put back for the
    // tests that follow. The checks above are EXPECTs, which do not leave the test, so a failed
    // one still gets here.
    LessAdsGroupA(false);
}

// The third level of the day, shown and run to the thanks page.
struct ThirdLevel {
    // The world is a member so that it outlives the constructor; `end` points at a screen that
    // belongs to that world.
    DogWorld w{[](UserData& u) { u.dogLevel = 3; }};
    int before = 0;
    Form* end = nullptr;
    // The balance is taken before opening, as that pays 30 coins. The thanks are typed from 5.5 s
    // to 6.5 s, so at 7.2 s they are complete and Continue can be pressed.
    ThirdLevel() {
        before = w.User().Coins;
        end = w.Open<Form>(7.2f);
    }
    // Needs the thanks page to be up. The first wait brings the gift page in, the second runs past
    // the 3.7 s at which the double begins to pulse, so Next and the double are both on offer
    // afterwards.
    void ToGift() {
        w.World->Touch(end->case2_continueBtn.Get(), 1.4f);
        w.World->Touch(end->giftCollectBtn.Get(), 4.0f);
    }
};

TEST(DogLevelEndScreen, AfterTheThirdLevelThePetThanksTheGiftPaysAndNextGoesHomeFinishingTheDay) {
    ThirdLevel f;
    Form* end = f.end;
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(f.w.User().Coins, f.before + 30);
    EXPECT_NEAR(end->case1_hint->Alpha, 0.0f, 1e-3f) << "no hint after the last level";
    EXPECT_EQ(end->case2_dogText->GetText(), f.w.Text("dogLevelFinalThanks"));
    EXPECT_NEAR(end->case2Cg->GetTransform()->LocalPosition().x, 0.0f, 0.5f);
    // The pages lie side by side, 1200 apart: the first has slid out to the left as the second
    // came to 0.
    EXPECT_NEAR(end->case1Cg->GetTransform()->LocalPosition().x, -1200.0f, 0.5f);
    EXPECT_EQ(end->bone3->Parent(), end->boneParent.Get()) << "the last bone stays in the bowl";
    EXPECT_EQ(end->case2_dogAnimator->CurrentStateName(), "Idle");
    EXPECT_NEAR(ScaleX(end->case2_continueBtn.Get()), 1.0f, 1e-3f);

    f.w.World->Touch(end->case2_continueBtn.Get(), 1.4f);
    EXPECT_TRUE(end->giftPopAnim.IsAlive()) << "the box waits, hopping";
    EXPECT_NEAR(end->giftPageCg->Alpha, 1.0f, 1e-3f);
    // A fresh balance, which already holds the level's 30 coins, so that the gift is measured
    // alone.
    const int beforeGift = f.w.User().Coins;
    f.w.World->Touch(end->giftCollectBtn.Get(), 0.0f);
    end->OnCollectBtnClicked();
    EXPECT_FALSE(end->giftPopAnim.IsAlive());
    EXPECT_FALSE(end->giftBox->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(end->giftTop->GetSceneObject()->ActiveSelf());
    // The gift is drawn at random, so the payment is compared with the amount the screen kept and
    // not with a fixed number. A second draw would break the sum: with a gift of 50 the balance
    // may rise by 50 only.
    EXPECT_EQ(f.w.User().Coins, beforeGift + end->giftRewardCoinNum) << "one press, one draw, paid at once";
    EXPECT_EQ(end->giftRewardCoinNum, Form::GiftCoins(end->giftIndex));
    f.w.Engine().RunFor(4.0f);
    EXPECT_EQ(end->coinBarNum->GetText(), std::to_string(f.w.User().Coins));
    EXPECT_EQ(end->rewardCoinNum->GetText(), "+" + std::to_string(end->giftRewardCoinNum));
    EXPECT_TRUE(end->doubleRewardBtnAnim.IsAlive()) << "the double pulses from 3.7 s";

    // Again two presses in one moment: the second must neither move dogLevel on to 5 nor report
    // the feeding twice.
    f.w.World->Touch(end->giftNextBtn.Get(), 0.0f);
    end->OnNextBtnClicked();
    EXPECT_EQ(f.w.User().dogLevel, 4);
    EXPECT_TRUE(f.w.User().dogFinished);
    EXPECT_EQ(f.w.Pet->Modes, std::vector<GameMode>{GameMode::Normal});
    EXPECT_EQ(f.w.Dog->FadeIns, 0) << "the game service fades the pet in on the normal board";
    EXPECT_EQ(f.w.World->Achievements->Count(AchieveRequestType::feedDog), 1);
    f.w.Engine().RunFor(0.5f);
    EXPECT_FALSE(end->IsShow());
    EXPECT_TRUE(f.w.Pet->Reviews.empty()) << "no double, no review";
}

TEST(DogLevelEndScreen, TheDoubleWithoutAnAdToastsAndWithOneWatchedPaysTheGiftAgainOnceThenTheReviewMayCome) {
    ThirdLevel f;
    f.ToGift();
    Form* end = f.end;
    const int gift = end->giftRewardCoinNum;
    ASSERT_GT(gift, 0);

    // No reward ad is loaded yet, so this press may only bring the toast; it must not use up the
    // offer, because the same button is pressed again below.
    f.w.World->Touch(end->giftDoubleRewardBtn.Get(), 0.3f);
    ASSERT_EQ(f.w.World->Toasts.size(), 1u);
    EXPECT_EQ(f.w.World->Toasts[0], f.w.Text("hint_noad"));
    EXPECT_TRUE(end->giftDoubleRewardBtn->GetSceneObject()->ActiveSelf()) << "the offer stays";
    EXPECT_FALSE(end->isDoubleReward);

    f.w.World->Ads->RewardLoaded = true;
    const int before = f.w.User().Coins;
    f.w.World->Touch(end->giftDoubleRewardBtn.Get(), 0.3f);
    // A repeated call after the reward has been given must add nothing.
    end->DoubleReward();
    EXPECT_EQ(f.w.World->Ads->Placements.back(), RewardADType::DogLevelEndGetDoubleReward);
    EXPECT_EQ(f.w.User().Coins, before + gift) << "paid once";
    EXPECT_TRUE(end->isDoubleReward);
    EXPECT_FALSE(end->giftDoubleRewardBtn->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(end->doubleRewardBtnAnim.IsAlive());
    // With the double gone, Next moves from beside it to the middle.
    EXPECT_NEAR(end->giftNextBtn->GetTransform()->LocalPosition().x, 0.0f, 1e-3f);
    EXPECT_EQ(f.w.World->Achievements->Count(AchieveRequestType::ReceiveSpecialOrDogADReward), 1);
    f.w.Engine().RunFor(2.2f);
    // The label shows gift and double together while the balance rises by one more gift: a gift of
    // 50 reads "+100", but this press paid 50.
    EXPECT_EQ(end->rewardCoinNum->GetText(), "+" + std::to_string(gift * 2));
    EXPECT_EQ(end->coinBarNum->GetText(), std::to_string(f.w.User().Coins));

    f.w.World->Touch(end->giftNextBtn.Get(), 0.1f);
    EXPECT_TRUE(f.w.Pet->Reviews.empty()) << "the review waits for the fade-out";
    f.w.Engine().RunFor(0.4f);
    EXPECT_EQ(f.w.Pet->Reviews, std::vector<ShowReviewType>{ShowReviewType::DogLevelDoubleRewardEnd});
}

TEST(DogLevelEndScreen, ASecondThirdLevelInOneRunFindsTheBoxCollectAndItsWayOnAgain) {
    ThirdLevel f;
    f.ToGift();
    Form* end = f.end;
    f.w.World->Ads->RewardLoaded = true;
    f.w.World->Touch(end->giftDoubleRewardBtn.Get(), 0.5f);
    ASSERT_TRUE(end->isDoubleReward);
    f.w.World->Touch(end->giftNextBtn.Get(), 0.6f);
    ASSERT_FALSE(end->IsShow());
    // The tweens are looked up by their target object, which also finds those that no field of the
    // screen holds.
    EXPECT_FALSE(eng::Tweens::IsTweening(eng::Handle<eng::Object>(end->case2_halo.Get())))
        << "hiding stops the halos";
    EXPECT_FALSE(eng::Tweens::IsTweening(eng::Handle<eng::Object>(end->giftHalo2.Get())));

    // Left open past midnight: the next day's three pet levels, the third won in the same run.
    f.w.User().dogLevel = 6;
    // Opened without a running time, so the checks below see the state the screen is reset to
    // before its animations move anything.
    Form* again = f.w.Open<Form>();
    ASSERT_EQ(again, end) << "the screen is kept between showings";
    EXPECT_FALSE(end->isDoubleReward);
    EXPECT_TRUE(end->giftBox->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(end->giftTop->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(end->giftBottom->GetSceneObject()->ActiveSelf());
    // All four were pressed in the first round, and the double was also hidden. One left hidden or
    // disabled would leave the player stuck on its page or without the offer.
    for (eng::Button* b : {end->giftCollectBtn.Get(), end->giftNextBtn.Get(), end->giftDoubleRewardBtn.Get(),
                           end->case2_continueBtn.Get()}) {
        EXPECT_TRUE(b->GetSceneObject()->ActiveSelf()) << b->GetSceneObject()->Name();
        EXPECT_TRUE(b->Interactable()) << b->GetSceneObject()->Name();
    }
    EXPECT_NEAR(end->giftNextBtn->GetTransform()->LocalPosition().x, -225.0f, 1e-3f) << "Next back beside the double";
    EXPECT_NE(end->bone3->Parent(), end->boneParent.Get()) << "the last bone back in the pet's thought";
    EXPECT_FALSE(end->giftPopAnim.IsAlive());
    EXPECT_FALSE(end->doubleRewardBtnAnim.IsAlive());

    f.w.Engine().RunFor(7.2f);
    // Taken after the opening has paid the level's coins, so the rise below can come only from the
    // gift.
    const int before = f.w.User().Coins;
    f.w.World->Touch(end->case2_continueBtn.Get(), 1.4f);
    f.w.World->Touch(end->giftCollectBtn.Get(), 4.0f);
    EXPECT_GT(f.w.User().Coins, before) << "the second gift opens and pays";
    f.w.World->Touch(end->giftNextBtn.Get(), 0.6f);
    EXPECT_EQ(f.w.User().dogLevel, 7);
    EXPECT_FALSE(end->IsShow()) << "and Next leads home again";
}

TEST(DogLevelEndScreen, HidingMidwayStopsEveryTweenAndTheNextShowingStartsFromTheOpeningState) {
    ThirdLevel f;
    Form* end = f.end;
    f.w.World->Touch(end->case2_continueBtn.Get(), 1.4f);
    ASSERT_TRUE(end->giftPopAnim.IsAlive());
    // Closes the screen from outside, with no button of its own pressed, while the box is still
    // hopping.
    f.w.World->UI()->Back(false);
    f.w.Engine().RunFor(0.4f);
    ASSERT_FALSE(end->IsShow());
    EXPECT_FALSE(end->giftPopAnim.IsAlive());
    EXPECT_FALSE(end->haloAnim1.IsAlive());
    EXPECT_FALSE(end->haloAnim2.IsAlive());
    EXPECT_FALSE(end->endScreenAnimSq.IsAlive());
    EXPECT_FALSE(eng::Tweens::IsTweening(eng::Handle<eng::Object>(end->GetSceneObject())));
    EXPECT_FALSE(eng::Tweens::IsTweening(eng::Handle<eng::Object>(end->giftBox.Get())));

    // A first level follows on purpose: what the third left behind, such as the shifted pages, the
    // visible gift page and the typed thanks, would show at once on a screen that should have none
    // of it.
    f.w.User().dogLevel = 1;
    f.w.Open<Form>();
    EXPECT_EQ(end->currentLevel, 1);
    EXPECT_NEAR(end->case1Cg->GetTransform()->LocalPosition().x, 0.0f, 1e-3f);
    EXPECT_NEAR(end->case2Cg->GetTransform()->LocalPosition().x, 1200.0f, 1e-3f);
    EXPECT_NEAR(end->giftPageCg->Alpha, 0.0f, 1e-3f);
    EXPECT_EQ(end->case2_dogText->GetText(), "");
    EXPECT_NEAR(ScaleX(end->case1_bubble2.Get()), 1.0f, 1e-3f);
}

TEST(DogLevelEndScreen, TheThanksTypesWholeCharactersInEveryScript) {
    for (LanguageEnum language : {LanguageEnum::Russian, LanguageEnum::Japanese, LanguageEnum::Arabic}) {
        SCOPED_TRACE(static_cast<int>(language));
        DogWorld w([](UserData& u) { u.dogLevel = 3; });
        FindMainService<ILocalizationService>()->ChangeLang(language);
        // Fetched after the language change, because the text and its length depend on the
        // language.
        const std::string thanks = w.Text("dogLevelFinalThanks");
        const int total = CodePoints(thanks);
        // On a very short text the margin below would prove nothing: 2 characters would allow 1
        // give or take 1, so an empty or a full text would pass.
        ASSERT_GT(total, 10);
        Form* end = w.Open<Form>(6.0f);  // half-way through the 1 s typing from 5.5 s
        const std::string shown = end->case2_dogText->GetText();
        const int typed = CodePoints(shown);
        EXPECT_GE(typed, 0) << "never half a character";
        EXPECT_NEAR(typed, total / 2, total / 8 + 1) << "typed in characters, not bytes";
        // The count alone would accept the right number of wrong characters; what is shown must
        // also be an exact beginning of the thanks, byte for byte.
        EXPECT_EQ(thanks.compare(0, shown.size(), shown), 0);
    }
}

} // namespace
