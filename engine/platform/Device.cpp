/*
 * Answers what machine, system and locale the program runs on, preferring a value set by hand over
 * one read from the system. An empty setting means not set, so a setter called with an empty
 * string brings detection back. Language and Country parse the locale anew on each call and choose
 * its source the same way.
 */
#include "engine/platform/Device.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sys/utsname.h>

namespace eng {

namespace {

struct Settings {
    std::string Model;
    std::string OperatingSystem;
    std::string Locale;
    bool LocaleSet = false;
};

Settings& State() {
    static Settings s;
    return s;
}

// LC_ALL wins over LC_MESSAGES, and that over LANG; a variable that is set but empty counts as
// missing.
std::string EnvironmentLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* v = std::getenv(name); v && *v)
            return v;
    return "";
}

bool IsLetters(std::string_view text) {
    for (char c : text)
        if (!std::isalpha(static_cast<unsigned char>(c)))
            return false;
    return !text.empty();
}

} // namespace

// Falls back to language en with no country when the language part is not two or three letters.
// "pt-br" gives pt and BR, and "fr" gives fr with an empty country. "1x_US" gives en with an empty
// country, since the country is read only after a good language.
Device::Locale Device::ParseLocale(std::string_view locale) {
    // Drop the code set and modifier: "de_DE.UTF-8@euro" -> "de_DE".
    locale = locale.substr(0, locale.find_first_of(".@"));
    Locale result{"en", ""};
    if (locale.empty() || locale == "C" || locale == "POSIX")
        return result;
    size_t sep = locale.find_first_of("_-");
    std::string_view language = locale.substr(0, sep);
    if (!IsLetters(language) || language.size() < 2 || language.size() > 3)
        return result;
    result.Language.clear();
    for (char c : language)
        result.Language += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (sep != std::string_view::npos) {
        std::string_view country = locale.substr(sep + 1);
        // "zh_Hant_TW": skip a four-letter script.
        if (country.size() > 4 && country[4] == '_' && IsLetters(country.substr(0, 4)))
            country = country.substr(5);
        // Anything but two letters is left out: "es_419" gives es with no country.
        if (country.size() == 2 && IsLetters(country))
            for (char c : country)
                result.Country += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return result;
}

std::string Device::Model() {
    if (!State().Model.empty())
        return State().Model;
    // Linux exposes the product name here; a file that is missing or has an empty first line ends
    // in Unknown.
    std::ifstream in("/sys/class/dmi/id/product_name");
    std::string name;
    if (in && std::getline(in, name) && !name.empty())
        return name;
    return "Unknown";
}

std::string Device::OperatingSystem() {
    if (!State().OperatingSystem.empty())
        return State().OperatingSystem;
    utsname info{};
    if (::uname(&info) != 0)
        return "Unknown";
    return std::string(info.sysname) + " " + info.release + " " + info.machine;
}

std::string Device::Language() {
    return ParseLocale(State().LocaleSet ? State().Locale : EnvironmentLocale()).Language;
}

std::string Device::Country() {
    return ParseLocale(State().LocaleSet ? State().Locale : EnvironmentLocale()).Country;
}

void Device::SetModel(std::string_view model) { State().Model = model; }

void Device::SetOperatingSystem(std::string_view description) { State().OperatingSystem = description; }

void Device::SetLocale(std::string_view locale) {
    State().Locale = locale;
    State().LocaleSet = !locale.empty();
}

} // namespace eng
