// The headless sound card: sounds advance with frame time, and the log says what played, when,
// how loud, at what pitch and when it ended.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/backend/headless/RecordingAudioDevice.h"
#include "engine/core/Time.h"

using namespace eng;

namespace {

// AudioSystem and Time are shared by the whole process, so sounds or frame counts left by one test
// would show up in the next one's log. Audio is therefore reset both before and after each test.
class RecordingAudio : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        AudioSystem::Instance().Reset();
        auto device = std::make_unique<RecordingAudioDevice>(true);
        // The pointer is taken before ownership moves to AudioSystem. Moving the unique_ptr leaves
        // the device where it is, so the pointer can be used until TearDown resets the audio.
        recorder = device.get();
        AudioSystem::Instance().SetDevice(std::move(device));
    }
    void TearDown() override { AudioSystem::Instance().Reset(); }

    // Time moves on before the audio update, so what the device logs during the update carries the
    // number of the frame now running.
    void Frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) {
            Time::BeginFrame(dt);
            AudioSystem::Instance().Update(dt);
        }
    }

    RecordingAudioDevice* recorder = nullptr;
};

std::shared_ptr<const AudioClipData> Tone(const char* name, double seconds) {
    return AudioClip::FromSamples(name, std::vector<float>(static_cast<size_t>(seconds * 48000), 0.25f), 48000)->Data();
}

} // namespace

TEST_F(RecordingAudio, LogsStartVolumePitchAndTheNaturalEnd) {
    AudioSystem& audio = AudioSystem::Instance();
    Frames(3);
    audio.Play(Tone("sfx_pour_1", 0.5), {0.6f, 1.1f, false, 0.0});
    // At pitch 1.1 half a second of clip lasts 0.4545 s: the 28th frame of 1/60 s finishes it.
    Frames(27);
    // Each frame moves 800 * 1.1 = 880 clip frames. After 27 that is 23760 of 24000, so the sound
    // still plays; the 28th passes the end.
    ASSERT_EQ(recorder->Sounds().size(), 1u);
    EXPECT_FALSE(recorder->Sounds()[0].Ended);
    Frames(1);
    const RecordedSound& s = recorder->Sounds()[0];
    EXPECT_EQ(s.ClipName, "sfx_pour_1");
    EXPECT_EQ(s.StartFrame, 3);
    EXPECT_NEAR(s.StartTime, 3.0 / 60.0, 1e-6);
    EXPECT_FLOAT_EQ(s.Volume, 0.6f);
    EXPECT_FLOAT_EQ(s.Pitch, 1.1f);
    EXPECT_TRUE(s.Ended);
    EXPECT_TRUE(s.Finished);
    // Started in frame 3 and finished by the 28th update after it: 3 + 28 = 31.
    EXPECT_EQ(s.EndFrame, 31);
    EXPECT_EQ(recorder->PlayingCount(), 0u);
}

TEST_F(RecordingAudio, StopsVolumeChangesAndLoopsAreLogged) {
    AudioSystem& audio = AudioSystem::Instance();
    VoiceId loop = audio.Play(Tone("bgm", 0.1), {0.06f, 1.0f, true, 0.0});
    VoiceId shot = audio.Play(Tone("click", 0.05), {});
    Frames(60);
    audio.SetVolume(loop, 0.03f);
    Frames(1);
    audio.Stop(loop);
    Frames(1);
    auto loops = recorder->SoundsOf("bgm");
    ASSERT_EQ(loops.size(), 1u);
    EXPECT_TRUE(loops[0]->Loop);
    // The starting volume isn't logged as a change, so the single entry is the SetVolume made
    // after 60 frames, at 1.0 s.
    ASSERT_EQ(loops[0]->VolumeChanges.size(), 1u);
    EXPECT_FLOAT_EQ(loops[0]->VolumeChanges[0].second, 0.03f);
    EXPECT_NEAR(loops[0]->VolumeChanges[0].first, 1.0, 1e-5);
    EXPECT_TRUE(loops[0]->Ended);
    EXPECT_FALSE(loops[0]->Finished); // stopped, not played out
    // The end is logged under frame 61, in which Stop was called, not under the one run
    // afterwards.
    EXPECT_EQ(loops[0]->EndFrame, 61);
    EXPECT_TRUE(recorder->SoundsOf("click")[0]->Finished);
    EXPECT_FALSE(audio.IsAlive(shot));
}

TEST_F(RecordingAudio, OutputFollowsTheMixAndTimeIsExactOverManyFrames) {
    AudioSystem::Instance().Play(Tone("long", 10.0), {0.5f, 1.0f, false, 0.0});
    Frames(600); // ten seconds of odd-sized frames: 800 frames each at 48 kHz
    // 600 frames of 800 samples in two channels make 960000 floats. The float step isn't exactly
    // 1/60, so an exact size shows that rounding neither drops nor adds samples over the run.
    EXPECT_EQ(recorder->Output().size(), 48000u * 10u * 2u);
    EXPECT_NEAR(recorder->Output()[48000], 0.125f, 1e-6f);
}

TEST(SilentAudio, WithoutADeviceSoundsStillEndOnTime) {
    Time::Reset();
    AudioSystem& audio = AudioSystem::Instance();
    audio.Reset();
    VoiceId id = audio.Play(Tone("beep", 0.1), {});
    // Six steps add up to the clip's 0.1 s, and the voice is still expected to be alive then; the
    // seventh step ends it.
    for (int i = 0; i < 6; ++i) audio.Update(1.0 / 60.0);
    EXPECT_TRUE(audio.IsAlive(id));
    audio.Update(1.0 / 60.0);
    EXPECT_FALSE(audio.IsAlive(id));
}
