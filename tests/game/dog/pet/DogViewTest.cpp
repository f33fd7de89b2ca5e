// The pet view and the game screen's pet widgets: typing and holding a line, code points typed
// whole, the bubble's colours, taps and language changes over a line, the fidget, the bar of
// the day's bones.
#include "engine/ui/Image.h"
#include "game/Data/LanguageEnum.h"
#include "game/Dog/DogLevelLabelControl.h"
#include "game/Dog/DogSlider.h"
#include "game/Service/IGameService.h"
#include "game/Service/ILocalizationService.h"
#include "game/TextEffect/GradientText.h"
#include "game/UI/UIForms/GameUIForm.h"
#include "tests/game/dog/pet/PetGame.h"

namespace {

using pettest::PetGame;
using pettest::PetUser;

// Checks the shape of the bytes: a lead byte that gives the length, then that many continuation
// bytes. An empty string passes, which the watcher needs because the bubble is empty before and
// after a line.
bool ValidUtf8(const std::string& s) {
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The top bits of the lead byte give the length: 0xD0 >> 5 is 6, so 2 bytes; 0xE4 >> 4 is
        // 14, so 3; 0xF0 >> 3 is 30, so 4. A stray continuation byte such as 0x80 matches none of
        // them and gives 0.
        const size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        // The second condition catches a character cut off at the end of the string, which is what
        // typing byte by byte would show.
        if (n == 0 || i + n > s.size())
            return false;
        // Continuation bytes have the form 10xxxxxx, so shifting them right by 6 leaves 2.
        for (size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) >> 6) != 2)
                return false;
        i += n;
    }
    return true;
}

// The happy pet of the day's second pet level, which says nothing of its own once its start
// line is dropped: the view's lines are the test's alone.
struct QuietPet : PetGame {
    // dogLevel 2 is the second position of the day, the one with the happy pet.
    QuietPet() : PetGame(PetUser({{"dogLevel", 2}})) {}
    // The order matters: the fade-in may schedule a start line, so ClearSpeak comes after it, and
    // the 0.6 s lets the scale tween end so that taps are answered. Returns false if the game does
    // not start or the pet is not happy with a view.
    bool Begin() {
        if (!Start())
            return false;
        game.Game()->StartLevel(GameMode::DogLevel);
        Dog()->DogFadeIn();
        Run(0.6f);
        Dog()->ClearSpeak();
        return Dog()->dogState() == DogState::Happy && View() != nullptr;
    }
    // Seconds until the bubble shows `full` whole, and until it is empty again; every step a
    // prefix of `full` in whole characters.
    std::pair<float, float> Watch(const std::string& full) {
        // -1 stands for not seen yet. It is returned as it is when the 20 s run out, and the
        // callers' time checks then fail.
        float typed = -1, cleared = -1;
        for (int f = 1; f < 60 * 20 && cleared < 0; ++f) {
            game.Engine->RunFrames(1);
            const std::string now = Bubble();
            EXPECT_TRUE(ValidUtf8(now)) << "a broken character in \"" << now << "\"";
            // Compares only as many bytes as are on show, so an empty bubble passes, while text
            // left from another line fails at once.
            EXPECT_EQ(full.compare(0, now.size(), now), 0) << now;
            if (typed < 0 && now == full)
                typed = static_cast<float>(f) / 60.0f;
            // Counts only once the whole line was seen, because the bubble is also empty before
            // the first character.
            if (typed >= 0 && now.empty())
                cleared = static_cast<float>(f) / 60.0f;
        }
        return {typed, cleared};
    }
};

TEST(PetBubble, AFiftyCharacterLineTypesIn3sAndStays5sMore) {
    QuietPet pet;
    ASSERT_TRUE(pet.Begin());
    const std::string line(50, 'w');
    ASSERT_TRUE(pet.View()->ShowSpeakText(line)); // a key without a text shows as itself
    const auto [typed, cleared] = pet.Watch(line);
    // 50 characters at 0.06 s each make 3 s, and the 5 s hold puts the clearing at 8 s.
    EXPECT_NEAR(typed, 3.0f, 0.05f);
    EXPECT_NEAR(cleared, 8.0f, 0.05f);
    // The key is forgotten together with the text, so a later language change has nothing to type
    // again.
    EXPECT_TRUE(pet.View()->dogLastTextKey.empty());
}

