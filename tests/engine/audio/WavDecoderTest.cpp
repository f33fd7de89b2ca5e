// Reading clips: the sample formats we accept, their lengths, and the files we refuse.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/WavDecoder.h"
#include "engine/core/Log.h"
#include "tests/support/TestSupport.h"

using namespace eng;

namespace {

// Writes the lowest `bytes` bytes of v, least significant first, as WAV stores numbers, whatever
// the byte order of the machine: 0x1234 in two bytes becomes 34 12.
void Put(std::vector<uint8_t>& b, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) b.push_back(static_cast<uint8_t>((v >> (8 * i)) & 0xff));
}

// A chunk's four-letter name.
void Tag(std::vector<uint8_t>& b, const char (&name)[5]) {
    // The parameter type admits only arrays of five chars, so a name of the wrong length doesn't
    // compile. The closing zero of the literal isn't written.
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(name[i]));
}

// Builds the smallest file a case needs and checks nothing, so the refusal cases can pass in
// channel counts, rates and bit depths that make no sense.
std::vector<uint8_t> Wav(uint16_t format, uint16_t channels, uint32_t rate, uint16_t bits, const std::vector<uint8_t>& data,
                         bool extraChunk = false) {
    std::vector<uint8_t> b;
    Tag(b, "RIFF");
    // The overall size stays 0, so every clip decoded here also shows that the decoder doesn't
    // depend on that field.
    Put(b, 0, 4);
    Tag(b, "WAVE");
    if (extraChunk) { // a LIST chunk before fmt, odd-sized to exercise the pad byte
        Tag(b, "LIST");
        // The size says 3 but four bytes follow, as RIFF pads odd chunks to an even length without
        // counting the pad. A reader that skipped only 3 would look for the next chunk one byte
        // early.
        Put(b, 3, 4);
        b.insert(b.end(), {1, 2, 3, 0});
    }
    Tag(b, "fmt ");
    Put(b, 16, 4);
    Put(b, format, 2);
    Put(b, channels, 2);
    Put(b, rate, 4);
    // Bytes per second, then bytes per frame: 44100 Hz 16-bit stereo gives 176400 and 4.
    Put(b, rate * channels * bits / 8, 4);
    Put(b, channels * bits / 8, 2);
    Put(b, bits, 2);
    Tag(b, "data");
    Put(b, static_cast<uint32_t>(data.size()), 4);
    b.insert(b.end(), data.begin(), data.end());
    return b;
}

std::vector<uint8_t> Pcm16(const std::vector<int16_t>& samples) {
    std::vector<uint8_t> d;
    // The cast keeps the two's complement bits: -100 becomes 0xFF9C and is written as 9C FF.
    for (int16_t s : samples) Put(d, static_cast<uint16_t>(s), 2);
    return d;
}

std::vector<uint8_t> Float32(const std::vector<float>& samples) {
    std::vector<uint8_t> d;
    for (float f : samples) {
        uint32_t raw;
        // Copies the float's bits unchanged, where a cast would convert the value: 0.5f must be
        // stored as 0x3F000000, not as 0.
        std::memcpy(&raw, &f, 4);
        Put(d, raw, 4);
    }
    return d;
}

} // namespace

