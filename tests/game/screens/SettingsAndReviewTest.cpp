// The settings hub and the rating prompt on the started screens: opening settings from the game
// screen, its version and share texts, the 0.15 s lock before the mail leaves, the switches on
// it; the prompt's stars, its decision buttons, one review flow and one close action a showing.
// Pictures of both at 9:16, a tall phone with a notch, 3:4 and 21:9.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/DeviceServices.h"
#include "engine/ui/ScrollRect.h"
#include "engine/platform/RecordingUrlOpener.h"
#include "game/Data/SettingsData.h"
#include "game/Review/ReviewStarGroup.h"
#include "game/UI/UIForms/VibrationTextUIForm.h"
#include "engine/platform/Haptics.h"
#include "game/Achievement/AchieveSetList_SO.h"
#include "game/Achievement/AchievementRow.h"
#include "game/Service/AchievementService.h"
#include "game/Service/IAchievementService.h"
#include "game/UI/UIForms/AchievementUIForm.h"
#include "game/Data/LanguageEnum.h"
#include "game/ScrollView/LanguageItem.h"
#include "game/ScrollView/LanguageSVCtrl.h"
#include "game/UI/UIForms/LanguageUIForm.h"
#include "game/SliderCtrl/SoundSliderCtrl.h"
#include "game/UI/UIForms/ReviewUIForm.h"
#include "game/UI/UIForms/SettingsUIForm.h"
#include "game/UI/UIManagerExtension.h"
#include "tests/game/screens/PictureShapes.h"
#include "tests/game/screens/RealAchievements.h"
#include "tests/game/screens/ScreenWorld.h"

namespace {

using pictureshapes::Shape;
using pictureshapes::kShapes;

// Goes through a real touch on the game screen's button, so the game screen has to be in front and
// free of touch locks. Gives null when the form is absent or not showing, so callers assert on the
// result before using it.
SettingsUIForm* OpenSettings(ScreenWorld& world) {
    world.Touch(world.Form->Setting.Get(), 0.4f);
    auto* settings = world.UI()->GetUI<SettingsUIForm>();
    return settings && settings->IsShow() ? settings : nullptr;
}

TEST(Settings, TheSettingsButtonOpensItWithVersionCoinsAndTheShareText) {
    ScreenWorld world({1080, 1920}, 12, nullptr, 0, 0, RealAchievements);
    // Set before the form opens, so 345 is what opening writes. The later 346 is set while the
    // form is up and has one frame to appear.
    world.User().Coins = 345;
    SettingsUIForm* settings = OpenSettings(world);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->Version->GetText(), "v" + world.Game->Version()) << "no blank after the v";
    EXPECT_EQ(settings->CoinNumText->GetText(), "345");
    world.User().Coins = 346;
    world.Engine->RunFrames(1);
    EXPECT_EQ(settings->CoinNumText->GetText(), "346") << "followed every frame";
    EXPECT_EQ(settings->ShareText(),
              "I'm sorting colours in this relaxing tube puzzle. Come and play! https://play.example.com/store/apps/details?id=com.example.colourtubes");

    // A sound switch on the screen: off silently, then back on.
    auto* sound = settings->soundSliderFrame->GetComponent<SoundSliderCtrl>();
    // The first touch is expected to turn sound off, so this relies on a fresh save starting with
    // sound on.
    ASSERT_NE(sound, nullptr);
    world.Touch(sound, 0.2f);
    EXPECT_FALSE(world.Data->SettingsData().Sound);
    world.Touch(sound, 0.2f);
    EXPECT_TRUE(world.Data->SettingsData().Sound);

    world.Touch(settings->Back.Get(), 0.4f);
    EXPECT_FALSE(settings->IsShow());
    EXPECT_TRUE(world.Form->IsShow());
}

