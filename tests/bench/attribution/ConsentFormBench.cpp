// The consent form appears in the frame the splash's fade-out ends: the cost of building its
// template (objects, localised texts) in that frame, and of a frame with it open over the game
// screen, on the game as its binary starts it.
#include <benchmark/benchmark.h>

#include "game/ConsentUtil/ConsentFormUIForm.h"
#include "tests/support/RealGame.h"

namespace {

void BM_BuildTheConsentForm(benchmark::State& state) {
    realgame::RealGame game({1080, 1920}, {{"Level", 12}});
    if (!game.StartAndAgree()) {
        state.SkipWithError("the game did not start");
        return;
    }
    eng::Log::SetMinLevel(eng::LogLevel::Error);
    for (auto _ : state) {
        eng::SceneObject* form = eng::Resources::Instantiate(ConsentFormUIForm::TemplatePath);
        benchmark::DoNotOptimize(form);
        state.PauseTiming();
        game.Engine->GetScene().DestroyImmediate(form);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildTheConsentForm)->Unit(benchmark::kMicrosecond);

void BM_FrameWithTheConsentFormOpen(benchmark::State& state) {
    realgame::RealGame game({1080, 1920}, {{"Level", 12}});
    // The splash opens the form as its fade-out ends; it stays until the player agrees.
    if (!game.Engine->RunUntil([&] { return game.Interactive; }, 3000)) {
        state.SkipWithError("the game did not start");
        return;
    }
    game.Engine->RunFrames(30);
    auto* form = game.UI()->GetUI<ConsentFormUIForm>();
    if (!form || !form->IsShow()) {
        state.SkipWithError("the consent form is not open");
        return;
    }
    eng::Log::SetMinLevel(eng::LogLevel::Error);
    eng::UIRenderer renderer;
    eng::DrawList list;
    for (auto _ : state) {
        game.Engine->Step(1.0f / 60.0f);
        list.Clear();
        renderer.Build(game.Engine->GetScene(), list);
        benchmark::DoNotOptimize(list);
    }
}
BENCHMARK(BM_FrameWithTheConsentFormOpen)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
