// The localisation service: the first start's device language, a stored language, dictionaries
// that are missing or cannot be read, missing keys, listeners and the localised date.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "tests/game/localization/LocalizationFixture.h"
#include "tests/support/StartServices.h"

using namespace l10n;

namespace {

// Runs the localisation service on the fixture's fresh settings and small dictionaries. SetUp
// writes the English dictionary and sets the locale to en_US but leaves the service unstarted, so
// a test first arranges files, stored language and locale, and StartLocalization then reads them.
// Results are checked through GetText, the language number left in the settings, and a log capture
// opened just before the step it watches. The name and path checks at the end call static methods
// only and need no fixture.
class Localization : public LocalizationFixture {};

TEST_F(Localization, TheFirstStartTakesTheDeviceLanguageByName) {
    struct Case {
        const char* Locale;
        LanguageEnum Expected;
    };
    // The region counts for Chinese: zh_HK and zh_TW give ChineseTW while zh_CN gives
    // ChineseSimplified. The first row carries an encoding suffix, which must not spoil the match.
    // Five rows (ca, he, lb, qq, af) have no language of their own here and end at English.
    const Case cases[] = {
        {"pt_BR.UTF-8", LanguageEnum::Portuguese}, {"zh_HK", LanguageEnum::ChineseTW},
        {"zh_TW", LanguageEnum::ChineseTW},        {"zh_CN", LanguageEnum::ChineseSimplified},
        {"ca_ES", LanguageEnum::English},          {"he_IL", LanguageEnum::English},
        {"in_ID", LanguageEnum::Indonesian},       {"nn_NO", LanguageEnum::Norwegian},
        {"sr_RS", LanguageEnum::SerboCroatian},    {"hr_HR", LanguageEnum::Croatian},
        {"ms_MY", LanguageEnum::Malay},            {"lb_LU", LanguageEnum::English},
        {"qq_ZZ", LanguageEnum::English},          {"af_ZA", LanguageEnum::English},
    };
    for (const Case& c : cases) {
        // LoadSystemLang is static and reads the device locale at the call, so the table needs no
        // running service.
        eng::Device::SetLocale(c.Locale);
        EXPECT_EQ(LocalizationManager::LoadSystemLang(), c.Expected) << c.Locale;
    }

    // The whole start: Portuguese (Brazil) is stored as the player's language, 3.
    Dictionary("Portuguese", R"({"next": "Próximo"})");
    // The loop left the locale at af_ZA, which would give English, so it has to be set again
    // before the service starts.
    eng::Device::SetLocale("pt_BR.UTF-8");
    // The device is asked only while no language is stored. If the settings already held one, the
    // 3 below would prove nothing.
    ASSERT_EQ(Settings().CurrentLanguage, LanguageEnum::Unset);
    StartLocalization();
    // Comparing the number, not the enumerator, makes this fail if LanguageEnum is ever
    // renumbered.
    EXPECT_EQ(static_cast<int>(Settings().CurrentLanguage), 3);
    EXPECT_EQ(localization->GetText("next"), "Próximo");
}

TEST_F(Localization, AStoredLanguageIsUsedWithoutAskingTheDevice) {
    Dictionary("Italian", R"({"next": "Avanti"})");
    Settings().CurrentLanguage = LanguageEnum::Italian;
    // The device disagrees with the stored language on purpose, and no French dictionary exists,
    // so asking the device could give neither 5 nor "Avanti".
    eng::Device::SetLocale("fr_FR");
    StartLocalization();
    EXPECT_EQ(static_cast<int>(Settings().CurrentLanguage), 5);
    EXPECT_EQ(localization->GetText("next"), "Avanti");
}

TEST_F(Localization, ADictionaryThatCannotBeUsedFallsBackToEnglish) {
    struct Case {
        const char* Language;
        LanguageEnum Value;
        const char* Text; // null: no file at all
    };
    // In order: no file, JSON cut off before its closing brace, an array in place of an object, a
    // value that is not a string, and an empty file. The Spanish row has a good "next", yet the
    // test expects English, so one bad value rejects the whole dictionary.
    const Case cases[] = {
        {"Thai", LanguageEnum::Thai, nullptr},
        {"German", LanguageEnum::German, "{ \"next\": \"Weiter\""},
        {"Dutch", LanguageEnum::Dutch, "[\"Volgende\"]"},
        {"Spanish", LanguageEnum::Spanish, R"({"next": "Siguiente", "level": 3})"},
        {"Greek", LanguageEnum::Greek, ""},
    };
    StartLocalization();
    int calls = 0;
    // The test keeps no pointer to this listener, so the service has to hold it for the calls to
    // arrive.
    localization->AddListener(std::make_shared<std::function<void()>>([&] { ++calls; }));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Language);
        if (c.Text)
            Dictionary(c.Language, c.Text);
        eng::LogCapture log;
        // Each round counts its own calls. From the second round on the service is already back on
        // English, and a failed change must still notify once.
        calls = 0;
        localization->ChangeLang(c.Value);
        // The fallback is stored too: the settings hold English (0), not the language that was
        // asked for.
        EXPECT_EQ(static_cast<int>(Settings().CurrentLanguage), 0);
        EXPECT_EQ(localization->GetText("next"), "Next");
        EXPECT_EQ(calls, 1) << "the listeners still hear of the change";
        // The same message, with the dictionary's path in front, is expected for a file that is
        // absent and for one that cannot be read.
        EXPECT_TRUE(log.Contains(std::string("Languages/") + c.Language + "不存在"));
    }
}

