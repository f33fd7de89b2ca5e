// What one analytics event costs the frame that reports it: building it in the service and
// handing it to the SDK, with the SDK's sink in memory (dropped at once) and as the events file.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/task/Scheduler.h"
#include "game/Firebase/FirebaseSdk.h"
#include "game/Firebase/JsonLinesAnalyticsSink.h"
#include "game/Service/FirebaseService.h"

namespace {

using namespace Vortan::Firebase;

struct Discard : IAnalyticsSink {
    void Write(const AnalyticsRecord& record) override { benchmark::DoNotOptimize(record.params.data()); }
};

// A ready analytics service in a fresh engine.
struct ReadyService {
    explicit ReadyService(std::shared_ptr<IAnalyticsSink> sink) {
        FirebaseSdk::ResetForTests();
        FirebaseSdk::Check().DelaySeconds = 0;
        FirebaseSdk::SetSink(std::move(sink));
        eng::Scheduler::Current().Start(service.InitAsync(nullptr));
        FirebaseSdk::LastCheck()->Wait();
        engine.RunFrames(2);
    }
    ~ReadyService() { FirebaseSdk::ResetForTests(); }
    eng::Engine engine;
    FirebaseService service;
};

void LevelEndToMemory(benchmark::State& state) {
    ReadyService ready(std::make_shared<Discard>());
    for (auto _ : state)
        ready.service.OnLevelEnd(12, 3, 5, 41);
}
BENCHMARK(LevelEndToMemory);

void NumberedNameToMemory(benchmark::State& state) {
    ReadyService ready(std::make_shared<Discard>());
    for (auto _ : state)
        ready.service.OnNewLevelTypeSWin(120);
}
BENCHMARK(NumberedNameToMemory);

void LevelEndToTheEventsFile(benchmark::State& state) {
    std::filesystem::path path = std::filesystem::temp_directory_path() / "vw_bench_analytics" / "events.jsonl";
    std::filesystem::remove_all(path.parent_path());
    {
        ReadyService ready(std::make_shared<JsonLinesAnalyticsSink>(path));
        for (auto _ : state)
            ready.service.OnLevelEnd(12, 3, 5, 41);
    }
    std::filesystem::remove_all(path.parent_path());
}
BENCHMARK(LevelEndToTheEventsFile);

void QueuedBeforeReadiness(benchmark::State& state) {
    FirebaseSdk::ResetForTests();
    eng::Engine engine;
    FirebaseService service; // never ready: every event waits in the bounded queue
    eng::LogLevel level = eng::Log::MinLevel();
    eng::Log::SetMinLevel(eng::LogLevel::Error); // the drop notices are not what is measured
    for (auto _ : state)
        service.OnLevelEnd(12, 3, 5, 41);
    eng::Log::SetMinLevel(level);
    FirebaseSdk::ResetForTests();
}
BENCHMARK(QueuedBeforeReadiness);

} // namespace

BENCHMARK_MAIN();
