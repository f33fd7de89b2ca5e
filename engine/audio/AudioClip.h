#pragma once
// A loaded sound: its decoded samples and its length. Made by the clip loader (or by tests from
// samples); owned by whoever loaded it, typically a cache. Voices share the samples, so freeing a
// clip never cuts off a sound already playing.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClipData.h"
#include "engine/core/Object.h"

namespace eng {

class AudioClip : public Object {
public:
    explicit AudioClip(std::shared_ptr<const AudioClipData> data) : m_Data(std::move(data)) {}

    // A clip from raw interleaved samples (tests, generated tones).
    static std::unique_ptr<AudioClip> FromSamples(std::string name, std::vector<float> samples, int sampleRate,
                                                  int channels = 1);
    // Null and a logged error when the file is missing or is not a playable WAV.
    static std::unique_ptr<AudioClip> LoadWav(const std::string& path, const std::string& name);

    const std::string& Name() const { return m_Data->Name; }
    // Seconds of sound at pitch 1.
    float Length() const { return static_cast<float>(m_Data->Length()); }
    int Frequency() const { return m_Data->SampleRate; }
    int Channels() const { return m_Data->Channels; }
    size_t Samples() const { return m_Data->FrameCount(); }
    const std::shared_ptr<const AudioClipData>& Data() const { return m_Data; }

private:
    std::shared_ptr<const AudioClipData> m_Data;
};

} // namespace eng
