/*
 * Passes share, mail and toast requests to the device's system services and turns the device's
 * locale into the game's language value. Sharing, mail, toast and the system language first ask
 * whether this is the editor, and if so return before any device call. SystemLanguange feeds the
 * two device codes to LanguageFromCodes, whose answer depends on its arguments alone. LanguageName
 * goes on from such a value to its text, by position in a fixed list.
 */
#include "game/Utility/AndroidUtils.h"

#include <array>
#include <cctype>
#include <exception>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Url.h"
#include "engine/platform/Application.h"
#include "engine/platform/DeviceServices.h"
#include "game/Service/IADService.h"
#include "game/Service/MainServiceLocator.h"

namespace {

std::string Lower(std::string_view text) {
    std::string out;
    // The inner cast matters: std::tolower is undefined for a negative value, which a plain char
    // above 127 can be.
    for (char c : text)
        out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// LanguageName indexes this by the enumerator's numeric value, so the order must follow
// MySystemLanguage exactly: Afrikaans is 0, English 10, Malay 48. A new enumerator needs its name
// at the same position.
constexpr std::array<std::string_view, 49> LanguageNames{
    "Afrikaans", "Arabic",    "Basque",     "Belarusian", "Bulgarian",     "Catalan",           "Chinese",
    "Czech",     "Danish",    "Dutch",      "English",    "Estonian",      "Faroese",           "Finnish",
    "French",    "German",    "Greek",      "Hebrew",     "Hungarian",     "Icelandic",         "Indonesian",
    "Italian",   "Japanese",  "Korean",     "Latvian",    "Lithuanian",    "Norwegian",         "Polish",
    "Portuguese", "Romanian", "Russian",    "SerboCroatian", "Slovak",     "Slovenian",         "Spanish",
    "Swedish",   "Thai",      "Turkish",    "Ukrainian",  "Vietnamese",    "ChineseSimplified", "ChineseTraditional",
    "Unknown",   "Hindi",     "ChineseHK",  "ChineseTW",  "Croatian",      "Luxembourgish",     "Malay",
};

// Restarting the cool-down must not stop the share: without an advertising service there is
// no cool-down to restart.
void RestartAdCoolDown() {
    try {
        MainServiceLocator::I().GetService<IADService>()->SetADFreeCountDown(2);
    } catch (const std::exception& e) {
        eng::Log::Warning(std::string("NativeShare: no advertising cool-down to restart (") + e.what() + ")");
    }
}

} // namespace

void AndroidUtils::NativeShare(std::string_view text) {
    if (eng::Application::IsEditor())
        return;
    // Comes after the editor check, so a share tried in the tools leaves the cool-down alone.
    RestartAdCoolDown();
    eng::DeviceServices::StartShare(text, "text/plain", "Share with");
}

void AndroidUtils::FeedBack(std::string_view email, std::string_view sub, std::string_view content) {
    if (eng::Application::IsEditor())
        return;
    // The address goes into a link, so it is escaped like any other part of one.
    eng::DeviceServices::StartMail("mailto:" + eng::Url::Escape(email), sub, content);
}

void AndroidUtils::Toast(std::string_view text) {
    if (eng::Application::IsEditor())
        return;
    eng::DeviceServices::PostToast(text, true);
}

MySystemLanguage AndroidUtils::SystemLanguange() {
    if (eng::Application::IsEditor())
        return MySystemLanguage::English;
    return LanguageFromCodes(eng::DeviceServices::DefaultLanguage(), eng::DeviceServices::DefaultCountry());
}

std::string AndroidUtils::GetCountry() {
    std::string country = eng::DeviceServices::ConfigurationCountry();
    eng::Log::Info("country:" + country);
    return country;
}

MySystemLanguage AndroidUtils::LanguageFromCodes(std::string_view languageCode, std::string_view countryCode) {
    using L = MySystemLanguage;
    // Two codes may share a language: Java locales have used the older "in" for Indonesian beside
    // "id", and both written forms of Norwegian map to one value. The array size must equal the
    // number of rows, since a spare element would hold an empty code and match an empty language.
    static const std::array<std::pair<std::string_view, L>, 44> table{{
        {"en", L::English},    {"fr", L::French},     {"de", L::German},        {"pt", L::Portuguese},
        {"es", L::Spanish},    {"it", L::Italian},    {"hu", L::Hungarian},     {"nl", L::Dutch},
        {"pl", L::Polish},     {"cs", L::Czech},      {"sv", L::Swedish},       {"ro", L::Romanian},
        {"da", L::Danish},     {"fi", L::Finnish},    {"id", L::Indonesian},    {"in", L::Indonesian},
        {"nb", L::Norwegian},  {"nn", L::Norwegian},  {"bg", L::Bulgarian},     {"hr", L::Croatian},
        {"et", L::Estonian},   {"el", L::Greek},      {"is", L::Icelandic},     {"lv", L::Latvian},
        {"lt", L::Lithuanian}, {"ru", L::Russian},    {"sr", L::SerboCroatian}, {"sk", L::Slovak},
        {"sl", L::Slovenian},  {"tr", L::Turkish},    {"uk", L::Ukrainian},     {"ar", L::Arabic},
        {"hi", L::Hindi},      {"ja", L::Japanese},   {"ko", L::Korean},        {"ms", L::Malay},
        {"th", L::Thai},       {"vi", L::Vietnamese}, {"af", L::Afrikaans},     {"be", L::Belarusian},
        {"ca", L::Catalan},    {"eu", L::Basque},     {"fo", L::Faroese},       {"he", L::Hebrew},
    }};
    const std::string language = Lower(languageCode);
    // Chinese is the one language split by country, so it is settled before the table and has no
    // row there. "zh" with "TW" or "HK" gives ChineseTW; with "CN" or no country it gives
    // ChineseSimplified.
    if (language == "zh") {
        const std::string country = Lower(countryCode);
        return country == "hk" || country == "tw" ? L::ChineseTW : L::ChineseSimplified;
    }
    for (const auto& [code, value] : table)
        if (code == language)
            return value;
    return L::Unknown;
}

std::string_view AndroidUtils::LanguageName(MySystemLanguage language) {
    // A negative enumerator value becomes a huge size_t, so the single upper comparison rejects it
    // too.
    auto index = static_cast<size_t>(language);
    return index < LanguageNames.size() ? LanguageNames[index] : std::string_view{};
}
