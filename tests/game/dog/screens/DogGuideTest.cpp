// The pet's guide on a headless phone: which words it types, what its Next starts and records,
// and a guide kept between showings that draws itself in from the start every time.
#include "game/Data/LanguageEnum.h"
#include "tests/game/dog/screens/DogScreensWorld.h"

namespace {

using namespace dogscreens;
using Guide = DogGuideUIForm;

// The first-meeting flag outranks the daily one: while dogGuide is false the daily flag changes
// nothing, and only with both flags true is the key empty.
TEST(DogGuideRules, TheFirstMeetingThenTheDailyWordsThenNone) {
    struct Case {
        bool guide, daily;
        const char* key;
    };
    for (const Case c : {Case{false, false, "dog_guide"}, Case{false, true, "dog_guide"},
                         Case{true, false, "dog_guide_daily"}, Case{true, true, ""}}) {
        UserData u;
        u.dogGuide = c.guide;
        u.dogGuideDaily = c.daily;
        // The two flags print as digits on a failure, so "10" is the case with the guide seen and
        // the daily words still due.
        EXPECT_EQ(Guide::TextKeyFor(u), c.key) << c.guide << c.daily;
    }
}

TEST(DogGuideScreen, NextStartsThePetLevelOnceAndOnlyTheFirstGuideBringsTheFirstMeetingLines) {
    struct Case {
        bool guideSeen;
        const char* key;
        int firstSpeaks;
    };
    // Only dogGuide is set here; the daily key of the second case also needs the world's record to
    // begin with dogGuideDaily false.
    for (const Case c : {Case{false, "dog_guide", 1}, Case{true, "dog_guide_daily", 0}}) {
        SCOPED_TRACE(c.key);
        DogWorld w([&](UserData& u) { u.dogGuide = c.guideSeen; });
        Guide* guide = w.Open<Guide>(4.9f);
        ASSERT_NE(guide, nullptr);
        guide->OnESCClick();
        EXPECT_TRUE(guide->IsShow()) << "the back key does nothing";
        EXPECT_EQ(guide->dogText->GetText(), w.Text(c.key));
        EXPECT_NEAR(guide->hintText->Alpha, 1.0f, 1e-3f);
        EXPECT_NEAR(ScaleX(guide->nextButton.Get()), 1.0f, 1e-3f);
        EXPECT_NEAR(ScaleX(guide->bone3.Get()), 0.6f, 1e-3f);

        // A touch with 0 s after it and a direct call to the handler make a double press while the
        // guide is still closing. One mode, one fade-in and one report show that the second press
        // does nothing.
        w.World->Touch(guide->nextButton.Get(), 0.0f);
        guide->OnNextClick();
        EXPECT_EQ(w.Pet->Modes, std::vector<GameMode>{GameMode::DogLevel});
        EXPECT_EQ(w.Dog->FadeIns, 1);
        // Next also sets dogGuide, so whether the first-meeting lines come has to rest on the
        // value the flag had before the press.
        EXPECT_EQ(w.Dog->FirstSpeaks, c.firstSpeaks);
        EXPECT_TRUE(w.User().dogGuide);
        EXPECT_TRUE(w.User().dogGuideDaily);
        EXPECT_EQ(w.World->Achievements->Count(AchieveRequestType::enterDogLevel), 1);
        w.Engine().RunFor(0.4f);
        EXPECT_FALSE(guide->IsShow());
    }
}

TEST(DogGuideScreen, AGuideShownAgainOnALaterDayStartsEmptyAndDrawsItselfInAgain) {
    DogWorld w;
    Guide* guide = w.Open<Guide>(4.9f);
    w.World->Touch(guide->nextButton.Get(), 0.5f);
    ASSERT_FALSE(guide->IsShow());

    // A new day in the same run clears the daily flag; the pet asks again.
    w.User().dogGuideDaily = false;
    // The first Next set both flags and only the daily one was cleared, so this showing must end
    // on dog_guide_daily.
    Guide* again = w.Open<Guide>();
    ASSERT_EQ(again, guide) << "the guide is kept between showings";
    for (eng::Transform* t : {guide->dogBody.Get(), guide->halo.Get(), guide->bubble2.Get(), guide->bone1.Get()})
        EXPECT_LT(ScaleX(t), 0.05f) << t->GetSceneObject()->Name();
    EXPECT_LT(ScaleX(guide->nextButton.Get()), 0.05f);
    EXPECT_EQ(guide->dogText->GetText(), "");
    EXPECT_NEAR(guide->textBack->Alpha, 0.0f, 1e-3f);
    // The press of the first showing must not leave the button disabled, or the touch below would
    // start no second level.
    EXPECT_TRUE(guide->nextButton->Interactable());
    w.Engine().RunFor(4.9f);
    EXPECT_EQ(guide->dogText->GetText(), w.Text("dog_guide_daily"));
    w.World->Touch(guide->nextButton.Get(), 0.5f);
    EXPECT_EQ(w.Pet->Modes.size(), 2u) << "its Next works again";
}

TEST(DogGuideScreen, TheWordsTypeWholeCharactersInEveryScript) {
    for (LanguageEnum language : {LanguageEnum::Russian, LanguageEnum::ChineseSimplified, LanguageEnum::Hindi}) {
        SCOPED_TRACE(static_cast<int>(language));
        DogWorld w;
        FindMainService<ILocalizationService>()->ChangeLang(language);
        const int total = CodePoints(w.Text("dog_guide"));
        Guide* guide = w.Open<Guide>(3.3f);  // half-way through the 1 s typing from 2.8 s
        const int typed = CodePoints(guide->dogText->GetText());
        EXPECT_GE(typed, 0) << "never half a character";
        // The margin grows with the text: 80 characters must show 40, give or take 11, so neither
        // an empty nor a full text passes.
        EXPECT_NEAR(typed, total / 2, total / 8 + 1);
    }
}

} // namespace