TEST(WavDecoder, ReadsEachSampleFormatAndItsLength) {
    auto mono16 = WavDecoder::Decode(Wav(1, 1, 22050, 16, Pcm16({0, 16384, -32768, 32767})), "a");
    ASSERT_TRUE(mono16);
    EXPECT_EQ(mono16->FrameCount(), 4u);
    EXPECT_NEAR(mono16->Length(), 4.0 / 22050, 1e-12);
    // 16-bit samples are divided by 32768, so 16384 gives 0.5 and -32768 exactly -1, while 32767
    // stays just below 1.
    EXPECT_FLOAT_EQ(mono16->Samples[1], 0.5f);
    EXPECT_FLOAT_EQ(mono16->Samples[2], -1.0f);

    auto stereo16 = WavDecoder::Decode(Wav(1, 2, 44100, 16, Pcm16({100, -100, 200, -200}), true), "b");
    ASSERT_TRUE(stereo16);
    EXPECT_EQ(stereo16->Channels, 2);
    EXPECT_EQ(stereo16->FrameCount(), 2u);

    std::vector<uint8_t> floats;
    for (float f : {0.25f, -0.75f, 1.0f}) {
        uint32_t raw;
        std::memcpy(&raw, &f, 4);
        Put(floats, raw, 4);
    }
    auto mono32f = WavDecoder::Decode(Wav(3, 1, 48000, 32, floats), "c");
    ASSERT_TRUE(mono32f);
    EXPECT_FLOAT_EQ(mono32f->Samples[1], -0.75f);
    EXPECT_EQ(mono32f->SampleRate, 48000);

    auto pcm8 = WavDecoder::Decode(Wav(1, 1, 8000, 8, {128, 255, 0}), "d");
    ASSERT_TRUE(pcm8);
    // 8-bit WAV samples are unsigned with silence at 128, so 128 must give 0 and 0 must give -1.
    EXPECT_FLOAT_EQ(pcm8->Samples[0], 0.0f);
    EXPECT_FLOAT_EQ(pcm8->Samples[2], -1.0f);

    // Each sample is three bytes, lowest first. 00 00 40 is 0x400000, half of 0x800000, so 0.5; 00
    // 00 C0 has the top bit set and must be sign-extended to give -0.5.
    auto pcm24 = WavDecoder::Decode(Wav(1, 1, 48000, 24, {0x00, 0x00, 0x40, 0x00, 0x00, 0xC0}), "e");
    ASSERT_TRUE(pcm24);
    EXPECT_FLOAT_EQ(pcm24->Samples[0], 0.5f);
    EXPECT_FLOAT_EQ(pcm24->Samples[1], -0.5f);
}

TEST(WavDecoder, RefusesWhatItCannotPlayWithAReason) {
    struct Case { const char* what; std::vector<uint8_t> bytes; const char* reason; };
    std::vector<uint8_t> noData = Wav(1, 1, 48000, 16, {});
    noData.resize(noData.size() - 8); // drop the data chunk header
    // The reason is checked along with the refusal, so a case can't pass by failing for something
    // else. Sample numbers in the messages count interleaved values from 0: sample 3 of the stereo
    // clip is the right side of its second frame.
    const Case cases[] = {
        {"empty", {}, "not a RIFF"},
        {"text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!'}, "not a RIFF"},
        {"no data chunk", noData, "no data"},
        {"six channels", Wav(1, 6, 48000, 16, Pcm16({0, 0, 0, 0, 0, 0})), "mono and stereo"},
        {"compressed", Wav(2, 1, 48000, 4, {0, 0}), "sample format"},
        {"64-bit float", Wav(3, 1, 48000, 64, std::vector<uint8_t>(8)), "sample format"},
        {"zero rate", Wav(1, 1, 0, 16, Pcm16({0})), "sample rate"},
        // A float clip whose sample is no number would turn every mix it joins into NaN.
        {"NaN sample", Wav(3, 1, 48000, 32, Float32({0.5f, std::nanf(""), 0.1f})), "sample 1 is not a finite number"},
        {"infinite sample", Wav(3, 2, 48000, 32, Float32({0, 0, 0, -INFINITY})), "sample 3 is not a finite number"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(WavDecoder::Decode(c.bytes, "x", &error)) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
    }
}

TEST(WavDecoder, TruncatedDataPlaysWhatIsThere) {
    std::vector<uint8_t> bytes = Wav(1, 1, 48000, 16, Pcm16({1000, 2000, 3000, 4000}));
    // Five of the eight data bytes remain while the header still says eight. Two whole samples
    // fit; the odd byte left over is dropped.
    bytes.resize(bytes.size() - 3); // one and a half samples short
    auto clip = WavDecoder::Decode(bytes, "t");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->FrameCount(), 2u);
}

TEST(WavDecoder, MissingFileIsNullAndLogged) {
    LogCapture log;
    vw::test::TempDir dir;
    EXPECT_FALSE(AudioClip::LoadWav((dir / "nothing.wav").string(), "nothing"));
    EXPECT_TRUE(log.Contains("nothing.wav", LogLevel::Error));
}

TEST(AudioClip, LengthIsFramesOverRate) {
    EXPECT_FLOAT_EQ(AudioClip::FromSamples("m", std::vector<float>(24000), 48000)->Length(), 0.5f);
    EXPECT_FLOAT_EQ(AudioClip::FromSamples("s", std::vector<float>(48000), 24000, 2)->Length(), 1.0f);
    // Samples() counts frames, not floats: 48000 floats in two channels are 24000.
    EXPECT_EQ(AudioClip::FromSamples("s", std::vector<float>(48000), 24000, 2)->Samples(), 24000u);
}