TEST(PetBubble, LinesTypeByCharacterNotByteInEveryScriptAndAtOnceInArabic) {
    const struct {
        LanguageEnum language;
        const char* key;
        bool fixed; // Arabic types any line in 0.25 s
    } cases[] = {{LanguageEnum::Russian, "dog_sad1_1", false},
                 {LanguageEnum::ChineseSimplified, "dog_first_3", false},
                 {LanguageEnum::Hindi, "dog_enc2_1", false},
                 {LanguageEnum::Arabic, "dog_first_2", true}};
    for (const auto& c : cases) {
        QuietPet pet;
        ASSERT_TRUE(pet.Begin());
        // The language changes before the text is read and shown, so the expected line and the
        // typed one are in the same language.
        FindMainService<ILocalizationService>()->ChangeLang(c.language);
        const std::string line = FindMainService<ILocalizationService>()->GetText(c.key);
        // A missing text comes back as its key, so this makes sure the language really has the
        // line.
        ASSERT_NE(line, c.key);
        ASSERT_TRUE(pet.View()->ShowSpeakText(c.key));
        const float expected = c.fixed ? 0.25f : 0.06f * static_cast<float>(eng::Text::VisibleLength(line));
        // Makes sure the line can tell the two ways of typing apart. With 20 Cyrillic letters of 2
        // bytes, typing takes 1.2 s by character and 2.4 s by byte, and 1.8 < 2.7 holds.
        EXPECT_LT(expected * 1.5f, 0.06f * static_cast<float>(line.size()) + 0.3f) << "fewer characters than bytes";
        const auto [typed, cleared] = pet.Watch(line);
        EXPECT_NEAR(typed, expected, 0.05f) << c.key;
        EXPECT_NEAR(cleared, expected + 5.0f, 0.05f) << c.key;
    }
}

TEST(PetBubble, ColoursFollowTheBackground) {
    QuietPet pet;
    ASSERT_TRUE(pet.Begin());
    auto* gradient = pet.View()->dogText->GetSceneObject()->GetComponent<GradientText>();
    ASSERT_NE(gradient, nullptr);
    const eng::Color flat{1, 0.2961274f, 0, 1}, light{1, 0.8901961f, 0.6745098f, 1}, orange{1, 0.5372549f, 0, 1};
    // Backgrounds 9 and 11 take one flat colour while 10 between them keeps the gradient, so the
    // choice goes by single IDs and not by a range.
    const struct {
        int background;
        eng::Color top, bottom;
    } cases[] = {{0, light, orange}, {1, light, orange}, {9, flat, flat}, {10, light, orange}, {11, flat, flat}};
    ShopData& shop = pet.game.Data()->ShopData();
    for (const auto& c : cases) {
        shop.SetCurrentBackgroundID(c.background);
        // Confirms that the shop took the ID; otherwise the colours below would be those of the
        // background before.
        ASSERT_EQ(shop.CurrentBackgroundID(), c.background);
        ASSERT_TRUE(pet.View()->ShowSpeakText("dog_tap1_1"));
        // Read without running a frame: the colours are set while the line is being shown, so a
        // new background takes effect with the next line.
        EXPECT_EQ(gradient->topColor, c.top) << c.background;
        EXPECT_EQ(gradient->bottomColor, c.bottom) << c.background;
    }
    shop.SetCurrentBackgroundID(0);
}

TEST(PetBubble, ATapClearsTheLineAndALanguageChangeRetypesOnlyTheLineOnShow) {
    QuietPet pet;
    ASSERT_TRUE(pet.Begin());
    DogControl* view = pet.View();
    ILocalizationService* texts = FindMainService<ILocalizationService>();
    // A language change while a line shows types it again in the new language.
    ASSERT_TRUE(view->ShowSpeakText("dog_first_1"));
    // The hold alone lasts 5 s, so after 4 s the line is still on show whatever its length.
    pet.Run(4);
    texts->ChangeLang(LanguageEnum::German);
    pet.Dog()->UpdateDogTextDisplay();
    const std::string german = texts->GetText("dog_first_1");
    // The watcher accepts only beginnings of the German line from the first frame on, so the old
    // text has to be gone by then.
    const auto [typed, cleared] = pet.Watch(german);
    EXPECT_GT(typed, 0);
    // The full 5 s again, not what was left of the first hold.
    EXPECT_NEAR(cleared - typed, 5.0f, 0.05f) << "a fresh hold";
    // After the hold nothing comes back.
    texts->ChangeLang(LanguageEnum::French);
    pet.Dog()->UpdateDogTextDisplay();
    pet.Run(0.5f);
    EXPECT_EQ(pet.Bubble(), "");
    // A tap clears the line at once and forgets it.
    ASSERT_TRUE(view->ShowSpeakText("dog_first_1"));
    pet.Run(1);
    pet.game.Touch(view->btn.Get(), 0.0f);
    // The game is in French here, and "Coucou" is how the old line begins. The tap may bring a
    // line of its own, so the checks ask only that the old one is gone.
    EXPECT_EQ(pet.Bubble().rfind("Coucou", 0), std::string::npos);
    EXPECT_NE(pet.View()->dogLastTextKey, "dog_first_1");
    texts->ChangeLang(LanguageEnum::English);
}

// A refused line must still be marked as said, or it would stay pending and block the ones after
// it.
TEST(PetBubble, AHiddenBubbleRefusesTheLineWhichStillCountsAsSaid) {
    QuietPet pet;
    ASSERT_TRUE(pet.Begin());
    pet.View()->dogText->GetSceneObject()->SetActive(false);
    EXPECT_FALSE(pet.View()->ShowSpeakText("dog_tap1_1"));
    pet.Dog()->SpeakPraise1();
    ASSERT_GT(pet.TimeUntil([&] { return pet.Dog()->Pending().dogHasSpoken; }, 6), 0);
    // The refused line leaves no key behind, so a language change cannot bring it up later.
    EXPECT_TRUE(pet.View()->dogLastTextKey.empty());
}