TEST(Settings, MailPrivacyAndShareHoldEveryTouchForAMomentFirst) {
    ScreenWorld world({1080, 1920}, 12, nullptr, 0, 0, RealAchievements);
    SettingsUIForm* settings = OpenSettings(world);
    ASSERT_NE(settings, nullptr);
    // Both recorders are reached through static calls and outlive a world, so entries left by an
    // earlier test would be counted here.
    eng::Application::DefaultUrlOpener().Clear();
    eng::DeviceServices::ResetForTests();
    // Press() fires the button without a touch or a frame, so the lock can be read before any time
    // has passed.
    settings->Mail->Press();
    EXPECT_GT(UIManagerExtension::LockCount(), 0) << "touches held during the wait";
    // 0.1 s is still inside the 0.15 s wait, so nothing may have left yet. The next 0.1 s brings
    // the total to 0.2 s, past the wait.
    world.Engine->RunFor(0.1f);
    EXPECT_TRUE(eng::Application::DefaultUrlOpener().Opened().empty());
    world.Engine->RunFor(0.1f);
    // The lock must be given back once the wait is over. One left behind would also keep
    // ScreenWorld::Settle from ever succeeding.
    EXPECT_EQ(UIManagerExtension::LockCount(), 0);
    // Comparing the whole list checks the count as well as the text: a second opened address would
    // fail. In the mail address @ is written %40 and a space %20, while the comma between the two
    // cc addresses stays plain.
    EXPECT_EQ(eng::Application::DefaultUrlOpener().Opened(),
              std::vector<std::string>{"mailto:feedback%40example.com?subject=Feedback%20-%20Zembra&body=&cc=support-team%40example.com,studio%40example.com"});
    settings->Share->Press();
    world.Engine->RunFor(0.2f);
    // Sharing is recorded by the device services, not by the URL opener. The size is asserted
    // first because entry 0 is read next.
    ASSERT_EQ(eng::DeviceServices::Shares().size(), 1u);
    EXPECT_EQ(eng::DeviceServices::Shares()[0].Text, settings->ShareText());
    // The opener still holds the mail from above; without this the exact comparison below would
    // see two entries.
    eng::Application::DefaultUrlOpener().Clear();
    settings->PrivacyPolicy->Press();
    world.Engine->RunFor(0.2f);
    EXPECT_EQ(eng::Application::DefaultUrlOpener().Opened(), std::vector<std::string>{"https://www.example.com/privacy-policy"});
}

// Each test starts with the prompt already showing. `closed` counts close actions over the whole
// test, not for one showing, so a test that shows the prompt twice expects 1 and then 2.
class Prompt : public ::testing::Test {
protected:
    void SetUp() override {
        world = std::make_unique<ScreenWorld>(eng::Vector2{1080, 1920});
        Show();
    }
    // Hooks the close action afresh for this showing and waits 0.5 s for the form to come up. When
    // the assert fails during SetUp, GoogleTest skips the test body, so the tests can use `prompt`
    // without checking it.
    void Show() {
        world->UI()->ShowUI<ReviewUIForm>([this](ReviewUIForm* r) { r->onQuitEnd = [this] { ++closed; }; });
        world->Engine->RunFor(0.5f);
        prompt = world->UI()->GetUI<ReviewUIForm>();
        ASSERT_TRUE(prompt && prompt->IsShow());
    }
    // Reads the button's own active flag, so a hidden parent makes no difference to the answer.
    bool Shown(const eng::Handle<eng::Button>& b) { return b.Get()->GetSceneObject()->ActiveSelf(); }
    // Stars count from 0 to 4. A scale of 1 means the star is filled in and 0 that it is not.
    float StarScale(int i) { return prompt->reviewStarGroup->starsImage[i]->GetTransform()->LocalScale().x; }

    std::unique_ptr<ScreenWorld> world;
    ReviewUIForm* prompt = nullptr;
    int closed = 0;
};

TEST_F(Prompt, StarThreeOffersFeedbackAndStarFiveTheReview) {
    // Before a star is touched neither decision button may be offered, only the invitation.
    EXPECT_FALSE(Shown(prompt->Like) || Shown(prompt->Feedback));
    EXPECT_TRUE(prompt->hint->ActiveSelf());
    world->Touch(prompt->Stars[2].Get(), 0.2f);
    EXPECT_TRUE(Shown(prompt->Feedback));
    EXPECT_FALSE(Shown(prompt->Like) || prompt->hint->ActiveSelf());
    // Stars[2] is the third star, so indexes 0, 1 and 2 are filled and 3 and 4 are empty.
    for (int i = 0; i < 5; ++i)
        EXPECT_FLOAT_EQ(StarScale(i), i <= 2 ? 1.0f : 0.0f) << i;
    // A second choice replaces the first while the prompt stays open: the feedback button has to
    // give way to the other one.
    world->Touch(prompt->Stars[4].Get(), 0.2f);
    EXPECT_TRUE(Shown(prompt->Like));
    EXPECT_FALSE(Shown(prompt->Feedback));
    for (int i = 0; i < 5; ++i)
        EXPECT_FLOAT_EQ(StarScale(i), 1.0f) << i;
}

