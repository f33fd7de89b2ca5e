#pragma once
// What the game may ask about the device: model, operating-system description, and the
// system locale (language and country). Static; each value comes from a setting when one was
// given, else from the machine (LC_ALL, LC_MESSAGES or LANG for the locale).
#include <string>
#include <string_view>

namespace eng {

class Device {
public:
    static std::string Model();
    static std::string OperatingSystem();
    // Lower-case ISO 639 language code ("de"); "en" for the C/POSIX locale or none at all.
    static std::string Language();
    // Upper-case two-letter country code ("DE"); empty when the locale names none.
    static std::string Country();

    // Settings (tools, tests, a device profile); an empty value goes back to the machine's.
    static void SetModel(std::string_view model);
    static void SetOperatingSystem(std::string_view description);
    // A locale in the environment's form: "zh_TW", "pt-BR", "de_DE.UTF-8".
    static void SetLocale(std::string_view locale);

    struct Locale {
        std::string Language;
        std::string Country;
    };
    // "de_DE.UTF-8@euro" -> {"de", "DE"}; "C", "POSIX" and "" -> {"en", ""}.
    static Locale ParseLocale(std::string_view locale);
};

} // namespace eng
