// The mixer's arithmetic: volume, pitch and rate conversion, loops, pauses, and the fades that
// keep starts and stops free of clicks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/AudioClipData.h"
#include "engine/audio/Mixer.h"

using namespace eng;

namespace {

// Nearly every clip here is made at the mixing rate, so at pitch 1 the playback step is exactly 1
// and output frame f reads clip frame f with no interpolation.
constexpr int kRate = 48000;
constexpr double kPi = 3.14159265358979323846;
const size_t kRampFrames = static_cast<size_t>(Mixer::RampSeconds * kRate); // 240

// Samples are interleaved, so a clip holds samples.size() / channels frames. The vector is taken
// by value and moved on, which lets a caller either hand over a temporary or keep its own copy.
std::shared_ptr<AudioClipData> MakeClip(std::vector<float> samples, int rate = kRate, int channels = 1) {
    auto clip = std::make_shared<AudioClipData>();
    clip->Name = "test";
    clip->SampleRate = rate;
    clip->Channels = channels;
    clip->Samples = std::move(samples);
    return clip;
}

// A straight line, so linear interpolation at any pitch gives exact values.
std::shared_ptr<AudioClipData> Line(size_t frames, float slope, int rate = kRate) {
    std::vector<float> s(frames);
    for (size_t i = 0; i < frames; ++i) s[i] = slope * static_cast<float>(i);
    return MakeClip(std::move(s), rate);
}

std::shared_ptr<AudioClipData> Sine(size_t frames, double freq, float amplitude) {
    std::vector<float> s(frames);
    for (size_t i = 0; i < frames; ++i) s[i] = amplitude * static_cast<float>(std::sin(2.0 * kPi * freq * i / kRate));
    return MakeClip(std::move(s));
}

// The output is interleaved stereo: frame f has its left sample at f * 2 and its right at f * 2 +
// 1. Each call also moves the mixer's voices on, so tests call it and drop the result just to let
// time pass.
std::vector<float> MixFrames(Mixer& mixer, size_t frames) {
    std::vector<float> out(frames * 2);
    mixer.Mix(out.data(), frames);
    return out;
}

// The gain expected of a voice that started at frame 0: 1/240 on the first frame, 1 on frame 239
// and held there by the min. The + 1 means the first frame is already slightly open.
float Ramp(size_t frame) { return std::min(1.0f, static_cast<float>(frame + 1) / static_cast<float>(kRampFrames)); }

// Looks at the left channel only, comparing each frame with the one before, hence the start at
// index 2. Fewer than two frames give 0.
float LargestStep(const std::vector<float>& stereo) {
    float worst = 0.0f;
    for (size_t i = 2; i < stereo.size(); i += 2) worst = std::max(worst, std::abs(stereo[i] - stereo[i - 2]));
    return worst;
}

} // namespace

TEST(Mixer, TwoSourcesAtDifferentVolumeAndPitchSumExactly) {
    Mixer mixer(kRate);
    // The play settings are volume, pitch, loop and start time in seconds. Both voices start in
    // the same mix, so one ramp factor covers their sum, and at frame 999 that sum is about 0.4,
    // far from where loud output starts to bend.
    mixer.Play(Line(2000, 0.001f), {0.5f, 1.0f, false, 0.0});
    mixer.Play(Line(2000, -0.0008f), {0.25f, 0.5f, false, 0.0});
    std::vector<float> out = MixFrames(mixer, 1000);
    for (size_t f = 0; f < 1000; ++f) {
        const float a = 0.5f * 0.001f * static_cast<float>(f);
        const float b = 0.25f * -0.0008f * 0.5f * static_cast<float>(f); // half speed: position f/2
        const float expected = Ramp(f) * (a + b);
        ASSERT_NEAR(out[f * 2], expected, 1e-5f) << "frame " << f;
        ASSERT_NEAR(out[f * 2 + 1], expected, 1e-5f) << "frame " << f;
    }
}

TEST(Mixer, PlaybackStepIsClipRateOverMixRateTimesPitch) {
    struct Case { int clipRate; float pitch; double step; };
    // The step is clipRate / 48000 * pitch: 24000 Hz at pitch 3 gives 0.5 * 3 = 1.5. The fastest
    // case reads 2000 of its 4000 frames, so no voice ends before its status is asked for.
    const Case cases[] = {{48000, 1.0f, 1.0}, {24000, 1.0f, 0.5}, {44100, 1.0f, 44100.0 / 48000.0},
                          {48000, 2.0f, 2.0}, {24000, 3.0f, 1.5}, {96000, 0.5f, 1.0}};
    for (const Case& c : cases) {
        Mixer mixer(kRate);
        VoiceId id = mixer.Play(Line(4000, 0.0001f, c.clipRate), {1.0f, c.pitch, false, 0.0});
        std::vector<float> out = MixFrames(mixer, 1000);
        const size_t f = 600; // past the start fade
        EXPECT_NEAR(out[f * 2], 0.0001f * static_cast<float>(c.step * f), 1e-5f) << c.clipRate << " @" << c.pitch;
        VoiceStatus status;
        ASSERT_TRUE(mixer.GetStatus(id, status));
        // Time is measured in the clip, not in output. At step 1.5, 1000 output frames cover 1500
        // clip frames, which at 24000 Hz is 0.0625 s, though only 0.0208 s was mixed.
        EXPECT_NEAR(status.Time, c.step * 1000 / c.clipRate, 1e-9);
    }
}

