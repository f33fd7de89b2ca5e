#pragma once
// The game's own layer over the phone: share through the system's share sheet, a feedback mail,
// a system toast, the device language and country. Static. On a device (which this desktop
// build imitates) the calls reach the platform's system services; in the editor (tools) they
// do nothing, or answer as the editor would.
#include <string>
#include <string_view>

#include "game/Utility/MySystemLanguage.h"

class AndroidUtils {
public:
    // Restarts the advertising cool-down first, so no advertisement interrupts the share sheet.
    static void NativeShare(std::string_view text);
    // A mail to `email` with its subject and body, for the system's mail composer.
    static void FeedBack(std::string_view email, std::string_view sub, std::string_view content);
    static void Toast(std::string_view text);
    // English in the editor; otherwise from the device's default locale.
    static MySystemLanguage SystemLanguange();
    // The two-letter country of the device's configuration (logged); never a currency code.
    static std::string GetCountry();

    // The language for a lower-case language code and an upper- or lower-case country code.
    static MySystemLanguage LanguageFromCodes(std::string_view language, std::string_view country);
    // The enumerator's name ("ChineseTW"); empty for a value outside the list.
    static std::string_view LanguageName(MySystemLanguage language);
};
