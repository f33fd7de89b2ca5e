#pragma once
// The game-side front of the sound: one mixer, one output device, and the live voices' ids so
// that voices ending on the audio thread are noticed once per frame. A process-wide instance;
// the frame driver calls Update once per frame, after LateUpdate.
#include <memory>
#include <string>
#include <unordered_set>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/Mixer.h"

namespace eng {

class AudioSystem {
public:
    static AudioSystem& Instance();

    Mixer& GetMixer() { return *m_Mixer; }
    // Closes the previous device; null runs silent (the mixer is still advanced each frame).
    void SetDevice(std::unique_ptr<AudioDevice> device);
    AudioDevice* Device() const { return m_Device.get(); }
    // A fresh mixer at `sampleRate` with no voices and no device (tests, engine restart).
    void Reset(int sampleRate = 48000);

    // Feeds a headless device, notices voices that ended.
    void Update(double unscaledDeltaTime);

    // For AudioSource and the listener: the mixer call plus the device's note.
    VoiceId Play(std::shared_ptr<const AudioClipData> clip, const VoiceParams& params);
    void SetVolume(VoiceId id, float volume);
    void SetPitch(VoiceId id, float pitch);
    void SetPaused(VoiceId id, bool paused);
    void Stop(VoiceId id);
    bool IsAlive(VoiceId id) const { return m_Mixer->IsAlive(id); }
    double VoiceTime(VoiceId id) const;

    float MasterVolume() const { return m_MasterVolume; }
    void SetMasterVolume(float volume);
    bool PausedAll() const { return m_PausedAll; }
    void SetPauseAll(bool paused);

private:
    AudioSystem();
    void NoticeEnded();

    std::unique_ptr<Mixer> m_Mixer;
    std::unique_ptr<AudioDevice> m_Device;
    bool m_DeviceOpen = false;
    std::unordered_set<VoiceId> m_Live;
    std::vector<float> m_Discard;
    double m_Carry = 0.0;
    float m_MasterVolume = 1.0f;
    bool m_PausedAll = false;
};

} // namespace eng
