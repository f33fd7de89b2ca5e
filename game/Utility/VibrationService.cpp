/*
 * Picks a predefined effect for each kind of touch, with a different choice on Xiaomi models, and
 * falls back to a plain timed vibration where the API level is too low. The player's setting is
 * checked first, then the API level, then the device is called. The cached API level is the only
 * state.
 */
#include "game/Utility/VibrationService.h"

#include <cctype>
#include <exception>
#include <string>

#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/platform/DeviceServices.h"
#include "engine/platform/Haptics.h"
#include "game/Service/IDataService.h"
#include "game/Service/MainServiceLocator.h"

namespace {

// -1 means not read yet. A description that does not parse is cached as 0, so it is not parsed
// again.
int& CachedSdkVersion() {
    static int version = -1;
    return version;
}

} // namespace

bool VibrationService::VibrationAllowed() {
    if (!MainServiceLocator::Exists())
        return true;
    // A lookup that throws counts as vibration allowed, so a tap never fails for want of settings.
    try {
        return MainServiceLocator::I().GetService<IDataService>()->SettingsData().Vibration;
    } catch (const std::exception&) {
        return true;
    }
}

bool VibrationService::IsXiaomi() { return eng::Device::Model().find("Xiaomi") != std::string::npos; }

int VibrationService::ParseSdkVersion(std::string_view operatingSystem) {
    size_t dash = operatingSystem.find('-');
    if (dash == std::string_view::npos)
        return 0;
    // At most three characters are taken: "API-33 (" yields "33 ", which trims to 33. This also
    // caps the value at 999, so the sum below cannot overflow.
    std::string_view digits = operatingSystem.substr(dash + 1, 3);
    // Blanks around the number are allowed; anything else does not parse.
    while (!digits.empty() && std::isspace(static_cast<unsigned char>(digits.front())))
        digits.remove_prefix(1);
    while (!digits.empty() && std::isspace(static_cast<unsigned char>(digits.back())))
        digits.remove_suffix(1);
    if (digits.empty())
        return 0;
    int value = 0;
    for (char c : digits) {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return 0;
        value = value * 10 + (c - '0');
    }
    return value;
}

int VibrationService::AndroidSDKVersion() {
    // Returns before touching the cache. The resulting 0 sends the effects down the plain
    // vibration path.
    if (eng::Application::IsEditor())
        return 0;
    if (CachedSdkVersion() < 0)
        CachedSdkVersion() = ParseSdkVersion(eng::DeviceServices::OperatingSystemDescription());
    return CachedSdkVersion();
}

void VibrationService::ResetForTests() { CachedSdkVersion() = -1; }

void VibrationService::AndroidVibratePredefined(int effectID) {
    if (!VibrationAllowed())
        return;
    // Predefined effects exist from API level 29.
    if (AndroidSDKVersion() < 29) {
        eng::Haptics::Vibrate(50);
        return;
    }
    eng::DeviceServices::VibratorPredefined(effectID);
}

// Click and tick trade places on Xiaomi models; AndroidVibrateTick makes the opposite exchange.
void VibrationService::AndroidVibrateClick() { AndroidVibratePredefined(IsXiaomi() ? EffectTick : EffectClick); }

void VibrationService::AndroidVibrateHeavyClick() {
    AndroidVibratePredefined(IsXiaomi() ? EffectDoubleClick : EffectHeavyClick);
}

// Repeats the checks of AndroidVibratePredefined instead of calling it, because its fallback pulse
// is shorter.
void VibrationService::AndroidVibrateTick() {
    if (!VibrationAllowed())
        return;
    if (AndroidSDKVersion() < 29) {
        eng::Haptics::Vibrate(30);
        return;
    }
    eng::DeviceServices::VibratorPredefined(IsXiaomi() ? EffectClick : EffectTick);
}