TEST(PetFidget, OnlyTheContentPetFidgetsAndOnlyFromItsRestingState) {
    const struct {
        const char* name;
        nlohmann::json user;
        bool fidgets;
    } cases[] = {{"content", {{"dogFinished", true}}, true},
                 {"hungry", {{"dogFinished", false}}, false},
                 {"asleep", {{"dogFinished", true}, {"dogIsSleep", true}}, false}};
    for (const auto& c : cases) {
        PetGame pet(PetUser(c.user));
        ASSERT_TRUE(pet.Start());
        pet.Dog()->DogFadeIn();
        eng::Animator* animator = pet.View()->animator.Get();
        float firstMove = -1;
        // Runs 23 s, past the moment the fidget is due, and stops at the first movement. For the
        // hungry and the sleeping pet firstMove has to stay at -1 throughout.
        for (int f = 1; f <= 60 * 23 && firstMove < 0; ++f) {
            // A line shown at 19 s keeps "Interact" playing through the fidget's moment.
            if (f == 60 * 19 + 50 && c.fidgets)
                pet.View()->ShowSpeakText("dog_tap1_1");
            pet.game.Engine->RunFrames(1);
            if (animator->CurrentStateName().rfind("Move", 0) == 0)
                firstMove = static_cast<float>(f) / 60.0f;
        }
        if (c.fidgets)
            EXPECT_NEAR(firstMove, 19.83f + 0.6f, 0.1f) << c.name << ": after the line's Interact";
        else
            EXPECT_LT(firstMove, 0) << c.name;
    }
}

TEST(PetWidgets, TheBarOfTheDaysBonesAndThePetPlate) {
    PetGame pet(PetUser());
    ASSERT_TRUE(pet.Start());
    GameUIForm* form = pet.game.Form();
    DogSlider* slider = form->dogSlider.Get();
    ASSERT_NE(slider, nullptr);
    EXPECT_FALSE(form->dogLevelUI->ActiveInHierarchy()) << "not on the normal board";
    // Switches the screen's widgets alone, without starting a pet level, so the record and the
    // background can be changed freely below.
    form->SetUICG(GameMode::DogLevel);
    ASSERT_TRUE(form->dogLevelUI->ActiveInHierarchy());
    // The bar shows the bones already earned, one less than the day's position: dogLevel 3 gives
    // "2/3", and dogLevel 4 starts a new day at "0/3". The bone's sprite depends on the background
    // alone: 1, 9 and 11 use the second one, 0 and 10 the first.
    const struct {
        int dogLevel, background;
        const char* text;
        float fill, width;
        const char* bone;
    } cases[] = {{1, 0, "0/3", 0.0f, 0, "dog_bone_fill_1"},   {2, 0, "1/3", 0.33f, 93, "dog_bone_fill_1"},
                 {3, 0, "2/3", 0.66f, 180, "dog_bone_fill_1"}, {4, 0, "0/3", 0.0f, 0, "dog_bone_fill_1"},
                 {3, 1, "2/3", 0.66f, 180, "dog_bone_fill_2"}, {2, 9, "1/3", 0.33f, 93, "dog_bone_fill_2"},
                 {2, 11, "1/3", 0.33f, 93, "dog_bone_fill_2"}, {2, 10, "1/3", 0.33f, 93, "dog_bone_fill_1"}};
    for (const auto& c : cases) {
        pet.game.User().dogLevel = c.dogLevel;
        pet.game.Data()->ShopData().SetCurrentBackgroundID(c.background);
        // One frame lets the widgets pick up the new record and background.
        pet.game.Engine->RunFrames(1);
        EXPECT_EQ(slider->levelText->GetText(), c.text) << c.dogLevel;
        // The fill is 0.33 and not a third: the tolerance of 1e-5 would refuse 0.3333.
        EXPECT_NEAR(slider->boneFillImage->FillAmount(), c.fill, 1e-5) << c.dogLevel;
        EXPECT_EQ(slider->sliderFillImage->GetRectTransform()->SizeDelta().x, c.width) << c.dogLevel;
        EXPECT_EQ(slider->boneFillImage->GetSprite(), PipeManager::ResolveSprite({"Dog_SA", c.bone})) << c.background;
        const BackgroundData* bg = pet.game.Data()->ShopData().GetCurrentBackgroundData();
        DogLevelLabelControl* label = form->dogLevelLabel.Get();
        // Checked only for backgrounds that name a plate of their own.
        if (bg && !bg->dogLabel.IsEmpty())
            EXPECT_EQ(label->label1->GetSprite(), PipeManager::ResolveSprite(bg->dogLabel)) << c.background;
        // The plate keeps its width whichever sprite it carries.
        EXPECT_EQ(label->label1->GetRectTransform()->SizeDelta().x, 380);
    }
    pet.game.Data()->ShopData().SetCurrentBackgroundID(0);
    form->SetUICG(GameMode::Normal);
    EXPECT_FALSE(form->dogLevelUI->ActiveInHierarchy());
}

} // namespace