TEST_F(Prompt, LikeStartsOneReviewAndTheCloseActionRunsOnce) {
    world->Touch(prompt->Stars[4].Get(), 0.2f);
    // The two presses come with no frame between them, so the second arrives while the first has
    // only just begun its review.
    prompt->Like->Press();
    prompt->Like->Press();
    EXPECT_TRUE(prompt->ReviewStarted());
    // Two seconds let the review flow finish, which marks the player as having reviewed and closes
    // the prompt by itself.
    world->Engine->RunFor(2.0f);
    EXPECT_TRUE(world->User().Reviewed);
    EXPECT_FALSE(prompt->IsShow());
    // Press() does not depend on the form showing, so this reaches the close path again after the
    // prompt has closed. The count must stay at 1.
    prompt->Cancel->Press();
    EXPECT_EQ(closed, 1) << "one close a showing";

    // The next showing starts over: invitation, no decision button.
    Show();
    // The star chosen and the review started in the first showing must not carry over into this
    // one.
    EXPECT_FALSE(Shown(prompt->Like) || Shown(prompt->Feedback));
    EXPECT_FALSE(prompt->ReviewStarted());
    // The first press closes this showing and the second must do nothing, so the count goes from 1
    // to 2 and not to 3.
    prompt->Cancel->Press();
    prompt->Cancel->Press();
    EXPECT_EQ(closed, 2);
}

TEST_F(Prompt, FeedbackMailsAndCloses) {
    eng::Application::DefaultUrlOpener().Clear();
    world->Touch(prompt->Stars[0].Get(), 0.2f);
    prompt->Feedback->Press();
    // No frame runs between the press and this check: the prompt's mail leaves within the press
    // itself, unlike the one in settings, which waits behind a lock. The close action has run by
    // then too.
    EXPECT_EQ(eng::Application::DefaultUrlOpener().Opened(),
              std::vector<std::string>{"mailto:feedback%40example.com?subject=FeedBack%20-%20Zembra&body="});
    EXPECT_EQ(closed, 1);
}

TEST(SettingsPictures, SettingsAndThePromptOnEveryShape) {
    for (const Shape& s : kShapes) {
        SCOPED_TRACE(s.name);
        // The world is built anew for each shape and torn down at the end of the pass, which
        // resets the services and the screen before the next size is set.
        ScreenWorld world({s.w, s.h}, 12, nullptr, s.top, s.bottom, RealAchievements);
        ASSERT_NE(OpenSettings(world), nullptr);
        world.Engine->RunFor(0.3f);
        EXPECT_TRUE(world.Shot(std::string("settings_") + s.name));
        // Opened on top of settings and without a close action, since only the picture matters
        // here.
        world.UI()->ShowUI<ReviewUIForm>();
        world.Engine->RunFor(0.5f);
        auto* prompt = world.UI()->GetUI<ReviewUIForm>();
        // The third star gives a picture with filled and empty stars and the feedback button
        // together.
        world.Touch(prompt->Stars[2].Get(), 0.3f);
        EXPECT_TRUE(world.Shot(std::string("review_") + s.name));
    }
}

} // namespace


