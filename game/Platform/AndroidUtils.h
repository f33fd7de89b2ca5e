#pragma once
// The platform layer's own calls into the phone: share, toast, language, country and a plain
// vibration, without any game rule (no advertising cool-down, no vibration setting). Static;
// PlatformUtils is its facade.
#include <cstdint>
#include <string>
#include <string_view>

#include "game/Platform/SystemLanguage.h"

namespace Vortan::Platform {

class AndroidUtils {
public:
    static void NativeShare(std::string_view text);
    static void Toast(std::string_view text);
    // From the lower-cased language and country codes of the default locale; logged.
    static SystemLanguage GetSystemLanguage();
    static std::string GetCountry();
    // The pattern {0, milliseconds}, once, on the system vibrator.
    static void Vibrate(int64_t milliseconds);
};

} // namespace Vortan::Platform
