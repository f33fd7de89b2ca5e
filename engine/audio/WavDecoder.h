#pragma once
// Reads RIFF WAV files: PCM 8, 16, 24 or 32-bit and IEEE float 32-bit, mono or stereo, at any
// rate (plain and extensible headers). Stateless.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClipData.h"

namespace eng {

class WavDecoder {
public:
    // Null, with the reason in `error`, for anything that is not a WAV we can play.
    static std::shared_ptr<AudioClipData> Decode(const std::vector<uint8_t>& bytes, const std::string& name,
                                                 std::string* error = nullptr);
    // Null and a logged error when the file is missing or bad.
    static std::shared_ptr<AudioClipData> LoadFile(const std::string& path, const std::string& name);
};

} // namespace eng
