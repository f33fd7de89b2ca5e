#pragma once
// Timed vibrations: button taps (10 ms), cork animations (60 ms), waveforms. The timed ones
// honour the player's vibration setting; the preset haptic and the default shake do not. Static.
#include <cstdint>
#include <string_view>

class VibraUtils {
public:
    static constexpr int MaxRepeat = 100;
    // The pattern {0, milliseconds}, once, on the system vibrator.
    static void Vibrate(int64_t milliseconds);
    // A one-shot of that strength (1..255) from API level 26; a plain vibration below.
    static void Vibrate(int64_t milliseconds, int amplitude);
    // `repeat` pairs of `interval` off and `length` at `amplitude`, played once.
    static void Vibrate(int64_t interval, int64_t length, int amplitude, int repeat);
    // The haptics library's preset of that type.
    static void Vibrate(std::string_view presetType);
    // The default short vibration of the handheld.
    static void DoShake();
};
