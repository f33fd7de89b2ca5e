// One frame's update of many running tweens: the cost the tween phase adds to every frame.
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/Vector3.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

namespace {

// Endless yoyo loops, so the set stays the same size for as long as the benchmark runs.
void UpdateRunningFloatTweens(benchmark::State& state) {
    eng::TweenManager& manager = eng::TweenManager::Instance();
    manager.Clear();
    const int count = static_cast<int>(state.range(0));
    std::vector<float> values(static_cast<size_t>(count), 0.0f);
    for (int i = 0; i < count; ++i) {
        float* v = &values[static_cast<size_t>(i)];
        eng::Tween::To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 1.0f + 0.001f * static_cast<float>(i % 100))
            .SetLoops(-1, eng::LoopType::Yoyo);
    }
    manager.Update(0.0f, 0.0f); // the frame they were made in: they move from the next one
    for (auto _ : state) {
        manager.Update(1.0f / 60.0f, 1.0f / 60.0f);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * count);
    manager.Clear();
}
BENCHMARK(UpdateRunningFloatTweens)->Arg(10000)->Unit(benchmark::kMillisecond);

// The same number of moving objects, as the game builds them: Vector3 moves inside sequences.
void UpdateRunningSequences(benchmark::State& state) {
    eng::TweenManager& manager = eng::TweenManager::Instance();
    manager.Clear();
    const int count = static_cast<int>(state.range(0));
    std::vector<eng::Vector3> positions(static_cast<size_t>(count));
    for (int i = 0; i < count; i += 2) {
        eng::Vector3* p = &positions[static_cast<size_t>(i)];
        eng::Vector3* q = &positions[static_cast<size_t>(i + 1)];
        auto move = [](eng::Vector3* at, eng::Vector3 end) {
            return eng::Tween::To([at] { return *at; }, [at](eng::Vector3 x) { *at = x; }, end, 0.5f);
        };
        eng::Sequence::Create()
            .Append(move(p, {1, 2, 0}))
            .Join(move(q, {2, 1, 0}))
            .AppendInterval(0.1f)
            .Append(move(p, {0, 0, 0}))
            .SetLoops(-1);
    }
    manager.Update(0.0f, 0.0f); // the frame they were made in: they move from the next one
    for (auto _ : state) {
        manager.Update(1.0f / 60.0f, 1.0f / 60.0f);
        benchmark::DoNotOptimize(positions.data());
    }
    state.SetItemsProcessed(state.iterations() * count);
    manager.Clear();
}
BENCHMARK(UpdateRunningSequences)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
