#pragma once
// The sound card of headless runs: advances the mixer by each frame's time and keeps a log of
// what played, when (frame and game time), how loud, at what pitch and when it stopped, for
// tests to read. Can keep the mixed output too. Owned by AudioSystem once set as its device.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace eng {

struct RecordedSound {
    VoiceId Id = 0;
    std::string ClipName;
    int StartFrame = 0;
    double StartTime = 0.0; // game time
    float Volume = 1.0f;    // at the start
    float Pitch = 1.0f;     // at the start
    bool Loop = false;
    // Later volume and pitch changes, as (game time, value).
    std::vector<std::pair<double, float>> VolumeChanges;
    std::vector<std::pair<double, float>> PitchChanges;
    bool Ended = false;
    bool Finished = false; // played out, rather than stopped
    int EndFrame = -1;
    double EndTime = -1.0;
};

class RecordingAudioDevice : public AudioDevice {
public:
    // Keeping the output costs memory (48000 frames a second); tests that check samples ask.
    explicit RecordingAudioDevice(bool keepOutput = false) : m_KeepOutput(keepOutput) {}

    bool Open(Mixer& mixer) override;
    void Close() override {}
    void Update(Mixer& mixer, double unscaledDeltaTime) override;

    void OnPlay(const AudioVoiceInfo& info) override;
    void OnVolume(VoiceId id, float volume) override;
    void OnPitch(VoiceId id, float pitch) override;
    void OnEnd(VoiceId id, bool finished) override;

    // In the order they started.
    const std::vector<RecordedSound>& Sounds() const { return m_Sounds; }
    // Sounds of this clip name, oldest first.
    std::vector<const RecordedSound*> SoundsOf(const std::string& clipName) const;
    // How many sounds are still going.
    size_t PlayingCount() const;
    // Interleaved mixed output since Open (only with keepOutput).
    const std::vector<float>& Output() const { return m_Output; }
    int Channels() const { return m_Channels; }
    void Clear();

private:
    RecordedSound* Find(VoiceId id);

    bool m_KeepOutput;
    int m_Channels = 2;
    double m_Carry = 0.0;
    std::vector<float> m_Buffer;
    std::vector<float> m_Output;
    std::vector<RecordedSound> m_Sounds;
};

} // namespace eng
