// One progress report over the shipped definitions (every achievement walked, then every one
// copied into the save record); the achievement and language screens opened from nothing to
// their first built frame; one frame (update and draw list) with either open. At 1080 x 1920.
#include <benchmark/benchmark.h>

#include "engine/ui/UIRenderer.h"
#include "game/Service/IAchievementService.h"
#include "game/UI/UIForms/AchievementUIForm.h"
#include "game/UI/UIForms/LanguageUIForm.h"
#include "tests/game/screens/ScreenWorld.h"

namespace {

void OneReportOverTheShippedDefinitions(benchmark::State& state) {
    ScreenWorld world({1080, 1920}, 12);
    IAchievementService* service = FindMainService<IAchievementService>();
    for (auto _ : state)
        service->UpdateAchieveProgress(AchieveRequestType::interactDog, 0);
}
BENCHMARK(OneReportOverTheShippedDefinitions)->Unit(benchmark::kMicrosecond);

template <class TScreen>
void OpenToFirstFrame(benchmark::State& state) {
    ScreenWorld world({1080, 1920}, 12);
    eng::SystemFontRasterizer fonts;
    eng::TextShaper shaper{fonts};
    eng::Text::SetDefaultFont(&shaper);
    eng::UIRenderer renderer;
    eng::DrawList list;
    for (auto _ : state) {
        state.PauseTiming();
        // A screen made afresh each time: the first opening is what a player waits for.
        if (auto* old = world.UI()->GetUI<TScreen>())
            world.Engine->GetScene().Destroy(old->GetSceneObject());
        world.Engine->RunFrames(1);
        list.Clear();
        state.ResumeTiming();
        world.UI()->ShowUI<TScreen>();
        world.Engine->Step(1.0f / 60.0f);
        renderer.Build(world.Engine->GetScene(), list);
        benchmark::DoNotOptimize(list.Commands.size());
        state.PauseTiming();
        world.UI()->CloseUntil<GameUIForm>();
        world.Engine->RunFor(0.4f);
        state.ResumeTiming();
    }
    eng::Text::SetDefaultFont(nullptr);
}
BENCHMARK(OpenToFirstFrame<AchievementUIForm>)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(OpenToFirstFrame<LanguageUIForm>)->Unit(benchmark::kMillisecond)->Iterations(20);

template <class TScreen>
void FrameWithTheScreenOpen(benchmark::State& state) {
    ScreenWorld world({1080, 1920}, 12);
    eng::SystemFontRasterizer fonts;
    eng::TextShaper shaper{fonts};
    eng::Text::SetDefaultFont(&shaper);
    eng::UIRenderer renderer;
    eng::DrawList list;
    world.UI()->ShowUI<TScreen>();
    world.Engine->RunFor(0.5f);
    for (auto _ : state) {
        state.PauseTiming();
        list.Clear();
        state.ResumeTiming();
        world.Engine->Step(1.0f / 60.0f);
        renderer.Build(world.Engine->GetScene(), list);
        benchmark::DoNotOptimize(list.Commands.size());
    }
    eng::Text::SetDefaultFont(nullptr);
}
BENCHMARK(FrameWithTheScreenOpen<AchievementUIForm>)->Unit(benchmark::kMicrosecond);
BENCHMARK(FrameWithTheScreenOpen<LanguageUIForm>)->Unit(benchmark::kMicrosecond);

} // namespace
BENCHMARK_MAIN();
