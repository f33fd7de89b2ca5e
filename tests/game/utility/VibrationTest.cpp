// Vibration: the player's setting silences every effect that honours it, the device model and
// API level choose the effect, and the API level comes from the device's description.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Log.h"
#include "game/Platform/PlatformUtils.h"
#include "game/Utility/VibraUtils.h"
#include "game/Utility/VibrationService.h"
#include "tests/game/utility/UtilityFixture.h"

using eng::HapticKind;
using namespace utility;

namespace {

// Pairs an effect with a readable name, since a lambda cannot tell a failure message which call it
// was.
struct Call {
    const char* Name;
    std::function<void()> Run;
};

// Built on first use and shared by later callers. An entry belongs here only if it honours the
// player's setting and plays exactly one event at both API levels tried below.
const std::vector<Call>& SettingCalls() {
    static const std::vector<Call> calls{
        {"predefined", [] { VibrationService::AndroidVibratePredefined(VibrationService::EffectHeavyClick); }},
        {"click", [] { VibrationService::AndroidVibrateClick(); }},
        {"heavy click", [] { VibrationService::AndroidVibrateHeavyClick(); }},
        {"tick", [] { VibrationService::AndroidVibrateTick(); }},
        {"timed", [] { VibraUtils::Vibrate(10); }},
        {"timed with strength", [] { VibraUtils::Vibrate(60, 200); }},
        {"waveform", [] { VibraUtils::Vibrate(20, 30, 128, 3); }},
    };
    return calls;
}

} // namespace

using Vibration = UtilityFixture;

TEST_F(Vibration, TheSettingOffSilencesEveryEffectThatHonoursIt) {
    // The vibration setting lives in the data service, so Settings() needs a started locator. The
    // advertising service plays no part.
    StartLocator(false);
    // The two levels lie on either side of 29, where predefined effects give way to plain
    // vibrations, so both paths are silenced and heard.
    for (int apiLevel : {33, 28}) {
        eng::DeviceServices::SetApiLevel(apiLevel);
        // The service remembers the API level it read first. Without this reset the second round
        // would still run as level 33.
        VibrationService::ResetForTests();
        Settings().Vibration = false;
        for (const Call& call : SettingCalls()) {
            call.Run();
            EXPECT_TRUE(eng::Haptics::Events().empty()) << call.Name << " at API level " << apiLevel;
        }
        Settings().Vibration = true;
        for (const Call& call : SettingCalls()) {
            // Clearing before each call makes the count of 1 belong to that call alone.
            eng::Haptics::Clear();
            call.Run();
            EXPECT_EQ(eng::Haptics::Events().size(), 1u) << call.Name << " at API level " << apiLevel;
        }
        // The next round starts with the setting off and expects an empty list, so the last event
        // must not be left behind.
        eng::Haptics::Clear();
    }
    // The preset haptic, the default shake and the platform's own vibration ignore the setting.
    Settings().Vibration = false;
    VibraUtils::Vibrate("Selection");
    VibraUtils::DoShake();
    Vortan::Platform::PlatformUtils::Vibrate(15);
    ASSERT_EQ(eng::Haptics::Events().size(), 3u);
    EXPECT_EQ(eng::Haptics::Events()[0].Kind, HapticKind::Preset);
    EXPECT_EQ(eng::Haptics::Events()[1].Kind, HapticKind::Default);
    // A plain 15 ms vibration is recorded as a pattern: wait 0, then vibrate for 15.
    EXPECT_EQ(eng::Haptics::Events()[2].Timings, (std::vector<int64_t>{0, 15}));
}

