// Audio sources on scene objects: play, pause, resume, stop, loop, one-shots, and the sound
// ending with its source.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/backend/headless/RecordingAudioDevice.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"

using namespace eng;

namespace {

// Drives audio sources frame by frame against a recording device, so tests can check both what a
// source reports and what reached the device. SetUp resets the shared clock and audio system,
// installs the device and puts a listener on the object that tests add their sources to. Tests
// then start sounds, advance time with Frames and read the recorder.
class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        AudioSystem::Instance().Reset();
        auto device = std::make_unique<RecordingAudioDevice>();
        // The plain pointer is taken before ownership moves to the audio system; the recorder can
        // be used only while the system keeps the device.
        recorder = device.get();
        AudioSystem::Instance().SetDevice(std::move(device));
        object = scene.CreateObject("AudioManager");
        object->AddComponent<AudioListener>();
    }
    void TearDown() override { AudioSystem::Instance().Reset(); }

    // Advances the game clock first and then the audio by the same step, so n frames are n / 60
    // seconds: 30 frames make half a second.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            Time::BeginFrame(1.0f / 60.0f);
            AudioSystem::Instance().Update(1.0 / 60.0);
        }
    }
    // Makes a clip of constant samples at 48000 a second, so 0.5 seconds takes 24000 of them.
    static std::shared_ptr<AudioClip> Clip(const char* name, double seconds) {
        return std::shared_ptr<AudioClip>(
            AudioClip::FromSamples(name, std::vector<float>(static_cast<size_t>(seconds * 48000), 0.3f), 48000));
    }

    Scene scene;
    SceneObject* object = nullptr;
    RecordingAudioDevice* recorder = nullptr;
};

} // namespace

TEST_F(AudioSourceTest, OneShotPlaysForItsLengthThenStops) {
    AudioSource* source = object->AddComponent<AudioSource>();
    source->SetClip(Clip("sfx_reward_slider", 0.5));
    source->SetVolume(0.6f);
    source->SetPitch(1.1f);
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    Frames(15);
    EXPECT_TRUE(source->IsPlaying());
    // The position moves at the pitch: 15 frames are 0.25 s, which puts the clip at 0.275 s.
    EXPECT_NEAR(source->Time(), 0.25 * 1.1, 1e-3);
    Frames(15); // 0.5 s of game time: at pitch 1.1 the clip ran out after 0.4545 s
    EXPECT_FALSE(source->IsPlaying());
    ASSERT_EQ(recorder->Sounds().size(), 1u);
    EXPECT_FLOAT_EQ(recorder->Sounds()[0].Volume, 0.6f);
    EXPECT_FLOAT_EQ(recorder->Sounds()[0].Pitch, 1.1f);
    EXPECT_TRUE(recorder->Sounds()[0].Finished);
}

TEST_F(AudioSourceTest, LoopKeepsPlayingUntilStopped) {
    AudioSource* source = object->AddComponent<AudioSource>();
    source->SetClip(Clip("bgm", 0.2));
    source->SetLoop(true);
    source->Play();
    // Two seconds, ten times the clip's length, so the position below 0.2 shows that it wraps.
    Frames(120);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_LT(source->Time(), 0.2f);
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    Frames(1);
    // Finished stays false for a sound that was stopped, which tells it from one that ran out.
    EXPECT_FALSE(recorder->Sounds()[0].Finished);
    EXPECT_EQ(recorder->PlayingCount(), 0u);
}

TEST_F(AudioSourceTest, PauseHoldsTimeAndUnPauseResumes) {
    AudioSource* source = object->AddComponent<AudioSource>();
    source->SetClip(Clip("long", 2.0));
    source->Play();
    Frames(30);
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(source->IsPaused());
    // The held position is read one frame after the pause, then compared again a full second
    // later.
    Frames(1);
    const float held = source->Time();
    Frames(60);
    EXPECT_FLOAT_EQ(source->Time(), held);
    source->UnPause();
    EXPECT_TRUE(source->IsPlaying());
    Frames(30);
    // Playback goes on from the held position, so the paused second is not counted: 30 frames add
    // 0.5 s.
    EXPECT_NEAR(source->Time(), held + 0.5f, 1e-3f);
}

