#pragma once
// The phone this desktop build imitates: its platform, the country of its configuration and
// the application's version, which the experiments group by. Static settings over the engine's
// own; the game binary applies the environment's at start:
//   VW_PLATFORM (default "Android"), VW_COUNTRY (two letters), VW_APP_VERSION.
#include <string_view>

class DeviceProfile {
public:
    static constexpr std::string_view Android = "Android";

    // True on a phone platform, where the device's country is read.
    static bool IsMobilePlatform();
    // Applies the three settings that are set; a country that is not two letters is refused
    // (logged) and leaves the configuration's own.
    static void ApplyEnvironment();
};
