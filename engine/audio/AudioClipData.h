#pragma once
// The decoded samples of a clip: interleaved float frames at the file's own rate. Shared between
// the game-side AudioClip and every mixer voice playing it, so a clip freed mid-sound stays
// readable by the audio thread until its last voice ends. Never changed once built.
#include <cstddef>
#include <string>
#include <vector>

namespace eng {

struct AudioClipData {
    std::string Name;
    int SampleRate = 48000;
    int Channels = 1; // 1 or 2
    std::vector<float> Samples; // interleaved

    size_t FrameCount() const { return Channels > 0 ? Samples.size() / static_cast<size_t>(Channels) : 0; }
    double Length() const { return SampleRate > 0 ? static_cast<double>(FrameCount()) / SampleRate : 0.0; }
};

} // namespace eng
