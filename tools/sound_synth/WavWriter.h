#pragma once
// Writes mono 16-bit PCM WAV files, the format the game's clips ship in. Stateless.
#include <string>
#include <vector>

namespace synth {

class WavWriter {
public:
    // Samples in -1..1 are clamped and rounded to 16 bits. False when the file cannot be written.
    static bool WriteMono16(const std::string& path, const std::vector<float>& samples, int sampleRate);
};

} // namespace synth
