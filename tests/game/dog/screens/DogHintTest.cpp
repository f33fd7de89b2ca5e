// The pet's hint on a headless phone: the bones and bar of the levels won today, the hint's
// words, and Next back to the level, counted once, with the screen destroyed.
#include "game/Data/LanguageEnum.h"
#include "tests/game/dog/screens/DogScreensWorld.h"

namespace {

using namespace dogscreens;
using Hint = DogHintUIForm;

// The expected values follow (level - 1) % 3: level 4 opens a new round with 0 won, level 6 has 2
// won.
TEST(DogHintRules, TheLevelsWonTodayFromDogLevel) {
    for (auto [level, won] : {std::pair{1, 0}, {2, 1}, {3, 2}, {4, 0}, {5, 1}, {6, 2}})
        EXPECT_EQ(Hint::ProgressFor(level), won) << level;
}

TEST(DogHintScreen, ShowsTheBonesAndBarOfTheDayAndNextReturnsToTheLevelOnce) {
    struct Case {
        int dogLevel;
        bool lit1, lit2;
        float fill, width;
    };
    // Each level won adds 0.34 of fill and 90 of width, so dogLevel 3, with two won, gives 0.68
    // and 180. Bones are lit by alpha alone.
    for (const Case c : {Case{1, false, false, 0, 0}, Case{2, true, false, 0.34f, 90}, Case{3, true, true, 0.68f, 180}}) {
        SCOPED_TRACE(c.dogLevel);
        DogWorld w([&](UserData& u) { u.dogLevel = c.dogLevel; });
        Hint* hint = w.Open<Hint>();
        ASSERT_NE(hint, nullptr);
        EXPECT_EQ(hint->bone1->GetColor().a, c.lit1 ? 1.0f : 0.0f);
        EXPECT_EQ(hint->bone2->GetColor().a, c.lit2 ? 1.0f : 0.0f);
        EXPECT_EQ(hint->bone3->GetColor().a, 0.0f) << "the third bone is never lit during a level";
        EXPECT_NEAR(hint->sliderFill1->FillAmount(), c.fill, 1e-4f);
        EXPECT_NEAR(hint->sliderFill2->SizeDelta().x, c.width, 1e-4f);
        hint->OnESCClick();
        // The words are typed from 1.6 s to 2.4 s, so after 3 s the text is whole and the bar
        // stands enlarged and 200 lower.
        w.Engine().RunFor(3.0f);
        EXPECT_TRUE(hint->IsShow()) << "the back key does nothing";
        EXPECT_EQ(hint->speakText->GetText(), w.Text("dog_hint"));
        EXPECT_NEAR(ScaleX(hint->slider.Get()), 2.0f, 1e-3f);
        EXPECT_NEAR(hint->slider->LocalPosition().y, hint->sliderOriginPos.y - 200, 1e-2f);

        // Two presses before the close has run; the report is made only once the screen has gone,
        // so it is still 0 here and must then be 1, not 2.
        w.World->Touch(hint->nextButton.Get(), 0.0f);
        hint->OnNextClick();
        EXPECT_EQ(w.World->Achievements->Count(AchieveRequestType::enterDogLevel), 0) << "counted when it has gone";
        w.Engine().RunFor(1.0f);
        EXPECT_EQ(w.World->Achievements->Count(AchieveRequestType::enterDogLevel), 1) << "one press, one count";
        // The screen is looked up through the UI, as `hint` must not be used once the close has
        // destroyed it.
        EXPECT_EQ(w.World->UI()->GetUI<Hint>(), nullptr) << "destroyed on its close";
        EXPECT_TRUE(w.Pet->Modes.empty()) << "the level goes on; nothing starts";
    }
}

TEST(DogHintScreen, TheHintTypesWholeCharacters) {
    DogWorld w;
    FindMainService<ILocalizationService>()->ChangeLang(LanguageEnum::Ukrainian);
    const int total = CodePoints(w.Text("dog_hint"));
    Hint* hint = w.Open<Hint>(2.0f);  // half-way through the 0.8 s typing from 1.6 s
    const int typed = CodePoints(hint->speakText->GetText());
    EXPECT_GE(typed, 0);
    // The middle is not hit exactly: 40 characters allow 20, give or take 6.
    EXPECT_NEAR(typed, total / 2, total / 8 + 1);
}

} // namespace
