// The texts a player meets in the started game, played by touches: the tutorial's words on
// levels 1 and 2, an Arabic toast joined and in reading order, no key on screen while the
// dictionary loads, and the pet announced by its toast when it comes. Pictures of the tutorial and
// the toast are written next to the build's resource folder.
#include <set>

#include "engine/render/ArabicShaper.h"
#include "engine/storage/SaveFileStore.h"
#include "game/PopMsg/PopMsgSystem.h"
#include "game/Service/ILocalizationService.h"
#include "game/Service/IDogService.h"
#include "tests/game/localization/Dictionaries.h"
#include "tests/support/RealGame.h"

namespace {

using realgame::RealGame;

std::string English(const char* key) {
    auto dictionary = localizationtest::ReadDictionary("English");
    return dictionary ? (*dictionary)[key].get<std::string>() : std::string();
}

Zembra::PopMsg::PopMsg* Toast() { return PopMsgSystem::I().GetPopMsg(); }

void CollectTexts(eng::SceneObject* o, std::vector<eng::Text*>& out) {
    if (auto* t = o->GetComponent<eng::Text>(); t && o->ActiveInHierarchy())
        out.push_back(t);
    for (size_t i = 0; i < o->ChildCount(); ++i)
        CollectTexts(o->GetChild(i), out);
}

TEST(PlayerTexts, TheTutorialOfLevelsOneAndTwoShowsItsWords) {
    {
        RealGame game({1080, 1920}, {{"Level", 1}});
        ASSERT_TRUE(game.StartAndAgree());
        eng::Text* line = game.Form()->GuideText.Get();
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->GetText(), English("guide_1"));
        EXPECT_EQ(line->GetColor().a, 0) << "hidden until a tube is lifted";
        game.TapPipe(0);
        game.Engine->RunFor(0.3f);
        EXPECT_EQ(line->GetColor().a, 1) << "a lifted tube shows how to pour";
        EXPECT_TRUE(game.Shot("tutorial_level1"));
    }
    {
        RealGame game({1080, 1920}, {{"Level", 2}});
        ASSERT_TRUE(game.StartAndAgree());
        eng::Text* line = game.Form()->GuideText.Get();
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->GetText(), English("guide_2"));
        EXPECT_EQ(line->GetColor().a, 1);
        EXPECT_TRUE(game.Shot("tutorial_level2"));
    }
}

TEST(PlayerTexts, AnArabicToastIsJoinedAndInReadingOrder) {
    RealGame game({1080, 1920}, {{"Level", 5}});
    eng::SaveFileStore saves(game.Folder / "saves");
    ASSERT_TRUE(saves.Save("SettingsData.es3", "SettingsData", nlohmann::json{{"CurrentLanguage", 30}}));
    ASSERT_TRUE(game.StartAndAgree());
    // The daily challenge is still locked at level 5: its button says so in a toast.
    game.Touch(game.Form()->DailyChallenge.Get(), 0.8f);
    ASSERT_NE(Toast(), nullptr);
    auto arabic = localizationtest::ReadDictionary("Arabic");
    ASSERT_TRUE(arabic);
    const std::string shown = Toast()->text->GetText();
    EXPECT_EQ(shown, eng::ArabicShaper::Shape((*arabic)["dc_locked"].get<std::string>()));
    for (char32_t c : eng::TextShaper::Decode(shown))
        EXPECT_FALSE(c > 0x0621 && c <= 0x064A) << "unjoined letter U+" << std::hex << int(c);
    EXPECT_GT(Toast()->canvasGroup->Alpha, 0.9f);
    EXPECT_TRUE(game.Shot("toast_arabic"));
}

TEST(PlayerTexts, NoKeyShowsWhileStartingAndThePetIsAnnouncedWhenItComes) {
    // Level 12, past the pet's level: the start unlocks the pet, says so and shows it.
    RealGame game({1080, 1920}, {{"Level", 12}, {"DCUnlocked", true}, {"dogUnlocked", false}});
    auto english = localizationtest::ReadDictionary("English");
    ASSERT_TRUE(english);
    std::set<std::string> keys;
    for (const auto& [key, text] : english->items())
        if (key != text.get<std::string>())
            keys.insert(key);
    std::set<std::string> seen;
    auto look = [&] {
        std::vector<eng::Text*> texts;
        for (eng::SceneObject* root : game.Engine->GetScene().RootObjects())
            CollectTexts(root, texts);
        for (eng::Text* t : texts)
            if (keys.count(t->GetText()))
                seen.insert(t->GetText());
    };
    ASSERT_TRUE(game.Engine->RunUntil(
        [&] {
            look();
            return game.Interactive;
        },
        3000));
    ASSERT_TRUE(game.StartAndAgree());
    for (int i = 0; i < 180; ++i) {
        game.Engine->RunFrames(1);
        look();
    }
    EXPECT_TRUE(seen.empty()) << "a key on screen: " << *seen.begin();
    EXPECT_TRUE(game.User().dogUnlocked);
    ASSERT_NE(Toast(), nullptr);
    EXPECT_EQ(Toast()->text->GetText(), English("dog_unlocked"));
    IDogService* dog = FindMainService<IDogService>();
    ASSERT_NE(dog, nullptr);
    EXPECT_EQ(dog->dogState(), DogState::Sad) << "the hungry pet is there, as the toast says";
}

} // namespace
