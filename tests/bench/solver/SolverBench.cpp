// The solver over every shipped level beside a plain implementation of the same search (their
// time ratio, and the same answers on every level), and the generator's levels per second by
// board size.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Stopwatch.h"
#include "game/AStar/Main/AStar.h"
#include "game/AStar/Zembra/ZembraSolver.h"
#include "game/Debug/ZembraLevelGenerator.h"
#include "game/Manager/DataManager.h"
#include "game/Manager/FileLevelTextSource.h"
#include "game/AStar/Rules/BoardSolver.h"
#include "tests/bench/solver/PlainSearch.h"
#include "tools/levelpack/LevelPacker.h"

namespace {

// Every line of the four files the packer makes with the normal solver, in file order.
std::vector<std::vector<int>> ShippedLevels() {
    const char* env = std::getenv("VW_ASSETS");
    std::filesystem::path assets = env ? std::filesystem::path(env) : std::filesystem::path(VW_ASSET_BUILD_DIR);
    DataManagerSettings settings;
    // The manager gets a save folder of its own under the temp directory; only the level text
    // comes from the assets folder.
    settings.SaveFolder = std::filesystem::temp_directory_path() / "bench-solver-saves";
    DataManager data(settings, std::make_shared<FileLevelTextSource>(assets));
    // Pairs a file's line count with the DataManager method that reads one line of it, so one loop
    // can walk all four files.
    struct File {
        int lines;
        LevelReadResult (DataManager::*read)(int);
    };
    const File files[] = {{1000, &DataManager::ReadLevel},
                          {366, &DataManager::ReadDailyChallengeLevel},
                          {3 * 366, &DataManager::ReadDogLevel},
                          {50, &DataManager::ReadTestLevel}};
    std::vector<std::vector<int>> levels;
    // Lines count from 1. A line that fails to read is left out without an error, so a short list
    // is the only sign of it and the caller has to compare the size.
    for (const File& f : files)
        for (int n = 1; n <= f.lines; ++n)
            if ((data.*f.read)(n))
                levels.push_back(data.LevelData().ids);
    return levels;
}

// Has to equal the sum of the line counts in ShippedLevels, 2514. If only one of the two is
// changed, the solver benchmark stops with its missing-files error.
constexpr size_t ShippedLevelCount = 1000 + 366 + 3 * 366 + 50;

// Reverses each group of four, so a tube listed as 1 2 3 4 becomes 4 3 2 1.
plain::State PlainStart(const std::vector<int>& ids) {
    // Level files list a tube top first; both solvers keep it bottom first.
    plain::State s(ids.size());
    // Adding to t, not subtracting from the unsigned size, keeps the test right for lists shorter
    // than four. An incomplete last group is not copied.
    for (size_t t = 0; t + 3 < ids.size(); t += 4)
        for (size_t k = 0; k < 4; ++k)
            s[t + k] = ids[t + 3 - k];
    return s;
}

// Takes its argument by value because sorting reorders it. An even count averages the middle two,
// so 1, 2, 4, 10 gives 3; an empty list gives 0.
double Median(std::vector<double> v) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// The game's search and the plain one over every shipped level, level by level in turn, so both
// see the same machine state; any level where their step counts or paths differ fails the run.
void BM_SolverAgainstPlainOnEveryShippedLevel(benchmark::State& state) {
    // Static, so the files are read once even if the library calls this function several times.
    static const std::vector<std::vector<int>> levels = ShippedLevels();
    if (levels.size() != ShippedLevelCount) {
        state.SkipWithError("the shipped level files are missing (build vw_assets)");
        return;
    }
    // Declared before the search that is built on it, so it is destroyed after it. The same search
    // object then solves every level.
    AStar::Zembra::ZembraSolver solver;
    AStar::Main::AStar<AStar::Zembra::GameState, AStar::Zembra::ZembraComparable> search(solver);
    plain::Search reference;
    // VW_SOLVER_ANSWERS names a file that receives every level's answer (steps, iterations,
    // nodes made, hint path), to compare two builds of the search line by line.
    const char* answersPath = std::getenv("VW_SOLVER_ANSWERS");
    std::ofstream answers;
    if (answersPath != nullptr)
        answers.open(answersPath);
    double gameSeconds = 0, plainSeconds = 0, worstGame = 0, worstPlain = 0;
    std::vector<double> gameMillis;
    for (auto _ : state) {
        for (size_t i = 0; i < levels.size(); ++i) {
            // Both start boards are built before the first stopwatch starts, so converting a level
            // counts in neither time.
            AStar::Zembra::GameState start = ZembraLevelGenerator::InitGameState(levels[i]);
            plain::State plainStart = PlainStart(levels[i]);
            eng::Stopwatch sw = eng::Stopwatch::StartNew();
            auto mine = search.Solve(start);
            sw.Stop();
            const double g = sw.ElapsedSeconds();
            sw = eng::Stopwatch::StartNew();
            plain::Result theirs = reference.Solve(plainStart);
            sw.Stop();
            const double p = sw.ElapsedSeconds();
            gameSeconds += g;
            plainSeconds += p;
            worstGame = std::max(worstGame, g);
            worstPlain = std::max(worstPlain, p);
            gameMillis.push_back(g * 1000.0);
            // The lengths are compared first because the loop below indexes both paths with the
            // same s; the loop stops at the first step that differs.
            bool same = mine.StepCount == theirs.steps && mine.Path.size() == theirs.path.size() && mine.UseLoop == theirs.loops;
            for (size_t s = 0; same && s < mine.Path.size(); ++s)
                same = mine.Path[s].State() == theirs.path[s];
            // After SkipWithError a range-for benchmark loop has to be left explicitly, hence the
            // return. The number in the message is the 1-based place in the list from
            // ShippedLevels.
            if (!same) {
                state.SkipWithError(("the two searches differ on shipped level " + std::to_string(i + 1)).c_str());
                return;
            }
            // Written only after the two answers agreed and outside both stopwatches. NodeCount
            // belongs to the latest Solve, so it is read before the next level is searched.
            if (answers.is_open()) {
                answers << i + 1 << ' ' << mine.StepCount << ' ' << mine.UseLoop << ' ' << search.NodeCount() << ':';
                for (int h : ZembraLevelGenerator::GetHintPath(mine.Path))
                    answers << ' ' << h;
                answers << '\n';
            }
        }
        // Closed after the first pass, so is_open would be false in a further pass and the file
        // holds each level once.
        answers.close();
    }
    // The sums run over all passes, so they are divided to give seconds per pass. The ratio needs
    // no division, as the pass count cancels out; below 1 the game's search is the faster one.
    const double runs = static_cast<double>(state.iterations());
    state.counters["game_s"] = gameSeconds / runs;
    state.counters["plain_s"] = plainSeconds / runs;
    state.counters["ratio"] = gameSeconds / plainSeconds;
    state.counters["game_level_median_ms"] = Median(gameMillis);
    state.counters["game_level_worst_ms"] = worstGame * 1000.0;
    state.counters["plain_level_worst_ms"] = worstPlain * 1000.0;
    // The library divides this by its own measured time, which spans both searches and the
    // comparison, so the rate shown is not that of the game's search alone.
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(levels.size()));
}
BENCHMARK(BM_SolverAgainstPlainOnEveryShippedLevel)->Unit(benchmark::kSecond)->Iterations(1);