TEST_F(Vibration, TheModelAndApiLevelChooseTheEffect) {
    struct Case {
        const char* Model;
        int ApiLevel;
        std::function<void()> Run;
        HapticKind Kind;
        // One column with two meanings: the effect number for a predefined effect, the length in
        // milliseconds for a one-shot. The kind decides which field of the event it is compared
        // with.
        int EffectOrMilliseconds;
    };
    // On the Xiaomi model the numbers differ from the Pixel's: heavy click plays 1 instead of 5,
    // click 2 instead of 0, and tick 0 instead of 2. The last row pins the border, as level 29
    // itself already gets the predefined effect.
    const Case cases[] = {
        {"Pixel 7", 33, [] { VibrationService::AndroidVibrateHeavyClick(); }, HapticKind::Predefined, 5},
        {"Xiaomi 13", 33, [] { VibrationService::AndroidVibrateHeavyClick(); }, HapticKind::Predefined, 1},
        {"Pixel 7", 33, [] { VibrationService::AndroidVibrateClick(); }, HapticKind::Predefined, 0},
        {"Xiaomi 13", 33, [] { VibrationService::AndroidVibrateClick(); }, HapticKind::Predefined, 2},
        {"Pixel 7", 33, [] { VibrationService::AndroidVibrateTick(); }, HapticKind::Predefined, 2},
        {"Xiaomi 13", 33, [] { VibrationService::AndroidVibrateTick(); }, HapticKind::Predefined, 0},
        // Below API level 29 every predefined effect becomes a plain vibration.
        {"Pixel 3", 28, [] { VibrationService::AndroidVibrateHeavyClick(); }, HapticKind::OneShot, 50},
        {"Pixel 3", 28, [] { VibrationService::AndroidVibrateClick(); }, HapticKind::OneShot, 50},
        {"Pixel 3", 28, [] { VibrationService::AndroidVibrateTick(); }, HapticKind::OneShot, 30},
        {"Pixel 3", 29, [] { VibrationService::AndroidVibrateTick(); }, HapticKind::Predefined, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Model) + " at API level " + std::to_string(c.ApiLevel));
        eng::Device::SetModel(c.Model);
        eng::DeviceServices::SetApiLevel(c.ApiLevel);
        // Drops the API level remembered from the row before, so it has to come after the new
        // level is set and before the effect runs.
        VibrationService::ResetForTests();
        eng::Haptics::Clear();
        c.Run();
        ASSERT_EQ(eng::Haptics::Events().size(), 1u);
        const eng::HapticEvent& event = eng::Haptics::Events()[0];
        EXPECT_EQ(event.Kind, c.Kind);
        EXPECT_EQ(c.Kind == HapticKind::Predefined ? event.Effect : event.Milliseconds, c.EffectOrMilliseconds);
    }
}

