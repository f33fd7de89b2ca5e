// The pet's day in the game as its binary starts it, played by touches alone on 12 March at
// level 12 with a hungry pet: a tap on it opens the guide, Next starts the first pet level; in
// each of the three pet levels a tap on the pet shows the hint of the day, the level is played
// by its stored solution, and its win screen pays the level's coins and lays its bone in the
// bowl; after the third the pet says thanks, Continue opens the gift, Collect pays it, the double
// pays it again after a watched rewarded ad, and Next goes home (the rating prompt, said no to)
// to a content pet. Left alone 120 s it falls asleep; a tap wakes it. Then, in the same run, the
// clock passes midnight and the level is restarted: the pet is hungry again, and its three
// levels lead to a working gift page again.
#include <functional>

#include "engine/core/Clock.h"
#include "engine/core/ManualClock.h"
#include "game/Service/GameMode.h"
#include "game/Service/IDogService.h"
#include "game/UI/UIForms/ADShowUIForm.h"
#include "game/UI/UIForms/DogGuideUIForm.h"
#include "game/UI/UIForms/DogHintUIForm.h"
#include "game/UI/UIForms/DogLevelEndUIForm.h"
#include "game/UI/UIForms/ReviewUIForm.h"
#include "tests/support/ClockAt.h"
#include "tests/support/RealGame.h"

#if __has_include("game/Dog/DogControl.h")
#include "game/Dog/DogControl.h"
#define VW_PET_VIEW 1
#endif

namespace {

using realgame::RealGame;
using vw::test::ClockAt;

// Rewarded ads that load at once and are watched in a second; no interstitial or app-open ad
// comes between the screens.
nlohmann::json RewardedOnly() {
    return {{"interstitial", {{"fill", 0}}},
            {"rewarded", {{"fill", 1}, {"loadDelayMs", 100}, {"retryDelayMs", 1000}}},
            {"banner", {{"fill", 0}}},
            {"native", {{"fill", 0}}},
            {"watchSeconds", 1},
            {"appOpenAvailable", false},
            {"configUpdateDelayMs", 0},
            {"mediationDelayMs", 0}};
}

// A player twelve levels in with the pet unlocked and at the day's first pet level; no special
// or bonus level comes due on the way.
nlohmann::json PetPlayer() {
    return {{"Level", 12}, {"Coins", 100}, {"dogUnlocked", true}, {"dogLevel", 1},
            {"specialLevelCountDown", 5}, {"bonusLevelCountDown", 5}};
}

struct PetDay {
    RealGame& game;

    IDogService* Dog() { return FindMainService<IDogService>(); }
    template <class T>
    T* Shown() {
        T* form = game.UI()->GetUI<T>();
        return form && form->IsShow() ? form : nullptr;
    }
    template <class T>
    T* WaitFor(int frames = 900) {
        T* form = nullptr;
        game.Engine->RunUntil([&] { return (form = Shown<T>()) != nullptr; }, frames);
        return form;
    }
    bool InMode(GameMode mode) {
        return game.Engine->RunUntil([&] { return game.Game()->GameMode() == mode; }, 600) && game.Settle();
    }
    void TapPet() {
#ifdef VW_PET_VIEW
        DogControl* pet = game.Engine->GetScene().FindObjectOfType<DogControl>();
        ASSERT_NE(pet, nullptr) << "no pet on the board";
        game.Touch(pet->btn ? static_cast<eng::Component*>(pet->btn.Get()) : pet, 0.3f);
#else
        FAIL() << "the pet's view is not in this build";
#endif
    }
    // Plays the pet level on the board by its stored solution, then waits for its win screen.
    DogLevelEndUIForm* Solve() {
        const std::vector<int> path = game.Data()->LevelData().hintPath;
        EXPECT_GE(path.size(), 2u) << "the pet level has no stored solution";
        for (size_t m = 0; m + 1 < path.size(); m += 2) {
            if (!game.Settle()) {
                ADD_FAILURE() << "move " << m / 2 << " did not settle";
                return nullptr;
            }
            game.TapPipe(path[m] - 1);
            game.TapPipe(path[m + 1] - 1);
        }
        return WaitFor<DogLevelEndUIForm>();
    }

