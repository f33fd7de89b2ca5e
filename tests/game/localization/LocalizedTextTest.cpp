// Texts bound to a key: formatting with and without arguments, a placeholder that does not
// fit, the language change reaching every live text, the Arabic shaper, and a destroyed text
// leaving the listeners.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/ArabicShaper.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/UI/LocalizedText.h"
#include "tests/game/localization/LocalizationFixture.h"
#include "tests/support/StartServices.h"

using namespace l10n;

namespace {

// Builds real text objects and checks the string each one ends up showing. The service is started
// on English after the French and Arabic dictionaries are written; Make then binds a key and its
// arguments to a text, and ChangeLang reaches the live texts through the service's listeners. Two
// tests cover texts that exist before the service does, one refreshed by hand and one left to
// follow by itself.
class LocalizedTexts : public LocalizationFixture {
protected:
    // The base SetUp must come first, as it creates the engine, the resource root and the data
    // service that the dictionaries and StartLocalization rely on.
    void SetUp() override {
        LocalizationFixture::SetUp();
        Dictionary("French", R"({"level": "Niveau {0}", "next": "Suivant", "braces": "Garder {0}"})");
        Dictionary("Arabic", R"({"level": "المستوى {0}", "next": "التالي"})");
        StartLocalization();
    }
    // A text object with a LocalizedText showing `key` with `args`.
    LocalizedText* Make(const std::string& key, std::vector<std::string> args = {}) {
        eng::SceneObject* go = eng::Scene::Current().CreateObject<eng::RectTransform>("Label");
        // The Text goes on before the LocalizedText, so it is there to receive the string when
        // SetKey runs.
        go->AddComponent<eng::Text>();
        auto* localized = go->AddComponent<LocalizedText>();
        localized->SetKey(key, std::move(args));
        return localized;
    }
    // The inner GetText returns the eng::Text component, the outer one the string it shows.
    static std::string Shown(LocalizedText* t) { return t->GetText()->GetText(); }
};

TEST_F(LocalizedTexts, ArgumentsFormatTheTextAndNoArgumentsLeaveItAsItIs) {
    // Without arguments no formatting takes place, so braces meant literally survive.
    EXPECT_EQ(Shown(Make("braces")), "Keep {0} as it is");
    EXPECT_EQ(Shown(Make("braces", {"this"})), "Keep this as it is");
    EXPECT_EQ(Shown(Make("two", {"3", "5"})), "3 of 5");
    EXPECT_EQ(Shown(Make("missing_key")), "missing_key");
}

TEST_F(LocalizedTexts, APlaceholderWithoutItsArgumentShowsTheTextUnformatted) {
    Dictionary("English", R"({"two": "{0} of {1}", "printf": "%s won %d coins {0}", "open": "{0 and"})");
    // English is already active, yet the change must read the replaced file again; otherwise the
    // new keys below would be missing.
    localization->ChangeLang(LanguageEnum::English);
    struct Case {
        const char* Key;
        std::vector<std::string> Args;
        const char* Expected;
        bool Warns;
    };
    // With only "3" for "{0} of {1}" nothing is filled in: the raw text appears, not "3 of {1}",
    // and a warning is logged. An unclosed brace is treated the same way. Percent signs are plain
    // characters, and a surplus argument is dropped silently.
    const Case cases[] = {
        {"two", {"3"}, "{0} of {1}", true},
        {"open", {"3"}, "{0 and", true},
        {"printf", {"7"}, "%s won %d coins 7", false},
        {"two", {"1", "2", "3"}, "1 of 2", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Key);
        // A new capture for each case keeps one case's warning from counting in the next.
        eng::LogCapture log;
        EXPECT_EQ(Shown(Make(c.Key, c.Args)), c.Expected);
        EXPECT_EQ(log.Count(eng::LogLevel::Warning) > 0, c.Warns);
    }
}

TEST_F(LocalizedTexts, ALanguageChangeShowsEveryLiveTextAgainWithItsArguments) {
    LocalizedText* level = Make("level", {"12"});
    LocalizedText* next = Make("next");
    // Neither text gets its key again, so the "12" shown below comes from the arguments the text
    // has kept.
    localization->ChangeLang(LanguageEnum::French);
    EXPECT_EQ(Shown(level), "Niveau 12");
    EXPECT_EQ(Shown(next), "Suivant");
    localization->ChangeLang(LanguageEnum::English);
    EXPECT_EQ(Shown(level), "Level 12");
}

TEST_F(LocalizedTexts, ArabicTextGoesThroughTheShaperArgumentsIncluded) {
    LocalizedText* level = Make("level", {"12"});
    localization->ChangeLang(LanguageEnum::Arabic);
    // The argument goes in before shaping: the expected value is the shaper's result for the whole
    // finished string, not for the template.
    EXPECT_EQ(Shown(level), eng::ArabicShaper::Shape("المستوى 12"));
    EXPECT_NE(Shown(level), "المستوى 12") << "joined and reordered for a left-to-right renderer";
    // A key the Arabic dictionary lacks: the key itself, through the shaper (which leaves Latin as it is).
    EXPECT_EQ(Shown(Make("claim")), "claim");
}

TEST_F(LocalizedTexts, ADestroyedTextNoLongerListens) {
    LocalizedText* gone = Make("next");
    LocalizedText* kept = Make("next");
    // Destroyed at once, without waiting for a frame, so the change on the next line would call
    // into a dead object if its listener were still registered.
    eng::Scene::Current().DestroyImmediate(gone->GetSceneObject());
    localization->ChangeLang(LanguageEnum::French);
    EXPECT_EQ(Shown(kept), "Suivant");
}

TEST_F(LocalizedTexts, AKeySetBeforeTheServiceExistsIsShownOnceItDoes) {
    // Drops the service SetUp started. The fixture's localization pointer is not updated by this
    // and must not be used until StartLocalization sets it again.
    MainServiceLocator::Reset();
    eng::SceneObject* go = eng::Scene::Current().CreateObject<eng::RectTransform>("Early");
    go->AddComponent<eng::Text>();
    auto* early = go->AddComponent<LocalizedText>();
    early->SetKey("next");
    EXPECT_EQ(Shown(early), "") << "no service yet: nothing, never the key";
    ASSERT_TRUE(vw::test::StartServices(*engine));
    StartLocalization();
    early->UpdateText();
    EXPECT_EQ(Shown(early), "Next");
}

} // namespace

// A screen built early in start-up makes its texts before the localisation service exists: they
// show nothing (never their keys) until it has its dictionary, then its texts, and follow later
// changes.
class TextsMadeBeforeTheService : public LocalizationFixture {};

// This fixture starts only the data service, so both texts are made with no localisation service
// registered.
TEST_F(TextsMadeBeforeTheService, ShowTheirTextOnceTheServiceIsReadyAndFollowLaterChanges) {
    Dictionary("French", R"({"next": "Suivant"})");
    auto make = [](const std::string& key) {
        eng::SceneObject* go = eng::Scene::Current().CreateObject<eng::RectTransform>("Label");
        go->AddComponent<eng::Text>();
        auto* localized = go->AddComponent<LocalizedText>();
        localized->SetKey(key);
        return localized;
    };
    LocalizedText* early = make("next");
    LocalizedText* gone = make("claim");
    EXPECT_EQ(early->GetText()->GetText(), "");
    eng::Scene::Current().Destroy(gone->GetSceneObject());
    // Destroy, unlike DestroyImmediate, is given a frame to finish, so the text is gone before the
    // service starts and must not be reached by it.
    engine->RunFrames(1);

    // Nothing touches the text after this call, so it has to pick up its string from the service's
    // start alone.
    StartLocalization();
    EXPECT_EQ(early->GetText()->GetText(), "Next");
    localization->ChangeLang(LanguageEnum::French);
    EXPECT_EQ(early->GetText()->GetText(), "Suivant");
}
