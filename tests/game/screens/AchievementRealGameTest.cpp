// The started game by real touches: a win that finishes an achievement toasts over the end
// screen and ends with the cup at the settings button; a win at level 6 asks for a rating, and
// star three then Feedback lead on to the end screen.
#include <gtest/gtest.h>

#include "game/Achievement/AchieveFinishHintPopup.h"
#include "game/Achievement/AchieveSetList_SO.h"
#include "game/Review/ReviewStarGroup.h"
#include "game/Service/AchievementService.h"
#include "engine/ui/ScrollRect.h"
#include "game/Achievement/AchievementRow.h"
#include "game/Data/SettingsData.h"
#include "game/ScrollView/LanguageItem.h"
#include "game/ScrollView/LanguageSVCtrl.h"
#include "game/Service/ILocalizationService.h"
#include "game/UI/UIForms/AchievementUIForm.h"
#include "game/UI/UIForms/EndScreenUIForm.h"
#include "game/UI/UIForms/GameUIForm.h"
#include "game/UI/UIForms/LanguageUIForm.h"
#include "game/UI/UIForms/SettingsUIForm.h"
#include "game/UI/UIForms/ReviewUIForm.h"
#include "tests/support/RealGame.h"

namespace {

// Starts the whole game on a chosen save, passes the agreement with StartAndAgree and then works
// the screens by touch, checking the settings, the user's coins and the forms that are open.
// Animations are waited out with RunUntil and a limit, or with a fixed run, before the next touch.
// The service is looked up in the running game and cast to its concrete class, because the tests
// need its toast popup and its count of rewards ready to collect.
AchievementService* Service() { return dynamic_cast<AchievementService*>(FindMainService<IAchievementService>()); }

TEST(AchievementRealGame, AWinOneShortOfAnAchievementToastsOverTheEndScreen) {
    realgame::RealGame game({540, 960}, {{"Level", 12}});
    ASSERT_TRUE(game.StartAndAgree());
    AchievementService* service = Service();
    ASSERT_NE(service, nullptr);
    AchieveFinishHintPopup* toast = service->Popup();
    ASSERT_NE(toast, nullptr);
    // Level 12 finished "reach level 10" at start-up: its toast runs its course first.
    game.Engine->RunUntil([&] { return toast->QueueCount() == 0; }, 900);
    // 19 leaves the achievement one short, so the win played below supplies the last step. The
    // queue had to be empty first, or the count of 1 after the win could belong to the start-up
    // toast.
    service->UpdateAchieveProgress(AchieveRequestType::FinishLevel_WithoutTools, 19);
    ASSERT_EQ(toast->QueueCount(), 0u) << "one win short";

    ASSERT_TRUE(game.PlayToEndScreen());
    EXPECT_EQ(toast->QueueCount(), 1u) << "the win finished it";
    EXPECT_TRUE(toast->GetSceneObject()->ActiveSelf()) << "shown over the end screen";
    EXPECT_TRUE(game.UI()->GetUI<EndScreenUIForm>()->IsShow());
    // The toast stays queued while its cup is in flight and leaves the queue when the cup lands,
    // so the two waits must stay in this order.
    EXPECT_TRUE(game.Engine->RunUntil([&] { return toast->CupFlying(); }, 600));
    EXPECT_TRUE(game.Engine->RunUntil([&] { return toast->QueueCount() == 0; }, 600)) << "the cup landed";
    EXPECT_FALSE(toast->GetSceneObject()->ActiveSelf());
    // Finishing only makes the reward ready; it still has to be collected from the achievements
    // screen.
    EXPECT_GT(service->ReadyToCollectedNum(), 0);
}

TEST(AchievementRealGame, AWinAtLevelSixAsksForARatingAndFeedbackLeadsToTheEndScreen) {
    realgame::RealGame game({540, 960}, {{"Level", 6}});
    ASSERT_TRUE(game.StartAndAgree());
    // The end screen opens only after the prompt: play, then wait for the prompt instead.
    const std::vector<int> path = game.Data()->LevelData().hintPath;
    // A solution needs at least one pair of taps; an empty path would skip the loop and leave the
    // wait below to run out.
    ASSERT_GE(path.size(), 2u);
    // The path is read in pairs, from one pipe to another. The bound m + 1 keeps an odd last entry
    // from being read past the end: with 5 entries m takes 0 and 2.
    for (size_t m = 0; m + 1 < path.size(); m += 2) {
        // The board must come to rest before the next pair of taps.
        ASSERT_TRUE(game.Settle());
        // The path counts pipes from 1 and TapPipe from 0, so a path starting 1, 3 taps pipes 0
        // and 2.
        game.TapPipe(path[m] - 1);
        game.TapPipe(path[m + 1] - 1);
    }
    ASSERT_TRUE(game.Engine->RunUntil(
        [&] {
            // GetUI can give null until the prompt has been opened, so it is asked again on each
            // check. Waiting for CanInteract as well keeps the star from being touched too early.
            auto* prompt = game.UI()->GetUI<ReviewUIForm>();
            return prompt && prompt->CanInteract();
        },
        900));
    auto* prompt = game.UI()->GetUI<ReviewUIForm>();
    // The end screen may not have been created yet, so it is tested for null before IsShow.
    EXPECT_FALSE(game.UI()->GetUI<EndScreenUIForm>() && game.UI()->GetUI<EndScreenUIForm>()->IsShow());
    // Stars counts from 0, so index 2 is the third star.
    game.Touch(prompt->Stars[2].Get(), 0.3f);
    // The Feedback button must be showing before it can be touched, and it is the star that brings
    // it up.
    ASSERT_TRUE(prompt->Feedback->GetSceneObject()->ActiveSelf());
    game.Touch(prompt->Feedback.Get(), 0.3f);
    EXPECT_TRUE(game.Engine->RunUntil(
        [&] {
            auto* end = game.UI()->GetUI<EndScreenUIForm>();
            return end && end->IsShow();
        },
        300));
    EXPECT_FALSE(prompt->IsShow());
}

TEST(AchievementRealGame, SettingsAchievementsCollectThenJapaneseAndSoundOff) {
    realgame::RealGame game({540, 960}, {{"Level", 12}, {"Coins", 100}});
    ASSERT_TRUE(game.StartAndAgree());
    auto* gameScreen = game.UI()->GetUI<GameUIForm>();
    ASSERT_NE(gameScreen, nullptr);
    game.Engine->RunFor(7.0f); // the start-up toast has landed
    game.Touch(gameScreen->Setting.Get(), 0.5f);
    auto* settings = game.UI()->GetUI<SettingsUIForm>();
    ASSERT_TRUE(settings && settings->IsShow());
    game.Touch(settings->Achievement.Get(), 0.6f);
    auto* achievements = game.UI()->GetUI<AchievementUIForm>();
    ASSERT_TRUE(achievements && achievements->IsShow());

    // "Reach level 10", finished at start-up, waits at the top of its open set.
    Achievement* row = nullptr;
    // The row is found by its request type, so the order of the sets does not matter. The loops do
    // not stop at a match: if several rows had this type, the last would be kept.
    for (const auto& t : achievements->achieveSetView->achieveSetTitles)
        for (const auto& r : t->rows)
            if (r->achievementData->achieveRequest.requestType == AchieveRequestType::HighestLevel)
                row = r.Get();
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->collectBtn->GetSceneObject()->ActiveSelf());
    // Read from the achievement's own data before collecting, so the expected total follows the
    // configured reward: a reward of 50 would make it 150.
    const int reward = row->achievementData->achieveReward.rewardAmount;
    // The longer wait lets both the coins and the medal arrive, as the counter and the cup count
    // are checked straight afterwards.
    game.Touch(row->collectBtn.Get(), 2.5f);
    EXPECT_EQ(game.User().Coins, 100 + reward) << "the coins flew into the counter";
    EXPECT_EQ(achievements->BronzeCupCount->GetText(), "1") << "the medal reached its cup";

