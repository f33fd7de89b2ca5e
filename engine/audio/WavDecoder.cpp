/*
 * Decode walks the chunks of a WAV image in memory, noting the format and where the samples lie.
 * It checks them only after the walk, so the two chunks may come in either order, and then
 * converts every sample to float, with integers scaled to -1..1. A failure returns null and a
 * reason through the optional error string, which LoadFile writes to the log.
 */
#include "engine/audio/WavDecoder.h"

#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"

namespace eng {

namespace {

// Built byte by byte, so neither alignment nor the host's byte order matters. The top byte is made
// unsigned first, as shifting it as an int could reach the sign bit.
uint32_t Read32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
uint16_t Read16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

std::shared_ptr<AudioClipData> Fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return nullptr;
}

} // namespace

std::shared_ptr<AudioClipData> WavDecoder::Decode(const std::vector<uint8_t>& bytes, const std::string& name,
                                                  std::string* error) {
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return Fail(error, "not a RIFF WAVE file");

    uint16_t format = 0, channels = 0, bits = 0;
    uint32_t rate = 0;
    const uint8_t* data = nullptr;
    size_t dataSize = 0;
    size_t pos = 12;
    // A chunk is a 4-byte tag, a 4-byte size and a body; unknown tags are stepped over. If a tag
    // repeats, the last one counts.
    while (pos + 8 <= bytes.size()) {
        const uint8_t* chunk = bytes.data() + pos;
        uint32_t size = Read32(chunk + 4);
        size_t body = pos + 8;
        size_t available = bytes.size() - body;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size < 16 || available < 16) return Fail(error, "short fmt chunk");
            format = Read16(chunk + 8);
            channels = Read16(chunk + 10);
            rate = Read32(chunk + 12);
            bits = Read16(chunk + 22);
            // The extensible format keeps the real code in the first two bytes of that GUID, 24
            // bytes into the body.
            if (format == 0xFFFE && size >= 40 && available >= 40) format = Read16(chunk + 32); // sub-format GUID
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            data = chunk + 8;
            dataSize = std::min<size_t>(size, available); // a truncated file plays what it has
        }
        // Bodies are padded to an even length: a size of 5 moves on by 6.
        pos = body + size + (size & 1u);
        if (body + size > bytes.size()) break;
    }
    if (format == 0) return Fail(error, "no fmt chunk");
    if (!data) return Fail(error, "no data chunk");
    if (channels != 1 && channels != 2) return Fail(error, "only mono and stereo clips are supported");
    if (rate < 1000 || rate > 384000) return Fail(error, "unsupported sample rate");
    const bool isFloat = format == 3 && bits == 32;
    const bool isPcm = format == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
    if (!isFloat && !isPcm) return Fail(error, "unsupported sample format");

    auto clip = std::make_shared<AudioClipData>();
    clip->Name = name;
    clip->SampleRate = static_cast<int>(rate);
    clip->Channels = channels;
    const size_t bytesPerSample = bits / 8;
    const size_t frameBytes = bytesPerSample * channels;
    // Whole frames only: 10 bytes of 16-bit stereo hold two 4-byte frames, so 4 samples, and the
    // last 2 bytes are dropped. The checks above keep frameBytes from being 0. An empty data chunk
    // gives a clip with no frames, for which Mixer::Play returns 0.
    const size_t count = (dataSize / frameBytes) * channels;
    clip->Samples.resize(count);
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* s = data + i * bytesPerSample;
        float v = 0.0f;
        if (isFloat) {
            uint32_t raw = Read32(s);
            std::memcpy(&v, &raw, 4);
            // A NaN would poison every mix it is summed into.
            if (!std::isfinite(v))
                return Fail(error, "sample " + std::to_string(i) + " is not a finite number");
        } else if (bits == 8) {
            // 8-bit samples are unsigned around 128: 0 gives -1, 128 gives 0 and 255 gives about
            // 0.992.
            v = (static_cast<int>(s[0]) - 128) / 128.0f;
        } else if (bits == 16) {
            v = static_cast<int16_t>(Read16(s)) / 32768.0f;
        } else if (bits == 24) {
            // The three bytes go into the top of the word so that the shift back down carries the
            // sign: FF FF FF becomes -1, not 16777215.
            int32_t raw = static_cast<int32_t>((s[0] << 8) | (s[1] << 16) | (uint32_t(s[2]) << 24)) >> 8;
            v = raw / 8388608.0f;
        } else {
            // Divided as double and rounded to float once, at the end.
            v = static_cast<float>(static_cast<int32_t>(Read32(s)) / 2147483648.0);
        }
        clip->Samples[i] = v;
    }
    return clip;
}

std::shared_ptr<AudioClipData> WavDecoder::LoadFile(const std::string& path, const std::string& name) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("Audio clip file not found: " + path);
        return nullptr;
    }
    // Stream buffer iterators copy the raw bytes; formatted reading would skip those that look
    // like white space.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    auto clip = Decode(bytes, name, &error);
    if (!clip) Log::Error("Cannot read audio clip " + path + ": " + error);
    return clip;
}

} // namespace eng
