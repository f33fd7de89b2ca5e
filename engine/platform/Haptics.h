#pragma once
// The device's vibrator, as a recorder: every vibration asked for is kept (length, pattern,
// amplitude, preset) with the frame and time it was asked in, and nothing is honoured here;
// whether the player's setting allows it is the caller's business. Static.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class HapticKind {
    OneShot = 0,    // a length, optionally an amplitude
    Pattern = 1,    // alternating off/on timings, optionally amplitudes, played with a repeat index
    Predefined = 2, // a platform effect number (click 0, double click 1, tick 2, heavy click 5)
    Preset = 3,     // a named preset of a haptics library
    Default = 4,    // the platform's default short vibration
    Cancel = 5,
};

struct HapticEvent {
    HapticKind Kind = HapticKind::OneShot;
    int64_t Milliseconds = 0;           // OneShot length; Pattern total of its timings
    int Amplitude = -1;                 // 1..255, -1 for the device default
    std::vector<int64_t> Timings;       // Pattern
    std::vector<int> Amplitudes;        // Pattern, empty when none were given
    int Repeat = -1;                    // Pattern: index to repeat from, -1 once
    int Effect = -1;                    // Predefined
    std::string Preset;                 // Preset
    int Frame = 0;
    double Time = 0.0;                  // unscaled seconds
};

class Haptics {
public:
    static void Vibrate(int64_t milliseconds, int amplitude = -1);
    static void VibratePattern(std::vector<int64_t> timings, std::vector<int> amplitudes = {}, int repeat = -1);
    static void VibratePredefined(int effect);
    static void PlayPreset(std::string_view preset);
    static void VibrateDefault();
    static void Cancel();

    static const std::vector<HapticEvent>& Events();
    static void Clear();
};

} // namespace eng
