/*
 * Turns each request into a HapticEvent that holds just the fields its kind uses, then passes it
 * through Record, which stamps it and appends it to one process-wide list in call order.
 */
#include "engine/platform/Haptics.h"

#include "engine/core/Time.h"

#include <numeric>

namespace eng {

namespace {

std::vector<HapticEvent>& Recorded() {
    static std::vector<HapticEvent> events;
    return events;
}

void Record(HapticEvent event) {
    // Stamped here, so every kind carries the frame and time of the call.
    event.Frame = Time::FrameCount();
    event.Time = Time::UnscaledTime();
    Recorded().push_back(std::move(event));
}

} // namespace

void Haptics::Vibrate(int64_t milliseconds, int amplitude) {
    HapticEvent e;
    e.Kind = HapticKind::OneShot;
    e.Milliseconds = milliseconds;
    e.Amplitude = amplitude;
    Record(std::move(e));
}

void Haptics::VibratePattern(std::vector<int64_t> timings, std::vector<int> amplitudes, int repeat) {
    HapticEvent e;
    e.Kind = HapticKind::Pattern;
    // Must run before the move below empties `timings`. Pauses count too, repeats do not: {0, 100,
    // 50, 200} gives 350.
    e.Milliseconds = std::accumulate(timings.begin(), timings.end(), int64_t{0});
    e.Timings = std::move(timings);
    e.Amplitudes = std::move(amplitudes);
    e.Repeat = repeat;
    Record(std::move(e));
}

void Haptics::VibratePredefined(int effect) {
    HapticEvent e;
    e.Kind = HapticKind::Predefined;
    e.Effect = effect;
    Record(std::move(e));
}

void Haptics::PlayPreset(std::string_view preset) {
    HapticEvent e;
    e.Kind = HapticKind::Preset;
    e.Preset = preset;
    Record(std::move(e));
}

void Haptics::VibrateDefault() {
    HapticEvent e;
    e.Kind = HapticKind::Default;
    Record(std::move(e));
}

void Haptics::Cancel() {
    HapticEvent e;
    e.Kind = HapticKind::Cancel;
    // Cancelling adds an entry of its own; earlier events stay in the list.
    Record(std::move(e));
}

const std::vector<HapticEvent>& Haptics::Events() { return Recorded(); }

void Haptics::Clear() { Recorded().clear(); }

} // namespace eng