namespace {

// Takes the player's way in, through settings. A failure at either step comes back as null, so one
// assert in the caller covers both.
LanguageUIForm* OpenLanguages(ScreenWorld& world) {
    SettingsUIForm* settings = OpenSettings(world);
    if (!settings)
        return nullptr;
    world.Touch(settings->Language.Get(), 0.4f);
    auto* languages = world.UI()->GetUI<LanguageUIForm>();
    return languages && languages->IsShow() ? languages : nullptr;
}

// The list holds its rows under a more general type; the cast gives null for a row that is not a
// LanguageItem. The index must be within the list.
LanguageItem* Item(LanguageUIForm* form, int i) { return dynamic_cast<LanguageItem*>(form->list->Items[i].Get()); }

TEST(Languages, TheListHoldsEveryLanguageInOrderAndAChoiceClosesDownToTheGame) {
    ScreenWorld world({1080, 1920}, 12, nullptr, 0, 0, RealAchievements);
    // Fixed before the list opens, so the mark is known to belong on row 0 whatever language the
    // start-up picked.
    world.Data->SettingsData().CurrentLanguage = LanguageEnum::English;
    LanguageUIForm* form = OpenLanguages(world);
    ASSERT_NE(form, nullptr);
    // Asserted rather than expected because rows up to index 38 are read below.
    ASSERT_EQ(form->list->Items.size(), 39u);
    EXPECT_EQ(Item(form, 0)->GetSceneObject()->Name(), "English");
    EXPECT_EQ(Item(form, 1)->GetSceneObject()->Name(), "French");
    EXPECT_EQ(Item(form, 38)->GetSceneObject()->Name(), "Vietnamese");
    EXPECT_EQ(Item(form, 27)->Text->GetText(), "Slovenščina ") << "kept as written, blank and all";
    EXPECT_TRUE(Item(form, 0)->Selected->ActiveSelf());

    // Press() works wherever the row is scrolled to, while a touch goes to a position on the
    // screen and row 34 lies far down the list.
    Item(form, 34)->Button->Press();
    world.Engine->RunFor(0.5f);
    EXPECT_EQ(world.Data->SettingsData().CurrentLanguage, LanguageEnum::Japanese);
    EXPECT_FALSE(form->IsShow());
    EXPECT_FALSE(world.UI()->GetUI<SettingsUIForm>()->IsShow()) << "closed down to the game screen";
    EXPECT_TRUE(world.Form->IsShow());

    // Reopened: Japanese bold at full opacity with its mark, the others at half without.
    form = OpenLanguages(world);
    ASSERT_NE(form, nullptr);
    // Checks every row, so a mark, weight or opacity left on the wrong one shows up with its
    // index.
    for (int i = 0; i < 39; ++i) {
        LanguageItem* item = Item(form, i);
        const bool chosen = i == 34;
        EXPECT_EQ(item->Selected->ActiveSelf(), chosen) << i;
        EXPECT_FLOAT_EQ(item->Text->GetColor().a, chosen ? 1.0f : 0.5f) << i;
        EXPECT_EQ(item->Text->Style, chosen ? eng::FontStyle::Bold : eng::FontStyle::Normal) << i;
    }
    // The language already chosen still closes down to the game screen.
    world.Touch(Item(form, 0)->Button.Get(), 0.5f);
    // Japanese was current until this touch on row 0, so the setting really changes back.
    EXPECT_EQ(world.Data->SettingsData().CurrentLanguage, LanguageEnum::English);
    EXPECT_TRUE(world.Form->IsShow());
    EXPECT_FALSE(form->IsShow());
}

TEST(LanguagePictures, TheListOnEveryShapeWithItsScripts) {
    for (const Shape& s : kShapes) {
        SCOPED_TRACE(s.name);
        ScreenWorld world({s.w, s.h}, 12, nullptr, s.top, s.bottom, RealAchievements);
        LanguageUIForm* form = OpenLanguages(world);
        ASSERT_NE(form, nullptr);
        world.Engine->RunFor(0.3f);
        EXPECT_TRUE(world.Shot(std::string("languages_top_") + s.name));
        // Scrolled to the end: Arabic, the CJK names, Hindi and Thai.
        form->list->GetSceneObject()->GetComponent<eng::ScrollRect>()->SetVerticalNormalizedPosition(0);
        // The same world serves both pictures; the wait lets the list come to rest at its new
        // position.
        world.Engine->RunFor(0.3f);
        EXPECT_TRUE(world.Shot(std::string("languages_end_") + s.name));
    }
}

} // namespace


