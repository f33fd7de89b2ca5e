/*
 * Overrides the engine's platform, country and version from environment variables;
 * IsMobilePlatform later reads the platform back from the engine.
 */
#include "game/Platform/DeviceProfile.h"

#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/DeviceServices.h"

namespace {

// An empty variable counts as unset, so an empty VW_COUNTRY is passed over without a warning. The
// pointer belongs to the environment and must not be freed.
const char* Setting(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

// ASCII letters of either case: "us" and "US" pass, "USA" and "U1" do not.
bool IsTwoLetters(std::string_view text) {
    auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    return text.size() == 2 && letter(text[0]) && letter(text[1]);
}

} // namespace

bool DeviceProfile::IsMobilePlatform() {
    const std::string platform = eng::Application::Platform();
    return platform == Android || platform == "IPhonePlayer";
}

void DeviceProfile::ApplyEnvironment() {
    // Unlike the country and version, the platform is written even when its variable is unset.
    eng::Application::SetPlatform(Setting("VW_PLATFORM") ? Setting("VW_PLATFORM") : std::string(Android));
    if (const char* country = Setting("VW_COUNTRY")) {
        if (IsTwoLetters(country))
            eng::DeviceServices::SetConfigurationCountry(country);
        else
            eng::Log::Warning("VW_COUNTRY: not a two-letter country code: " + std::string(country));
    }
    if (const char* version = Setting("VW_APP_VERSION"))
        eng::Application::SetVersion(version);
}
