/*
 * Forwards each request to the engine's device services or to the global helper class that shares
 * this class's name.
 */
#include "game/Platform/AndroidUtils.h"

#include "engine/core/Log.h"
#include "engine/platform/DeviceServices.h"
#include "game/Utility/AndroidUtils.h"

namespace Vortan::Platform {

void AndroidUtils::NativeShare(std::string_view text) { eng::DeviceServices::StartShare(text, "text/plain", "Share with"); }

void AndroidUtils::Toast(std::string_view text) { eng::DeviceServices::PostToast(text, true); }

SystemLanguage AndroidUtils::GetSystemLanguage() {
    const std::string language = eng::DeviceServices::DefaultLanguage();
    const std::string country = eng::DeviceServices::DefaultCountry();
    // The leading :: is needed: inside this namespace a bare AndroidUtils would name this class,
    // not the global one.
    const MySystemLanguage result = ::AndroidUtils::LanguageFromCodes(language, country);
    eng::Log::Info("SystemLanguage:" + language + "-" + country + "-" + std::string(::AndroidUtils::LanguageName(result)));
    return result;
}

std::string AndroidUtils::GetCountry() { return ::AndroidUtils::GetCountry(); }

// Wait 0 ms, vibrate for the given time; the -1 means the pattern does not repeat.
void AndroidUtils::Vibrate(int64_t milliseconds) { eng::DeviceServices::VibratorVibratePattern({0, milliseconds}, -1); }

} // namespace Vortan::Platform
