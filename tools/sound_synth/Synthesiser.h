#pragma once
// Renders one sound recipe (layers of tones, arpeggios, filtered noise and bubbles, each with an
// envelope) into mono samples. Deterministic: the noise is seeded from the sound's name.
#include <string>
#include <vector>

#include "tools/sound_synth/MiniJson.h"

namespace synth {

class Synthesiser {
public:
    explicit Synthesiser(int sampleRate) : m_SampleRate(sampleRate) {}

    // Throws std::runtime_error for an unknown layer type or a recipe without a length.
    std::vector<float> Render(const std::string& name, const JsonValue& recipe, double defaultPeak) const;

private:
    void AddTone(std::vector<float>& out, const JsonValue& layer, double freq, double freqEnd,
                 double start, double duration) const;
    void AddNoise(std::vector<float>& out, const JsonValue& layer, unsigned seed) const;
    void AddBubbles(std::vector<float>& out, const JsonValue& layer, unsigned seed) const;

    int m_SampleRate;
};

} // namespace synth