    // From the hungry pet on the normal board through the day's three pet levels, the thanks,
    // the gift and (with `doubled`) its double, back to the normal board.
    void FeedForADay(bool firstEver, bool doubled) {
        EXPECT_EQ(Dog()->dogState(), DogState::Sad) << "the pet is hungry";
        TapPet();
        DogGuideUIForm* guide = WaitFor<DogGuideUIForm>();
        ASSERT_NE(guide, nullptr) << "a tap on the hungry pet opens the guide";
        game.Engine->RunFor(4.9f);
        const std::string words = FindMainService<ILocalizationService>()->GetText(firstEver ? "dog_guide" : "dog_guide_daily");
        EXPECT_EQ(guide->dogText->GetText(), words);
        game.Touch(guide->nextButton.Get(), 0.5f);
        PlayThePetLevels(true, doubled);
    }

    // The day's three pet levels from the first one's start, each won by its stored solution
    // (with `hints`, after a tap on the pet and its hint), through their win screens home.
    void PlayThePetLevels(bool hints, bool doubled) {
        for (int position = 1; position <= 3; ++position) {
            SCOPED_TRACE(position);
            ASSERT_TRUE(InMode(GameMode::DogLevel));
            if (hints)
                HintAt(position);
            if (::testing::Test::HasFatalFailure())
                return;
            WinAt(position, doubled);
            if (::testing::Test::HasFatalFailure())
                return;
        }
        ASSERT_TRUE(InMode(GameMode::Normal)) << "Next after the gift goes home";
        EXPECT_TRUE(game.User().dogFinished);
        EXPECT_EQ(Shown<DogLevelEndUIForm>(), nullptr);
    }

    void HintAt(int position) {
            EXPECT_EQ(Dog()->CurrentDogLevel(), position);
            TapPet();
            DogHintUIForm* hint = WaitFor<DogHintUIForm>();
            ASSERT_NE(hint, nullptr) << "a tap on the pet in its level opens the hint";
            EXPECT_EQ(hint->bone1->GetColor().a, position >= 2 ? 1.0f : 0.0f);
            EXPECT_EQ(hint->bone2->GetColor().a, position >= 3 ? 1.0f : 0.0f);
            game.Engine->RunFor(3.0f);
            game.Touch(hint->nextButton.Get(), 1.0f);
            EXPECT_EQ(Shown<DogHintUIForm>(), nullptr);
            ASSERT_TRUE(game.Settle());
    }

