/*
 * Builds clips either from samples in memory or from a WAV file; both ways end in one
 * AudioClipData handed over to a new AudioClip.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/WavDecoder.h"

namespace eng {

std::unique_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::vector<float> samples, int sampleRate,
                                                  int channels) {
    auto data = std::make_shared<AudioClipData>();
    data->Name = std::move(name);
    data->SampleRate = sampleRate;
    // Only 1 or 2 is ever stored, since the mixer reads frames as mono or stereo; a count of 6
    // becomes 1.
    data->Channels = channels == 2 ? 2 : 1;
    data->Samples = std::move(samples);
    return std::make_unique<AudioClip>(std::move(data));
}

std::unique_ptr<AudioClip> AudioClip::LoadWav(const std::string& path, const std::string& name) {
    auto data = WavDecoder::LoadFile(path, name);
    if (!data) return nullptr;
    return std::make_unique<AudioClip>(std::move(data));
}

} // namespace eng
