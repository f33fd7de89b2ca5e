// Mixing cost: 32 voices at once, one second of 48 kHz stereo output pulled in device-sized blocks.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/AudioClipData.h"
#include "engine/audio/Mixer.h"

namespace {

std::shared_ptr<eng::AudioClipData> Tone(double freq, int rate, int channels) {
    auto clip = std::make_shared<eng::AudioClipData>();
    clip->SampleRate = rate;
    clip->Channels = channels;
    clip->Samples.resize(static_cast<size_t>(rate) * channels);
    for (size_t i = 0; i < clip->Samples.size(); ++i)
        clip->Samples[i] = 0.1f * static_cast<float>(std::sin(i * freq * 6.283185 / rate));
    return clip;
}

void BM_Mix32SourcesOneSecond(benchmark::State& state) {
    eng::Mixer mixer(48000);
    // A spread of rates, pitches and layouts, all looping so none ends mid-run.
    for (int i = 0; i < 32; ++i)
        mixer.Play(Tone(200.0 + 37.0 * i, i % 2 ? 44100 : 48000, i % 3 ? 1 : 2),
                   {0.5f, 0.75f + 0.05f * (i % 10), true, 0.0});
    std::vector<float> block(512 * 2);
    for (auto _ : state) {
        for (int b = 0; b < 48000 / 512 + 1; ++b) mixer.Mix(block.data(), 512);
        benchmark::DoNotOptimize(block.data());
    }
}
BENCHMARK(BM_Mix32SourcesOneSecond)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
