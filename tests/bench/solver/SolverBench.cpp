// The solver over the first 200 shipped normal levels (per-level median and worst time, loop
// iterations used), and the generator's levels per second by board size.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Stopwatch.h"
#include "game/AStar/Main/AStar.h"
#include "game/AStar/Zembra/ZembraSolver.h"
#include "game/Debug/ZembraLevelGenerator.h"
#include "game/Manager/DataManager.h"
#include "game/Manager/FileLevelTextSource.h"

namespace {

std::vector<std::vector<int>> ShippedNormalLevels(int count) {
    const char* env = std::getenv("VW_ASSETS");
    std::filesystem::path assets = env ? std::filesystem::path(env) : std::filesystem::path(VW_ASSET_BUILD_DIR);
    DataManagerSettings settings;
    settings.SaveFolder = std::filesystem::temp_directory_path() / "bench-solver-saves";
    DataManager data(settings, std::make_shared<FileLevelTextSource>(assets));
    std::vector<std::vector<int>> levels;
    for (int n = 1; n <= count; ++n)
        if (data.ReadLevel(n))
            levels.push_back(data.LevelData().ids);
    return levels;
}

double Median(std::vector<double> v) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

void BM_SolveShippedNormalLevels(benchmark::State& state) {
    static const std::vector<std::vector<int>> levels = ShippedNormalLevels(200);
    if (levels.size() != 200) {
        state.SkipWithError("the shipped normal level file is missing (build vw_assets)");
        return;
    }
    std::vector<double> millis;
    std::vector<double> loops;
    AStar::Zembra::ZembraSolver solver;
    AStar::Main::AStar<AStar::Zembra::GameState, AStar::Zembra::ZembraComparable> search(solver);
    for (auto _ : state) {
        for (const std::vector<int>& ids : levels) {
            AStar::Zembra::GameState start = ZembraLevelGenerator::InitGameState(ids);
            eng::Stopwatch sw = eng::Stopwatch::StartNew();
            auto result = search.Solve(start);
            sw.Stop();
            benchmark::DoNotOptimize(result.StepCount);
            millis.push_back(sw.ElapsedSeconds() * 1000.0);
            loops.push_back(result.UseLoop);
        }
    }
    state.counters["level_median_ms"] = Median(millis);
    state.counters["level_worst_ms"] = *std::max_element(millis.begin(), millis.end());
    state.counters["expanded_median"] = Median(loops);
    state.counters["expanded_worst"] = *std::max_element(loops.begin(), loops.end());
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(levels.size()));
}
BENCHMARK(BM_SolveShippedNormalLevels)->Unit(benchmark::kMillisecond);

void BM_GenerateLevels(benchmark::State& state) {
    const int colours = static_cast<int>(state.range(0));
    eng::Random random(42);
    ZembraLevelGenerator generator(random);
    int unsolved = 0;
    for (auto _ : state) {
        ZembraLevelGenerator::Level level = generator.GetRandomLevelWithMinSteps(colours, 2);
        unsolved += level.minSteps < 0;
        benchmark::DoNotOptimize(level.hintPath.data());
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
    state.counters["unsolved"] = unsolved;
}
BENCHMARK(BM_GenerateLevels)->Arg(5)->Arg(9)->Arg(12)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