// The special level whose search takes the most iterations under the board's rules, solved
// again and again.
void BM_HardestSpecialLevel(benchmark::State& state) {
    const char* env = std::getenv("VW_ASSETS");
    std::filesystem::path assets = env ? std::filesystem::path(env) : std::filesystem::path(VW_ASSET_BUILD_DIR);
    DataManagerSettings settings;
    settings.SaveFolder = std::filesystem::temp_directory_path() / "bench-solver-saves";
    DataManager data(settings, std::make_shared<FileLevelTextSource>(assets));
    // Holds a copy, because the reference taken in the loop is to data that the manager replaces
    // as further lines are read.
    std::optional<SpecialLevelData> hardest;
    // Starting at -1 lets a first level with 0 loops be chosen. The comparison is strict, so the
    // earliest line wins a tie.
    int hardestLine = 0, mostLoops = -1;
    for (int n = 1; n <= 169; ++n) {
        if (!data.ReadSpecialLevel(n)) {
            state.SkipWithError("the shipped special level file is missing (build vw_assets)");
            return;
        }
        const auto& level = dynamic_cast<const SpecialLevelData&>(data.LevelData());
        const bool tap = level.specialLevelType == SpecialLevelType::TapLevel;
        // The choice uses the same tap flag and search budget as the timed loop, so the work
        // measured is the work that was ranked. All of this runs before timing starts.
        const int loops = AStar::Rules::SolveLevel(level, tap, LevelPacker::SearchBudget).loops;
        if (loops > mostLoops) {
            mostLoops = loops;
            hardestLine = n;
            hardest = level;
        }
    }
    const bool tap = hardest->specialLevelType == SpecialLevelType::TapLevel;
    int steps = 0;
    for (auto _ : state) {
        AStar::Rules::BoardSolution solution = AStar::Rules::SolveLevel(*hardest, tap, LevelPacker::SearchBudget);
        steps = solution.minSteps;
        benchmark::DoNotOptimize(solution.hintPath.data());
    }
    state.counters["line"] = hardestLine;
    state.counters["iterations_used"] = mostLoops;
    state.counters["min_steps"] = steps;
}
BENCHMARK(BM_HardestSpecialLevel)->Unit(benchmark::kMillisecond);

// Every shipped level file drawn, solved, checked and written, as `levelpack build` does.
void BM_LevelpackBuild(benchmark::State& state) {
    const std::filesystem::path out = std::filesystem::temp_directory_path() / "bench-levelpack";
    for (auto _ : state) {
        LevelPacker packer;
        if (!packer.PackAll(out)) {
            state.SkipWithError("the packer failed");
            return;
        }
    }
    std::filesystem::remove_all(out);
}
BENCHMARK(BM_LevelpackBuild)->Unit(benchmark::kSecond)->Iterations(1);

// The seed is fixed, so a run with the same number of iterations draws the same boards. The random
// source lives outside the loop, so successive iterations go on through its sequence and do not
// repeat one board.
void BM_GenerateLevels(benchmark::State& state) {
    const int colours = static_cast<int>(state.range(0));
    eng::Random random(42);
    ZembraLevelGenerator generator(random);
    int unsolved = 0;
    for (auto _ : state) {
        ZembraLevelGenerator::Level level = generator.GetRandomLevelWithMinSteps(colours, 2);
        // The comparison adds 1 for a level with negative minSteps and 0 otherwise; the counter is
        // a total over all iterations.
        unsolved += level.minSteps < 0;
        benchmark::DoNotOptimize(level.hintPath.data());
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
    state.counters["unsolved"] = unsolved;
}
BENCHMARK(BM_GenerateLevels)->Arg(5)->Arg(9)->Arg(12)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
