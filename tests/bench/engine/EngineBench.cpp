// One frame's component updates and task resumptions at the sizes a busy level reaches and beyond.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/core/Time.h"

namespace {

class Spinner : public eng::Component {
public:
    float Angle = 0.0f;

protected:
    void Update() override { Angle += 1.0f; }
};

// Update phase alone, 10,000 active components spread over 100 objects.
void BM_UpdateTenThousandComponents(benchmark::State& state) {
    eng::Engine engine;
    eng::Scene& scene = engine.GetScene();
    for (int i = 0; i < 100; ++i) {
        eng::SceneObject* object = scene.CreateObject("Tube");
        for (int j = 0; j < 100; ++j)
            object->AddComponent<Spinner>();
    }
    engine.Step(1.0f / 60.0f); // starts them all
    for (auto _ : state)
        scene.RunUpdate();
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_UpdateTenThousandComponents)->Unit(benchmark::kMicrosecond);

// A whole frame with the same components (start, update, late update, flush).
void BM_StepWithTenThousandComponents(benchmark::State& state) {
    eng::Engine engine;
    for (int i = 0; i < 10000; ++i)
        engine.GetScene().CreateObject("Unit")->AddComponent<Spinner>();
    engine.Step(1.0f / 60.0f);
    for (auto _ : state)
        engine.Step(1.0f / 60.0f);
}
BENCHMARK(BM_StepWithTenThousandComponents)->Unit(benchmark::kMicrosecond);

eng::Task<void> EveryFrame(long& resumes) {
    for (;;) {
        co_await eng::Scheduler::NextFrame();
        ++resumes;
    }
}

// The task phase resuming 100,000 detached tasks that each wait for the next frame.
void BM_ResumeHundredThousandTasks(benchmark::State& state) {
    eng::Engine engine;
    eng::Scheduler& scheduler = engine.GetScheduler();
    long resumes = 0;
    for (int i = 0; i < 100000; ++i)
        scheduler.Start(EveryFrame(resumes));
    for (auto _ : state) {
        eng::Time::BeginFrame(1.0f / 60.0f);
        scheduler.ResumeTasks();
    }
    benchmark::DoNotOptimize(resumes);
    state.SetItemsProcessed(resumes);
}
BENCHMARK(BM_ResumeHundredThousandTasks)->Unit(benchmark::kMillisecond);

// The same tasks owned by live components, so every resumption also checks its owner.
void BM_ResumeHundredThousandOwnedTasks(benchmark::State& state) {
    eng::Engine engine;
    long resumes = 0;
    eng::SceneObject* object = engine.GetScene().CreateObject("Owners");
    for (int i = 0; i < 100000; ++i)
        object->AddComponent<Spinner>()->StartRoutine(EveryFrame(resumes));
    for (auto _ : state) {
        eng::Time::BeginFrame(1.0f / 60.0f);
        engine.GetScheduler().ResumeTasks();
    }
    benchmark::DoNotOptimize(resumes);
    state.SetItemsProcessed(resumes);
}
BENCHMARK(BM_ResumeHundredThousandOwnedTasks)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
