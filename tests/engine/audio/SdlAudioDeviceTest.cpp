// The sound card when there is none: a warning once its opening has ended, and the game goes on
// silent with sounds still ending on time.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/backend/sdl2/SdlAudioDevice.h"
#include "engine/core/Log.h"

using namespace eng;

TEST(SdlAudioDevice, NoDeviceLogsAWarningAndRunsSilent) {
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    AudioSystem& audio = AudioSystem::Instance();
    audio.Reset();
    LogCapture log;
    auto device = std::make_unique<SdlAudioDevice>();
    SdlAudioDevice* raw = device.get();
    audio.SetDevice(std::move(device));
    // The opening runs on a worker; its outcome is taken once it has ended.
    raw->FinishOpening();
    EXPECT_FALSE(raw->IsOpen());
    EXPECT_TRUE(log.Contains("No audio", LogLevel::Warning));
    auto clip = AudioClip::FromSamples("beep", std::vector<float>(4800, 0.2f), 48000);
    VoiceId id = audio.Play(clip->Data(), {});
    for (int i = 0; i < 7; ++i) audio.Update(1.0 / 60.0);
    EXPECT_FALSE(audio.IsAlive(id));
    audio.Reset();
    unsetenv("SDL_AUDIODRIVER");
}
