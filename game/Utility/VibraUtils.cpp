/*
 * Passes vibration requests on to the system vibrator or the haptics library. The timed overloads
 * ask VibrationService::VibrationAllowed at each call and return silently when it says no. The
 * waveform overload also limits its arguments and expands them into two parallel lists before
 * handing them over.
 */
#include "game/Utility/VibraUtils.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/DeviceServices.h"
#include "engine/platform/Haptics.h"
#include "game/Utility/VibrationService.h"

void VibraUtils::Vibrate(int64_t milliseconds) {
    if (!VibrationService::VibrationAllowed())
        return;
    // The pattern begins with an off time, here 0, so the pulse starts at once; -1 means no
    // repeat.
    eng::DeviceServices::VibratorVibratePattern({0, milliseconds}, -1);
}

void VibraUtils::Vibrate(int64_t milliseconds, int amplitude) {
    if (!VibrationService::VibrationAllowed())
        return;
    eng::Log::Info("Start Vibration: Power " + std::to_string(amplitude) + ", Length " + std::to_string(milliseconds) +
                   "ms.");
    // One-shot effects with a strength arrived in API level 26; on older systems the amplitude is
    // dropped and only the length counts.
    if (eng::DeviceServices::ApiLevel() > 25)
        eng::DeviceServices::VibratorOneShot(milliseconds, amplitude);
    else
        eng::DeviceServices::VibratorVibrate(milliseconds);
}

void VibraUtils::Vibrate(int64_t interval, int64_t length, int amplitude, int repeat) {
    if (!VibrationService::VibrationAllowed())
        return;
    // Typed-in values (the vibration test) are kept to what a vibrator takes: no negative
    // times, a strength of 1 to 255, and at most MaxRepeat pulses, so a huge count cannot
    // build an endless list.
    const auto clamped = [](auto value, auto low, auto high, const char* what) {
        // Out-of-range values are logged and moved to the nearer bound: an amplitude of 300
        // becomes 255, and 0 becomes 1.
        if (value < low || value > high) {
            eng::Log::Warning(std::string("Vibration: ") + what + " " + std::to_string(value) + " kept to " +
                              std::to_string(value < low ? low : high));
            return value < low ? low : high;
        }
        return value;
    };
    interval = clamped(interval, int64_t{0}, INT64_MAX, "interval");
    length = clamped(length, int64_t{0}, INT64_MAX, "length");
    amplitude = clamped(amplitude, 1, 255, "amplitude");
    repeat = clamped(repeat, 0, MaxRepeat, "count");
    // Zero pulses, or a negative count raised to zero, ends here, so no empty pattern is sent.
    if (repeat == 0)
        return;
    std::vector<int64_t> timings;
    std::vector<int> amplitudes;
    // Timings and amplitudes match by index, with strength 0 for the pause. Interval 100, length
    // 50, amplitude 200 and repeat 2 give {100, 50, 100, 50} and {0, 200, 0, 200}.
    for (int i = 0; i < repeat; ++i) {
        timings.push_back(interval);
        timings.push_back(length);
        amplitudes.push_back(0);
        amplitudes.push_back(amplitude);
    }
    eng::Haptics::VibratePattern(std::move(timings), std::move(amplitudes), -1);
}

void VibraUtils::Vibrate(std::string_view presetType) { eng::Haptics::PlayPreset(presetType); }

void VibraUtils::DoShake() { eng::Haptics::VibrateDefault(); }