    void WinAt(int position, bool doubled) {
            const int before = game.User().Coins;
            DogLevelEndUIForm* end = Solve();
            ASSERT_NE(end, nullptr) << "the win opens the pet level's win screen";
            EXPECT_EQ(game.User().Coins, before + DogLevelEndUIForm::LevelCoins(position));
            if (position < 3) {
                game.Engine->RunFor(4.2f);
                eng::Transform* bone = position == 1 ? end->bone1.Get() : end->bone2.Get();
                eng::Transform* spot = position == 1 ? end->bone1Target.Get() : end->bone2Target.Get();
                EXPECT_NEAR(bone->Position().x, spot->Position().x, 1.0f) << "the bone lies in the bowl";
                game.Touch(end->case1_nextBtn.Get(), 0.2f);
                EXPECT_TRUE(game.Engine->RunUntil([this] { return Shown<DogLevelEndUIForm>() == nullptr; }, 300))
                    << "the win screen makes way for the next pet level";
                return;
            }
            game.Engine->RunFor(7.2f);
            EXPECT_EQ(end->case2_dogText->GetText(), FindMainService<ILocalizationService>()->GetText("dogLevelFinalThanks"));
            game.Touch(end->case2_continueBtn.Get(), 1.5f);
            ASSERT_TRUE(end->giftBox->GetSceneObject()->ActiveInHierarchy()) << "the gift box is there";
            const int beforeGift = game.User().Coins;
            game.Touch(end->giftCollectBtn.Get(), 4.0f);
            const int gift = end->giftRewardCoinNum;
            EXPECT_TRUE(gift == 50 || gift == 100 || gift == 200);
            EXPECT_EQ(game.User().Coins, beforeGift + gift);
            if (doubled) {
                game.Touch(end->giftDoubleRewardBtn.Get(), 0.3f);
                ASSERT_TRUE(game.Engine->RunUntil([] { return ADShowUIForm::Showing() && ADShowUIForm::Showing()->Watched(); }, 900))
                    << "the rewarded ad shows and is watched";
                game.Touch(ADShowUIForm::Showing()->btnClose.Get(), 0.5f);
                ASSERT_TRUE(game.Engine->RunUntil([end] { return end->isDoubleReward; }, 300));
                EXPECT_EQ(game.User().Coins, beforeGift + 2 * gift);
                game.Engine->RunFor(2.0f);
            }
            game.Touch(end->giftNextBtn.Get(), 0.6f);
            // The rating prompt comes after a double, and only then; the player says not now.
            ReviewUIForm* review = WaitFor<ReviewUIForm>(doubled ? 120 : 30);
            EXPECT_EQ(review != nullptr, doubled);
            if (review)
                game.Touch(review->Cancel.Get(), 0.6f);
    }
};

// Without the pet: the three pet levels started from the game service as the guide's Next
// starts them, won on the real board, through the real level flow's win screens home.
TEST(DogLevelsInTheGame, ThreePetLevelsWonOnTheRealBoardPayTheirCoinsAndTheGiftAndLeadHome) {
    ClockAt now(eng::DateTime(2025, 3, 12, 10, 0));
    RealGame game({1080, 1920}, PetPlayer());
    game.UseSimulatedAds(RewardedOnly());
    ASSERT_TRUE(game.StartAndAgree());
    const int first = game.User().dogLevel;
    ASSERT_EQ(DogLevelEndUIForm::PositionOf(first), 1);
    game.Game()->StartLevel(GameMode::DogLevel);
    PetDay day{game};
    day.PlayThePetLevels(false, true);
    EXPECT_EQ(game.User().dogLevel, first + 3) << "each Next one step of the day";
}

#ifdef VW_PET_VIEW

TEST(DogRealTouch, APetDayOfGuideHintsThreeLevelsThanksGiftAndDoubleThenSleepAndAnotherDayPastMidnight) {
    ClockAt now(eng::DateTime(2025, 3, 12, 10, 0));
    RealGame game({1080, 1920}, PetPlayer());
    game.UseSimulatedAds(RewardedOnly());
    ASSERT_TRUE(game.StartAndAgree());
    PetDay day{game};
    ASSERT_NE(day.Dog(), nullptr) << "the pet service runs in this build";
    const int first = game.User().dogLevel;
    day.FeedForADay(true, true);
    if (HasFatalFailure())
        return;
    const int contentLevel = game.User().Level;
    EXPECT_EQ(game.User().dogLevel, first + 3);
    EXPECT_TRUE(day.Dog()->dogState() == DogState::Normal || day.Dog()->dogState() == DogState::Happy)
        << "a content pet";

    // Left alone, the pet falls asleep after 120 s; a tap wakes it.
    game.Engine->RunFor(122.0f);
    EXPECT_EQ(day.Dog()->dogState(), DogState::Sleep);
    day.TapPet();
    game.Engine->RunFor(3.0f);
    EXPECT_NE(day.Dog()->dogState(), DogState::Sleep) << "a tap wakes it";

    // Past midnight in the same run: hungry again, and a second day's gift works again.
    // The day turns over at the next level start: the player pours once and restarts.
    now.clock.Set(eng::DateTime(2025, 3, 13, 0, 5));
    game.Engine->RunFor(1.0f);
    const std::vector<int> path = game.Data()->LevelData().hintPath;
    ASSERT_GE(path.size(), 2u);
    game.TapPipe(path[0] - 1);
    game.TapPipe(path[1] - 1);
    ASSERT_TRUE(game.Settle());
    game.Touch(game.Form()->RestartBtn.Get(), 0.5f);
    ASSERT_TRUE(game.Settle());
    EXPECT_EQ(game.User().Level, contentLevel);
    EXPECT_FALSE(game.User().dogFinished) << "a new day of feeding";
    day.FeedForADay(false, false);
    EXPECT_EQ(DogLevelEndUIForm::PositionOf(game.User().dogLevel), 1) << "the next day starts at its first level";
}

#else

TEST(DogRealTouch, APetDayOfGuideHintsThreeLevelsThanksGiftAndDoubleThenSleepAndAnotherDayPastMidnight) {
    GTEST_SKIP() << "the pet's view and service are not in this build yet";
}

#endif

} // namespace
