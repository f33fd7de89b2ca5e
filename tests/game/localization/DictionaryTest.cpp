// Every shipped dictionary, read from the built resource folder as the game reads it: there,
// one object of texts, exactly the English keys in the English order, each text with the
// English text's placeholders, and every text safe for the composite formatter. Later screens
// add their keys to English and to every translation; these tests hold them to it.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/StringFormat.h"
#include "tests/game/localization/Dictionaries.h"
#include "tests/support/TestSupport.h"

namespace localizationtest {
namespace {

// The placeholders of a text ("{0}", "{1:D2}", "{0,5}"); "{{" and "}}" are literal braces. A
// brace that opens and never closes counts as a placeholder of its own, so it never matches.
std::set<std::string> Placeholders(std::string_view text) {
    std::set<std::string> found;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "{{") == 0 || text.compare(i, 2, "}}") == 0) {
            ++i;
        } else if (text[i] == '{') {
            const size_t end = text.find('}', i);
            found.insert(std::string(text.substr(i, end == std::string_view::npos ? std::string_view::npos : end - i + 1)));
            if (end == std::string_view::npos)
                break;
            i = end;
        }
    }
    return found;
}

class EveryDictionary : public ::testing::TestWithParam<std::string_view> {
protected:
    static void SetUpTestSuite() {
        eng::Resources::SetRoot(vw::test::AssetBuildDir());
        std::string error;
        English = new nlohmann::ordered_json(ReadDictionary("English", &error).value_or(nlohmann::ordered_json()));
        ASSERT_TRUE(English->is_object() && !English->empty()) << "English: " << error << " (build vw_assets first)";
    }
    static void TearDownTestSuite() {
        delete English;
        English = nullptr;
        eng::Resources::ClearCache();
        eng::Resources::SetRoot({});
    }
    void SetUp() override {
        std::string error;
        auto dictionary = ReadDictionary(GetParam(), &error);
        ASSERT_TRUE(dictionary) << GetParam() << ": " << error;
        ASSERT_TRUE(dictionary->is_object()) << GetParam() << " is not one JSON object";
        Dictionary = std::move(*dictionary);
    }

    static inline nlohmann::ordered_json* English = nullptr;
    nlohmann::ordered_json Dictionary;
};

TEST_P(EveryDictionary, HoldsOnlyTextsAndNoneIsEmpty) {
    for (const auto& [key, text] : Dictionary.items()) {
        ASSERT_TRUE(text.is_string()) << key << " is not a text";
        EXPECT_FALSE(text.get<std::string>().empty()) << key;
    }
}

TEST_P(EveryDictionary, HoldsEveryEnglishKeyInTheEnglishOrderAndNoOther) {
    std::vector<std::string> english, keys;
    for (const auto& item : English->items())
        english.push_back(item.key());
    for (const auto& item : Dictionary.items())
        keys.push_back(item.key());
    for (const std::string& key : english)
        EXPECT_TRUE(Dictionary.contains(key)) << "missing " << key;
    for (const std::string& key : keys)
        EXPECT_TRUE(English->contains(key)) << key << " is not an English key";
    EXPECT_EQ(keys, english) << "the keys stand in another order than in English";
}

TEST_P(EveryDictionary, KeepsEachEnglishTextsPlaceholders) {
    for (const auto& [key, englishText] : English->items()) {
        if (!Dictionary.contains(key) || !Dictionary[key].is_string())
            continue; // reported by the tests above
        EXPECT_EQ(Placeholders(Dictionary[key].get<std::string>()), Placeholders(englishText.get<std::string>()))
            << key << ": " << Dictionary[key].get<std::string>();
    }
}

// The callers fill at most two arguments; every text must then format cleanly, with no stray
// brace that would make the formatter show the raw text and log.
TEST_P(EveryDictionary, EveryTextFormatsCleanly) {
    for (const auto& [key, text] : Dictionary.items()) {
        if (!text.is_string())
            continue;
        eng::LogCapture log;
        const std::string shown = eng::Format(text.get<std::string>(), "7", "8");
        EXPECT_EQ(log.Count(eng::LogLevel::Warning), 0) << key << ": " << text.get<std::string>();
        EXPECT_EQ(shown.find_first_of("{}"), std::string::npos) << key << ": " << shown;
    }
}