TEST_F(Vibration, ApiLevelComesFromTheDescriptionAndAnUnreadableOneGivesZero) {
    struct Case {
        const char* Description;
        int Level;
    };
    // The number is read after the "-" and ends where the digits do, so 100 is taken whole
    // although a bracket follows directly. With no dash, no digits or nothing after the dash, the
    // result is 0.
    const Case cases[] = {
        {"Android OS 13 / API-33 (TQ3A.230805.001/10316531)", 33},
        {"Android OS 9 / API-28 (PKQ1)", 28},
        {"Android OS 14 / API- 34 (UP1A)", 34}, // blanks around the number are allowed
        {"Android OS 15 / API-100(X)", 100},
        {"Linux 6.1.0 x86_64", 0},             // no "-"
        {"Android OS / API-(none)", 0},
        {"Android OS / API-", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VibrationService::ParseSdkVersion(c.Description), c.Level) << c.Description;

    // The device's own description, read once and kept for the process.
    eng::DeviceServices::SetApiLevel(31);
    EXPECT_EQ(VibrationService::AndroidSDKVersion(), 31);
    eng::DeviceServices::SetApiLevel(26);
    // Still 31 although the device now says 26: the first reading holds until the reset below.
    EXPECT_EQ(VibrationService::AndroidSDKVersion(), 31);
    VibrationService::ResetForTests();
    eng::DeviceServices::SetOperatingSystemDescription("unknown system");
    EXPECT_EQ(VibrationService::AndroidSDKVersion(), 0);
    eng::Application::SetIsEditor(true);
    VibrationService::ResetForTests();
    EXPECT_EQ(VibrationService::AndroidSDKVersion(), 0);
}

TEST_F(Vibration, TimedVibrationsUseTheVibratorAsTheApiLevelAllows) {
    eng::LogCapture log;
    eng::DeviceServices::SetApiLevel(26);
    VibraUtils::Vibrate(60, 200);
    eng::DeviceServices::SetApiLevel(25);
    VibraUtils::Vibrate(60, 200);
    // Level 25 takes effect without a reset in between, so these timed calls do not depend on the
    // level VibrationService keeps.
    VibraUtils::Vibrate(20, 30, 128, 2);
    ASSERT_EQ(eng::Haptics::Events().size(), 3u);
    EXPECT_EQ(eng::Haptics::Events()[0].Amplitude, 200) << "a one-shot of that strength";
    EXPECT_EQ(eng::Haptics::Events()[1].Amplitude, -1) << "below API level 26 a plain vibration";
    EXPECT_EQ(eng::Haptics::Events()[1].Milliseconds, 60);
    // Each pulse is a wait followed by a vibration, so interval 20, length 30 and count 2 give
    // four entries. The strengths run in step with them, with 0 for each wait.
    EXPECT_EQ(eng::Haptics::Events()[2].Timings, (std::vector<int64_t>{20, 30, 20, 30}));
    EXPECT_EQ(eng::Haptics::Events()[2].Amplitudes, (std::vector<int>{0, 128, 0, 128}));
    EXPECT_TRUE(log.Contains("Start Vibration: Power 200, Length 60ms."));

    // A device without a vibrator: nothing, and no failure.
    eng::Haptics::Clear();
    eng::DeviceServices::SetHasVibrator(false);
    eng::DeviceServices::SetApiLevel(33);
    // Level 33 is put in force so that the missing vibrator is the only reason for silence.
    VibrationService::ResetForTests();
    VibraUtils::Vibrate(10);
    VibrationService::AndroidVibrateHeavyClick();
    EXPECT_TRUE(eng::Haptics::Events().empty());
}

namespace {

// Waveforms typed into the vibration test: whatever the fields hold, the pattern stays one a
// vibrator takes and a count cannot run away.
TEST_F(Vibration, WaveformValuesAreKeptToWhatAVibratorTakes) {
    StartLocator(true);
    struct Case {
        int64_t interval, length;
        int amplitude, count;
        // The number of pulses expected after the count has been limited, which may differ from
        // the count typed in.
        size_t pulses;
        int64_t wantInterval, wantLength;
        int wantAmplitude;
    };
    // The fields are limited one by one: in the second row interval and length rise to 0 and the
    // strength to 1, while the count of 2 stays. A count of 1000000 is cut to 100 and one of -3
    // ends at 0.
    const Case cases[] = {
        {100, 50, 255, 3, 3, 100, 50, 255},   // as typed
        {-5, -1, 0, 2, 2, 0, 0, 1},           // no negative times, strength at least 1
        {10, 10, 999, 1, 1, 10, 10, 255},     // strength at most 255
        {10, 10, 50, 1000000, 100, 10, 10, 50}, // at most 100 pulses
        {10, 10, 50, -3, 0, 0, 0, 0},         // no pulses at all: nothing plays
    };
    for (const Case& c : cases) {
        eng::Haptics::Clear();
        VibraUtils::Vibrate(c.interval, c.length, c.amplitude, c.count);
        if (c.pulses == 0) {
            EXPECT_TRUE(eng::Haptics::Events().empty()) << c.count;
            // With no pulses there is no event, so the checks below would have nothing to index.
            continue;
        }
        ASSERT_EQ(eng::Haptics::Events().size(), 1u) << c.count;
        const auto& e = eng::Haptics::Events()[0];
        // Two entries per pulse, so the limit of 100 pulses gives 200. The stop also guards the
        // reads of entries 0 and 1, the first wait and the first vibration.
        ASSERT_EQ(e.Timings.size(), 2 * c.pulses) << c.count;
        EXPECT_EQ(e.Timings[0], c.wantInterval);
        EXPECT_EQ(e.Timings[1], c.wantLength);
        // Entry 1 is the vibration's strength, as entry 0 belongs to the wait before it.
        EXPECT_EQ(e.Amplitudes[1], c.wantAmplitude);
    }
}

} // namespace