namespace {

IAchievementService* Achievements() { return FindMainService<IAchievementService>(); }

AchievementUIForm* OpenAchievements(ScreenWorld& world) {
    SettingsUIForm* settings = OpenSettings(world);
    if (!settings)
        return nullptr;
    world.Touch(settings->Achievement.Get(), 0.6f);
    auto* form = world.UI()->GetUI<AchievementUIForm>();
    return form && form->IsShow() ? form : nullptr;
}

// The row of the shipped achievement counting `type` with the refresh `refresh`.
Achievement* RowOf(AchievementUIForm* form, AchieveRequestType type, AchieveRefreshType refresh) {
    // Type and refresh must both match and the first hit wins. Empty row handles are passed over.
    for (const auto& t : form->achieveSetView->achieveSetTitles)
        for (const auto& r : t->rows)
            if (Achievement* row = r.Get(); row && row->achievementData->achieveRequest.requestType == type &&
                                            row->achievementData->achieveRefreshType == refresh)
                return row;
    return nullptr;
}

TEST(AchievementScreen, ACollectFliesCoinsIntoTheCounterAndTheMedalIntoItsCup) {
    ScreenWorld world({1080, 1920}, 12, nullptr, 0, 0, RealAchievements);
    // Done before the screen opens, so the row is already complete at 10 of 10 when it is first
    // drawn.
    Achievements()->UpdateAchieveProgress(AchieveRequestType::UseRestart, 10);
    world.Engine->RunFor(7.0f); // the toast's turn
    AchievementUIForm* form = OpenAchievements(world);
    ASSERT_NE(form, nullptr);
    Achievement* row = RowOf(form, AchieveRequestType::UseRestart, AchieveRefreshType::Onetime);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->GetSceneObject()->ActiveInHierarchy()) << "its set opened";
    EXPECT_TRUE(row->collectBtn->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(row->achieveProgress->GetText(), "10 / 10");
    // Balance, reward and rarity are read rather than written in, so a change to the shipped
    // achievements does not break the test.
    const int coins = world.User().Coins;
    const int reward = row->achievementData->achieveReward.rewardAmount;
    const int rarity = static_cast<int>(row->achievementData->achieveRarity);
    // Rarity 0 counts in the gold cup, 1 in the silver one and any other value in the bronze one.
    eng::Text* cup = (rarity == 0 ? form->GoldCupCount : rarity == 1 ? form->SilverCupCount : form->BronzeCupCount).Get();
    EXPECT_EQ(cup->GetText(), "0");
    // With no settling time only the touch's own four frames run, which is how the check below
    // catches the coins in flight.
    world.Touch(row->collectBtn.Get(), 0.0f);
    EXPECT_FALSE(row->collectBtn->GetSceneObject()->ActiveSelf());
    EXPECT_LT(world.User().Coins, coins + reward) << "the coins are still flying";
    world.Engine->RunFor(2.5f);
    EXPECT_EQ(world.User().Coins, coins + reward) << "landed in the counter";
    EXPECT_EQ(cup->GetText(), "1") << "the medal reached its cup";
    EXPECT_EQ(form->coinCount->GetText(), std::to_string(coins + reward));
}

TEST(AchievementScreen, ARepeatableAt25Of10CollectsTo15ThenTo5AndShowsItsCount) {
    ScreenWorld world({1080, 1920}, 12, nullptr, 0, 0, RealAchievements);
    AchievementUIForm* form = OpenAchievements(world);
    ASSERT_NE(form, nullptr);
    Achievement* row = RowOf(form, AchieveRequestType::interactDog, AchieveRefreshType::Repeatable);
    ASSERT_NE(row, nullptr);
    // A reference to the row's own data, so the target set next is the one the row works with.
    // Setting it to 10 keeps the numbers below independent of the shipped amount.
    AchievementData& a = *row->achievementData;
    a.achieveRequest.requestAmount = 10;
    Achievements()->UpdateAchieveProgress(AchieveRequestType::interactDog, 25);
    // The screen was opened before the progress changed, so its rows are refreshed by hand.
    form->UpdateAllAchieveUI();
    EXPECT_EQ(row->achieveProgress->GetText(), "25 / 10");
    // 25 of 10 would be two and a half bar widths; the fill has to stop at one.
    EXPECT_FLOAT_EQ(row->progressFillImage->GetComponent<eng::RectTransform>()->SizeDelta().x, row->barWidth) << "full, not over";
    row->CollectReward();
    // Collecting takes one target off: 25 - 10 = 15. That still covers another 10, so the button
    // stays.
    EXPECT_EQ(a.achieveRequest.finishAmount, 15);
    EXPECT_TRUE(row->collectBtn->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(row->achieveFinishCountBackground->ActiveSelf());
    EXPECT_EQ(row->achieveFinishCountText->GetText(), "1");
    row->CollectReward();
    // 15 - 10 = 5, short of the target, so there is nothing left to collect and the button goes.
    EXPECT_EQ(a.achieveRequest.finishAmount, 5);
    EXPECT_FALSE(row->collectBtn->GetSceneObject()->ActiveSelf());
    // A one-time achievement never shows the count.
    Achievement* once = RowOf(form, AchieveRequestType::UseRestart, AchieveRefreshType::Onetime);
    EXPECT_FALSE(once->achieveFinishCountBackground->ActiveSelf());
}

TEST(AchievementPictures, TheScreenWithAToastOnEveryShape) {
    for (const Shape& s : kShapes) {
        SCOPED_TRACE(s.name);
        ScreenWorld world({s.w, s.h}, 12, nullptr, s.top, s.bottom, RealAchievements);
        Achievements()->UpdateAchieveProgress(AchieveRequestType::UseRestart, 10);
        // Lets the first toast run its course, so the one raised below is the one in the picture.
        world.Engine->RunFor(7.0f);
        ASSERT_NE(OpenAchievements(world), nullptr);
        Achievements()->UpdateAchieveProgress(AchieveRequestType::UseTools_Hint, 5);
        // Long enough for the new toast to come in, short enough that it is still up.
        world.Engine->RunFor(1.5f);
        EXPECT_TRUE(world.Shot(std::string("achievements_") + s.name));
    }
}

} // namespace

namespace {

TEST(VibrationTest, ASeriesPlaysEachEffectAfterItsDelayOnTheClock) {
    ScreenWorld world({1080, 1920}, 12, nullptr, 0, 0, RealAchievements);
    SettingsUIForm* settings = OpenSettings(world);
    ASSERT_NE(settings, nullptr);
    world.Touch(settings->vibrateCtrlButton.Get(), 0.5f);
    auto* form = world.UI()->GetUI<VibrationTextUIForm>();
    ASSERT_TRUE(form && form->IsShow());
    // Android has predefined effects from API level 29, so 33 lets the series use them.
    eng::DeviceServices::SetApiLevel(33);
    // Counts predefined effects only, by id and in the order played; other kinds of haptic event
    // are ignored.
    auto played = [] {
        std::vector<int> ids;
        for (const auto& e : eng::Haptics::Events())
            if (e.Kind == eng::HapticKind::Predefined)
                ids.push_back(e.Effect);
        return ids;
    };
    eng::Haptics::Clear();
    // Dropping "x" leaves the ids 0, 1, 2 and 9 for three delays. Each delay counts from the
    // effect before it, so 0, 1 and 2 play at 0, 0.2 and 0.4 s and 9 has no partner. The checks
    // fall at 0.1, 0.3 and 0.6 s.
    form->case1VibrateDelay->SetText("0 200 200");
    form->case1VibrateType->SetText("0 x 1 2 9");
    form->OnVibrate1Clicked();
    world.Engine->RunFor(0.1f, 0.02f);
    EXPECT_EQ(played(), std::vector<int>{0});
    world.Engine->RunFor(0.2f, 0.02f);
    EXPECT_EQ(played(), (std::vector<int>{0, 1})) << "the second 0.2 s after the first";
    world.Engine->RunFor(0.3f, 0.02f);
    EXPECT_EQ(played(), (std::vector<int>{0, 1, 2})) << "\"x\" left out, the id without a delay not played";

    struct Case {
        const char* delays;
        bool vibration;
    };
    // With no delays the series has nothing to pair its ids with, so only the third button's
    // effect is heard. With vibration off the delays are valid and still nothing may play.
    for (Case c : {Case{"", true}, Case{"0 0", false}}) {
        eng::Haptics::Clear();
        world.Data->SettingsData().Vibration = c.vibration;
        form->case1VibrateDelay->SetText(c.delays);
        form->OnVibrate1Clicked();
        form->OnVibrate3Clicked();
        world.Engine->RunFor(0.2f, 0.02f);
        EXPECT_EQ(played().size(), c.vibration ? 1u : 0u) << "only the single effect, or nothing with vibration off";
    }
    world.Data->SettingsData().Vibration = true;
}

TEST(VibrationPictures, TheTestScreenOnEveryShape) {
    for (const Shape& s : kShapes) {
        SCOPED_TRACE(s.name);
        ScreenWorld world({s.w, s.h}, 12, nullptr, s.top, s.bottom, RealAchievements);
        // Opened directly, as the way in through settings is covered by the test above.
        world.UI()->ShowUI<VibrationTextUIForm>();
        world.Engine->RunFor(0.5f);
        EXPECT_TRUE(world.Shot(std::string("vibration_test_") + s.name));
    }
}

} // namespace
