#pragma once
// Android's predefined haptic effects for taps, lifts, pours and completions. Every effect
// honours the player's vibration setting, read through the main locator at the moment of the
// call. Static; the API level is read once per process and cached.
#include <string_view>

class VibrationService {
public:
    static constexpr int EffectClick = 0;
    static constexpr int EffectDoubleClick = 1;
    static constexpr int EffectTick = 2;
    static constexpr int EffectHeavyClick = 5;

    // Below API level 29 a plain 50 ms vibration through the haptics library instead.
    static void AndroidVibratePredefined(int effectID);
    static void AndroidVibrateClick();
    static void AndroidVibrateHeavyClick();
    // Below API level 29 a plain 30 ms vibration instead.
    static void AndroidVibrateTick();
    // 0 in the editor; otherwise the number after the first "-" of the operating-system
    // description, 0 when that does not parse.
    static int AndroidSDKVersion();
    static bool IsAndroid() { return true; }
    static bool IsIOS() { return false; }

    // SettingsData.Vibration of the data service; on when no data service is registered yet
    // (the record's default).
    static bool VibrationAllowed();
    // The API level parse on its own: "Android OS 13 / API-33 (...)" gives 33.
    static int ParseSdkVersion(std::string_view operatingSystem);
    // Forgets the cached API level (tests of other device profiles).
    static void ResetForTests();

private:
    static bool IsXiaomi();
};