    game.Touch(achievements->backBtn.Get(), 0.5f);
    ASSERT_TRUE(settings->IsShow());
    game.Touch(settings->Language.Get(), 0.6f);
    auto* languages = game.UI()->GetUI<LanguageUIForm>();
    ASSERT_TRUE(languages && languages->IsShow());
    // The Japanese row lies far down the list and must be scrolled into view, or a real touch at
    // its position would miss it. The short run that follows lets the list settle.
    languages->list->GetSceneObject()->GetComponent<eng::ScrollRect>()->SetVerticalNormalizedPosition(0.1f);
    game.Engine->RunFor(0.2f);
    // Index 34 is the row's place in the list, so changing the list's order means changing it
    // here; the stored language checked below shows whether the right row was hit.
    auto* japanese = dynamic_cast<LanguageItem*>(languages->list->Items[34].Get());
    game.Touch(japanese->Button.Get(), 0.6f);
    EXPECT_EQ(game.Data()->SettingsData().CurrentLanguage, LanguageEnum::Japanese);
    // Choosing a language also leaves the settings screen and returns to the game, which is why
    // Setting is touched again further down.
    EXPECT_TRUE(gameScreen->IsShow());
    EXPECT_FALSE(settings->IsShow());
    auto* levelText = FindMainService<ILocalizationService>();
    // Looks up a key in the game's own dictionary, so this shows that the Japanese file was loaded
    // and not just that the choice was stored.
    EXPECT_EQ(levelText->GetText("settings_title"), "\u8a2d\u5b9a");

    game.Touch(gameScreen->Setting.Get(), 0.5f);
    game.Touch(settings->soundSliderFrame.Get(), 0.3f);
    // One touch flips the switch, so this relies on sound being on in a new save.
    EXPECT_FALSE(game.Data()->SettingsData().Sound);
}

} // namespace