TEST(Mixer, StereoClipKeepsItsSides) {
    Mixer mixer(kRate);
    std::vector<float> s;
    for (int i = 0; i < 1000; ++i) { s.push_back(0.3f); s.push_back(-0.2f); }
    // Default settings mean full volume, pitch 1, no loop, from the beginning, so past the fade
    // the samples must come out as they went in.
    mixer.Play(MakeClip(s, kRate, 2), {});
    std::vector<float> out = MixFrames(mixer, 500);
    EXPECT_NEAR(out[400 * 2], 0.3f, 1e-6f);
    EXPECT_NEAR(out[400 * 2 + 1], -0.2f, 1e-6f);
}

TEST(Mixer, OneShotEndsAtItsLengthAndLoopWrapsAround) {
    Mixer mixer(kRate);
    // This clip is shorter than the 240-frame start fade, so it ends while still fading in. The
    // loop started with it and reaches full level at frame 239, which is why the comparison below
    // waits until frame 300.
    VoiceId once = mixer.Play(MakeClip(std::vector<float>(100, 0.5f)), {});
    VoiceId looped = mixer.Play(Line(100, 0.002f), {1.0f, 1.0f, true, 0.0});
    EXPECT_TRUE(mixer.IsAlive(once));
    std::vector<float> out = MixFrames(mixer, 1000);
    EXPECT_FALSE(mixer.IsAlive(once));
    ASSERT_TRUE(mixer.IsAlive(looped));
    // After the one-shot is gone only the loop sounds, repeating every 100 frames.
    for (size_t f = 300; f < 1000; ++f) ASSERT_NEAR(out[f * 2], 0.002f * static_cast<float>(f % 100), 1e-5f) << f;
    VoiceStatus status;
    mixer.GetStatus(looped, status);
    // The reported time is the place within the current pass, so it returns to 0 at each wrap and
    // doesn't add up over passes.
    EXPECT_NEAR(status.Time, 0.0, 1e-9); // 1000 frames = ten whole passes
}

TEST(Mixer, PauseHoldsThePlaceAndResumeGoesOnFromIt) {
    Mixer mixer(kRate);
    VoiceId id = mixer.Play(Line(48000, 0.00001f), {});
    MixFrames(mixer, 1000);
    mixer.Pause(id);
    std::vector<float> fading = MixFrames(mixer, 1000);
    VoiceStatus held;
    ASSERT_TRUE(mixer.GetStatus(id, held));
    EXPECT_TRUE(held.Paused);
    // A pause doesn't stop the clip at once: it plays on through the fade-out, so the place held
    // is about 1000 + 240 = 1240 frames, or 0.0258 s. Two frames of slack allow for how the fade's
    // last frame is counted.
    EXPECT_NEAR(held.Time, (1000.0 + kRampFrames) / kRate, 2.0 / kRate);
    EXPECT_EQ(fading.back(), 0.0f);
    std::vector<float> silent = MixFrames(mixer, 1000);
    EXPECT_TRUE(std::all_of(silent.begin(), silent.end(), [](float s) { return s == 0.0f; }));
    VoiceStatus still;
    mixer.GetStatus(id, still);
    EXPECT_DOUBLE_EQ(still.Time, held.Time);

    mixer.Resume(id);
    std::vector<float> resumed = MixFrames(mixer, 1000);
    VoiceStatus after;
    mixer.GetStatus(id, after);
    EXPECT_FALSE(after.Paused);
    // Resuming moves the clip from the first frame, fade-in included, so all 1000 frames count
    // towards the time.
    EXPECT_NEAR(after.Time, held.Time + 1000.0 / kRate, 1e-9);
    // Back at full level on the line where it left off.
    EXPECT_NEAR(resumed[500 * 2], 0.00001f * static_cast<float>(held.Time * kRate + 500), 1e-5f);
}