TEST_F(AudioSourceTest, SettingsAreClampedAndMuteSilencesWithoutForgettingVolume) {
    AudioSource* source = object->AddComponent<AudioSource>();
    struct Case { float in, volume, pitch; };
    // The same input goes to both setters, which have different upper limits: 9 becomes volume 1
    // and pitch 3, while 1.5 becomes volume 1 and stays pitch 1.5.
    for (Case c : {Case{-1.0f, 0.0f, 0.0f}, Case{0.4f, 0.4f, 0.4f}, Case{1.5f, 1.0f, 1.5f}, Case{9.0f, 1.0f, 3.0f}}) {
        source->SetVolume(c.in);
        source->SetPitch(c.in);
        EXPECT_FLOAT_EQ(source->Volume(), c.volume) << c.in;
        EXPECT_FLOAT_EQ(source->Pitch(), c.pitch) << c.in;
    }
    source->SetVolume(0.7f);
    source->SetPitch(1.0f);
    source->SetClip(Clip("m", 1.0));
    source->Play();
    source->SetMute(true);
    EXPECT_FLOAT_EQ(source->Volume(), 0.7f);
    // The volume was set before Play, so muting is the only change the device sees; the source
    // still reports 0.7.
    ASSERT_EQ(recorder->Sounds()[0].VolumeChanges.size(), 1u);
    EXPECT_FLOAT_EQ(recorder->Sounds()[0].VolumeChanges[0].second, 0.0f);
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioSourceTest, ManySourcesPerObjectAndDestroyingOneStopsOnlyItsSound) {
    AudioSource* a = object->AddComponent<AudioSource>();
    AudioSource* b = object->AddComponent<AudioSource>();
    a->SetClip(Clip("a", 1.0));
    b->SetClip(Clip("b", 1.0));
    a->Play();
    b->Play();
    EXPECT_EQ(object->GetComponents<AudioSource>().size(), 2u);
    // Destroys only the component, so the object and its other source live on.
    scene.Destroy(a);
    Frames(1);
    EXPECT_TRUE(recorder->SoundsOf("a")[0]->Ended);
    EXPECT_FALSE(recorder->SoundsOf("b")[0]->Ended);
    EXPECT_TRUE(b->IsPlaying());
    // Destroying the object takes the rest with it.
    scene.Destroy(object);
    scene.FlushDestroyed();
    Frames(1);
    EXPECT_EQ(recorder->PlayingCount(), 0u);
}

TEST_F(AudioSourceTest, PlayOneShotLayersOverTheClipAndStopEndsBoth) {
    AudioSource* source = object->AddComponent<AudioSource>();
    source->SetClip(Clip("loop", 0.5));
    source->SetLoop(true);
    source->SetVolume(0.5f);
    source->Play();
    source->PlayOneShot(Clip("coin", 0.1), 0.5f);
    source->PlayOneShot(Clip("coin", 0.1), 0.5f);
    ASSERT_EQ(recorder->SoundsOf("coin").size(), 2u);
    // The source's volume times the one-shot's own scale, 0.5 * 0.5.
    EXPECT_FLOAT_EQ(recorder->SoundsOf("coin")[0]->Volume, 0.25f);
    // The source loops, but its one-shots do not take that over.
    EXPECT_FALSE(recorder->SoundsOf("coin")[0]->Loop);
    source->Stop();
    EXPECT_EQ(recorder->PlayingCount(), 0u);
}

TEST_F(AudioSourceTest, ListenerPausesEverythingAndSetsTheMasterVolume) {
    AudioSource* source = object->AddComponent<AudioSource>();
    source->SetClip(Clip("long", 2.0));
    source->Play();
    Frames(10);
    AudioListener::SetPause(true);
    Frames(1);
    const float held = source->Time();
    Frames(30);
    EXPECT_FLOAT_EQ(source->Time(), held);
    AudioListener::SetPause(false);
    Frames(30);
    // Half a second has passed since the pause ended; the bound of 0.4 leaves some room.
    EXPECT_GT(source->Time(), held + 0.4f);
    AudioListener::SetVolume(2.0f);
    // The master volume is limited to 1, like a source's own.
    EXPECT_FLOAT_EQ(AudioListener::Volume(), 1.0f);
}