TEST_F(Localization, WithoutAUsableEnglishDictionaryKeysShowAsThemselves) {
    // The cast gives both list entries the type const char*; a bare nullptr beside a string
    // literal would leave the loop's list without a single type.
    for (const char* english : {static_cast<const char*>(nullptr), "not a dictionary"}) {
        SCOPED_TRACE(english ? english : "no file");
        if (english)
            Dictionary("English", english);
        else
            RemoveDictionary("English");
        // Restarting the services gives the second round a locator without the localisation
        // service registered in the first.
        MainServiceLocator::Reset();
        ASSERT_TRUE(vw::test::StartServices(*engine));
        // French has no file here, so the service falls back to English, which is unusable as
        // well. That is the last step: the dictionary stays empty and the stored language is still
        // 0.
        Settings().CurrentLanguage = LanguageEnum::French;
        eng::LogCapture log;
        StartLocalization();
        EXPECT_EQ(static_cast<int>(Settings().CurrentLanguage), 0);
        EXPECT_TRUE(localization->LangDic().empty());
        EXPECT_EQ(localization->GetText("next"), "next");
        EXPECT_GE(log.Count(eng::LogLevel::Error), 1);
    }
}

TEST_F(Localization, AMissingKeyIsShownAsItselfAndLogged) {
    StartLocalization();
    // Opened after the start, so the message found below comes from the lookup and not from
    // loading.
    eng::LogCapture log;
    EXPECT_EQ(localization->GetText("no_such_key"), "no_such_key");
    EXPECT_TRUE(log.Contains("Key:no_such_key不存在"));
    EXPECT_EQ(localization->GetText("claim"), "Claim");
}

TEST_F(Localization, ListenersRunInOrderAfterTheNewDictionaryIsIn) {
    Dictionary("French", R"({"next": "Suivant"})");
    StartLocalization();
    std::vector<std::string> heard;
    // Reads a text while it is being called, so "a:Suivant" proves that the new dictionary was in
    // place before the listeners ran.
    auto a = std::make_shared<std::function<void()>>([&] { heard.push_back("a:" + localization->GetText("next")); });
    auto b = std::make_shared<std::function<void()>>([&] { heard.push_back("b"); });
    // The same listener may be added twice and is then called twice.
    const LangListener both[] = {a, b, a};
    localization->AddListeners(both);
    localization->ChangeLang(LanguageEnum::French);
    EXPECT_EQ(heard, (std::vector<std::string>{"a:Suivant", "b", "a:Suivant"}));
    // Each removal takes one entry; a listener never added changes nothing.
    heard.clear();
    // The list goes from a, b, a to a, b: the later entry is the one removed, since dropping the
    // first would leave b, a and fail the order check below.
    localization->RemoveListener(a);
    localization->RemoveListener(std::make_shared<std::function<void()>>([] {}));
    localization->ChangeLang(LanguageEnum::English);
    EXPECT_EQ(heard, (std::vector<std::string>{"a:Next", "b"}));
    EXPECT_EQ(static_cast<int>(Settings().CurrentLanguage), 0);
}

TEST_F(Localization, TheDateIsTheYearAndTheTwoDigitMonth) {
    StartLocalization();
    struct Case {
        eng::DateTime Date;
        const char* Expected;
    };
    // The last second of 31 March must stay in March, and single-digit months are padded, so
    // January gives "01" while 12 stays as it is.
    const Case cases[] = {
        {eng::DateTime(2024, 3, 1), "2024 03"},
        {eng::DateTime(2024, 3, 31, 23, 59, 59), "2024 03"},
        {eng::DateTime(2026, 1, 9), "2026 01"},
        {eng::DateTime(2026, 12, 5), "2026 12"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(localization->GetDateLocalizedString(c.Date), c.Expected);
}

TEST(LanguageNames, EveryLanguageHasItsDictionaryPath) {
    // The language values run from 0 to 38 without a gap. Each needs a name that leads back to the
    // same value, so a new language has to extend this bound to be covered.
    for (int i = 0; i <= 38; ++i) {
        auto lang = static_cast<LanguageEnum>(i);
        std::string_view name = LocalizationManager::LanguageName(lang);
        ASSERT_FALSE(name.empty()) << i;
        EXPECT_EQ(LocalizationManager::LanguageFromName(name), lang);
    }
    EXPECT_EQ(LocalizationManager::DictionaryPath(LanguageEnum::French), "Languages/French");
    EXPECT_EQ(LocalizationManager::DictionaryPath(LanguageEnum::ChineseTW), "Languages/ChineseTW");
    EXPECT_TRUE(LocalizationManager::LanguageName(LanguageEnum::Unset).empty());
    EXPECT_FALSE(LocalizationManager::LanguageFromName("french").has_value()) << "names match case-sensitively";
}

} // namespace
