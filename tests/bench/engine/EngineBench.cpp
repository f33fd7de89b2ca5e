// One frame's component updates and task resumptions at the sizes a busy level reaches and beyond.
#include <benchmark/benchmark.h>

#include <coroutine>
#include <exception>
#include <vector>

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

// The floor the scheduler is measured against: 100,000 bare C++20 coroutines, each resumed once
// per pass from a plain vector of handles, with no owner, token, wait record or status.
struct BareCoroutine {
    struct promise_type {
        BareCoroutine get_return_object() { return {std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    std::coroutine_handle<promise_type> Handle;
};

BareCoroutine BareEveryFrame(long& resumes) {
    for (;;) {
        co_await std::suspend_always{};
        ++resumes;
    }
}

void BM_ResumeHundredThousandBareCoroutines(benchmark::State& state) {
    long resumes = 0;
    std::vector<std::coroutine_handle<>> handles;
    for (int i = 0; i < 100000; ++i) {
        auto handle = BareEveryFrame(resumes).Handle;
        handle.resume(); // up to its first wait, as Scheduler::Start runs a task
        handles.push_back(handle);
    }
    for (auto _ : state)
        for (std::coroutine_handle<> handle : handles)
            handle.resume();
    benchmark::DoNotOptimize(resumes);
    for (std::coroutine_handle<> handle : handles)
        handle.destroy();
    state.SetItemsProcessed(resumes);
}
BENCHMARK(BM_ResumeHundredThousandBareCoroutines)->Unit(benchmark::kMillisecond);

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