TEST_P(EveryDictionary, IsATranslationAndNotACopyOfEnglish) {
    if (GetParam() == "English")
        GTEST_SKIP();
    int same = 0;
    for (const auto& [key, text] : English->items())
        same += Dictionary.contains(key) && Dictionary[key] == text;
    // A few words are the same in many languages ("Level {0}", "Vibration", "Perfect!").
    EXPECT_LE(same, static_cast<int>(English->size()) / 10) << same << " texts are English as they stand";
}

INSTANTIATE_TEST_SUITE_P(Languages, EveryDictionary, ::testing::ValuesIn(LanguageNames),
                         [](const auto& info) { return std::string(info.param); });

TEST(DictionaryFiles, OneFilePerLanguageOfTheGameAndNoOther) {
    std::set<std::string> names(LanguageNames.begin(), LanguageNames.end());
    std::set<std::string> shownNames;
    for (const auto& [name, shown] : PublicPara::LocalizedLangName)
        shownNames.insert(name);
    EXPECT_EQ(names, shownNames) << "the language list and the game's display names name other languages";

    std::set<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(vw::test::AssetBuildDir() / "Languages"))
        if (entry.path().extension() == ".json")
            files.insert(entry.path().stem().string());
    EXPECT_EQ(files, names);
}

// The texts the game's code fills: the English text holds the arguments its caller passes.
TEST(EnglishDictionary, TextsWithArgumentsHoldTheirPlaceholders) {
    eng::Resources::SetRoot(vw::test::AssetBuildDir());
    auto english = ReadDictionary("English");
    eng::Resources::ClearCache();
    eng::Resources::SetRoot({});
    ASSERT_TRUE(english && english->is_object());
    const struct {
        const char* key;
        std::set<std::string> placeholders;
    } cases[] = {
        {"level", {"{0}"}},                      // the level number
        {"wins", {"{0}"}},                       // a trophy's win count
        {"revive_subtitle_new", {"{0}"}},        // "+3"
        {"specialLevelUnlockHint", {"{0}"}},     // the normal level that unlocks it
        {"challengeLevelUnlockHint", {"{0}", "{1}"}},
        {"paletteColorUnlockHint", {"{0}", "{1}"}},
        {"move", {}},                            // the caller puts ": 3/10" after it
        {"daily_challenge", {}},
        {"time", {}},
        {"specialLevel_title", {}},
        {"presenting_solution", {}},             // the dots follow it
        {"DCHint_finish", {}},
        {"DCHint_continue", {}},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(english->contains(c.key)) << c.key;
        EXPECT_EQ(Placeholders((*english)[c.key].get<std::string>()), c.placeholders) << c.key;
    }
    // Every key the screens, toasts and pop-ups of the game ask for by name.
    for (const char* key : {"next", "claim", "dc_unlocked", "dc_locked", "dog_unlocked", "dog_locked", "guide_1",
                            "guide_2", "hint_noad", "hint_addpipe", "nocoins", "victory_0", "victory_1", "victory_2",
                            "victory_3", "victory_4", "victory_5", "dogHintTitle_2", "dogHintTitle_3",
                            "dogLevelFinalThanks", "dog_guide", "dog_guide_daily", "dog_hint", "play", "playAgain",
                            "sharetext"})
        EXPECT_TRUE(english->contains(key)) << key;
}

TEST(DictionaryPlaceholders, AreReadAsTheFormatterReadsThem) {
    const struct {
        const char* text;
        std::set<std::string> placeholders;
    } cases[] = {
        {"Level {0}", {"{0}"}},
        {"{1} and {0}, {0}", {"{0}", "{1}"}},
        {"{0:D2} {1,5}", {"{0:D2}", "{1,5}"}},
        {"{{0}} is a brace", {}},
        {"open {0", {"{0"}},
        {"no placeholder", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Placeholders(c.text), c.placeholders) << c.text;
}

} // namespace
} // namespace localizationtest