TEST(Mixer, StartsAndStopsRampWithoutAClick) {
    // A loud 440 Hz tone moves at most 2*pi*440/48000*0.8 = 0.046 a frame; a hard cut at its peak
    // would jump by 0.8.
    const float bound = 0.06f;
    // The tone's period is about 109 frames, so steps of 27 shift the stop by a quarter period
    // each time. The bound has room for the fade too: 0.8 / 240 = 0.0033 a frame on top of 0.046
    // is still under 0.06.
    for (size_t stopAt : {1000u, 1027u, 1054u}) { // around the tone's peaks and zero crossings
        Mixer mixer(kRate);
        VoiceId id = mixer.Play(Sine(48000, 440.0, 0.8f), {});
        std::vector<float> out = MixFrames(mixer, stopAt);
        EXPECT_LT(std::abs(out[0]), 0.01f) << "the first frame starts near silence";
        mixer.Stop(id);
        std::vector<float> tail = MixFrames(mixer, 1000);
        // The two buffers are joined before measuring so that the step between the last frame
        // before the stop and the first after it is checked as well.
        out.insert(out.end(), tail.begin(), tail.end());
        EXPECT_LT(LargestStep(out), bound) << "stopped at " << stopAt;
        EXPECT_FALSE(mixer.IsAlive(id));
        EXPECT_EQ(out.back(), 0.0f);
    }
}

TEST(Mixer, VolumeChangesSlideInsteadOfJumping) {
    Mixer mixer(kRate);
    VoiceId id = mixer.Play(MakeClip(std::vector<float>(48000, 0.8f)), {});
    MixFrames(mixer, 1000);
    mixer.SetVolume(id, 0.0f);
    std::vector<float> out = MixFrames(mixer, 1000);
    // Going from 0.8 to 0 over 240 frames moves 0.0033 a frame; the small extra allows for float
    // rounding.
    EXPECT_LT(LargestStep(out), 0.8f / static_cast<float>(kRampFrames) + 1e-4f);
    EXPECT_EQ(out.back(), 0.0f);
    EXPECT_TRUE(mixer.IsAlive(id)); // silent, not stopped
}

TEST(Mixer, LoudSumsSaturateBelowFullScale) {
    Mixer mixer(kRate);
    // Six voices at 0.9 less one at 0.1 sum to 5.3. The output must stay within 1 yet still exceed
    // 0.99, so merely turning everything down would fail as well.
    for (int i = 0; i < 6; ++i) mixer.Play(MakeClip(std::vector<float>(4000, 0.9f)), {});
    mixer.Play(MakeClip(std::vector<float>(4000, -0.1f)), {}); // still far above 1 summed
    std::vector<float> out = MixFrames(mixer, 2000);
    for (size_t i = 0; i < out.size(); ++i) ASSERT_LE(std::abs(out[i]), 1.0f) << i;
    EXPECT_GT(out[1000 * 2], 0.99f);
    // A quiet sum passes through unchanged.
    Mixer quiet(kRate);
    quiet.Play(MakeClip(std::vector<float>(4000, 0.45f)), {});
    quiet.Play(MakeClip(std::vector<float>(4000, 0.4f)), {});
    EXPECT_NEAR(MixFrames(quiet, 1000)[800 * 2], 0.85f, 1e-6f);
}

TEST(Mixer, MasterVolumeAndPauseAllApplyToEveryVoice) {
    Mixer mixer(kRate);
    VoiceId a = mixer.Play(MakeClip(std::vector<float>(48000, 0.2f)), {});
    mixer.Play(MakeClip(std::vector<float>(48000, 0.2f)), {});
    mixer.SetMasterVolume(0.5f);
    // Two voices of 0.2 sum to 0.4, and the master volume halves that to 0.2. Frame 900 is read
    // because it lies well past the start fade.
    EXPECT_NEAR(MixFrames(mixer, 1000)[900 * 2], 0.2f, 1e-6f);
    mixer.SetPauseAll(true);
    std::vector<float> paused = MixFrames(mixer, 1000);
    EXPECT_EQ(paused.back(), 0.0f);
    // The first reading is taken after a whole mix under pause. Taken right after SetPauseAll it
    // could still move, as voices advance during the fade-out.
    VoiceStatus before, after;
    mixer.GetStatus(a, before);
    MixFrames(mixer, 1000);
    mixer.GetStatus(a, after);
    EXPECT_DOUBLE_EQ(before.Time, after.Time);
    mixer.SetPauseAll(false);
    EXPECT_NEAR(MixFrames(mixer, 1000)[900 * 2], 0.2f, 1e-6f);
}

TEST(Mixer, BadRequestsAreHarmless) {
    Mixer mixer(kRate);
    // Id 0 is what Play returns when no voice was started, for a null clip and for one without
    // samples alike. The count below confirms that neither left a voice behind.
    EXPECT_EQ(mixer.Play(nullptr, {}), 0u);
    EXPECT_EQ(mixer.Play(MakeClip({}), {}), 0u);
    mixer.Stop(12345);
    mixer.SetVolume(12345, 0.5f);
    EXPECT_EQ(mixer.AliveCount(), 0u);
    // A start time past the end ends the voice on the first mix.
    VoiceId id = mixer.Play(MakeClip(std::vector<float>(100, 0.5f)), {1.0f, 1.0f, false, 10.0});
    MixFrames(mixer, 10);
    EXPECT_FALSE(mixer.IsAlive(id));
}
