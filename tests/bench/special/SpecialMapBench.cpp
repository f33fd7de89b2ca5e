// The special-level map at 1080 x 1920 with its 1400 levels: from the press that opens it to its
// first drawn frame (the screen built from its template at the first opening, reused after),
// and one frame while its list flings (update, then the UI draw list built from the scene).
#include <benchmark/benchmark.h>

#include "engine/ui/ScrollRect.h"
#include "game/UI/UIForms/SpecialLevelProgressUIForm.h"
#include "tests/game/screens/ScreenWorld.h"

namespace {

struct MapWorld {
    // A player far on, so cells of every state are on the list.
    ScreenWorld World{{1080, 1920}, 3000, [](UserData&) {}};
    eng::SystemFontRasterizer Fonts;
    eng::TextShaper Shaper{Fonts};
    eng::UIRenderer Renderer;
    eng::DrawList List;

    MapWorld() {
        eng::Text::SetDefaultFont(&Shaper);
        auto& list = World.Data->SpecialLevelProgressData().specialLevelProgresses;
        for (size_t i = 0; i < 300; ++i)
            list[i].isFinished = true;
    }
    ~MapWorld() { eng::Text::SetDefaultFont(nullptr); }

    void OpenAndDraw() {
        World.UI()->ShowUI<SpecialLevelProgressUIForm>();
        World.Engine->Step(1.0f / 60.0f);
        List.Clear();
        Renderer.Build(World.Engine->GetScene(), List);
        benchmark::DoNotOptimize(List.Commands.size());
    }
    void Close() {
        World.UI()->Back(false);
        World.Engine->RunFor(0.8f);
    }
};

void SpecialMapFirstOpenToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<MapWorld>();
        state.ResumeTiming();
        world->OpenAndDraw();
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(SpecialMapFirstOpenToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(8);

void SpecialMapReopenToFirstFrame(benchmark::State& state) {
    MapWorld world;
    world.OpenAndDraw();
    for (auto _ : state) {
        state.PauseTiming();
        world.Close();
        state.ResumeTiming();
        world.OpenAndDraw();
    }
}
BENCHMARK(SpecialMapReopenToFirstFrame)->Unit(benchmark::kMillisecond);

void SpecialMapFrameWhileTheListFlings(benchmark::State& state) {
    MapWorld world;
    world.OpenAndDraw();
    world.World.Engine->RunFor(0.6f);
    auto* map = world.World.UI()->GetUI<SpecialLevelProgressUIForm>();
    eng::ScrollRect* scroll = map->specialScroller->GetScrollRect();
    float direction = 1;
    for (auto _ : state) {
        state.PauseTiming();
        // A fresh fling whenever the last one has slowed or hit an end.
        if (std::abs(scroll->Velocity().y) < 800) {
            const float at = scroll->VerticalNormalizedPosition();
            if (at < 0.05f)
                direction = 1;
            else if (at > 0.95f)
                direction = -1;
            scroll->SetVelocity({0, 9000 * direction});
        }
        world.List.Clear();
        state.ResumeTiming();
        world.World.Engine->Step(1.0f / 60.0f);
        world.Renderer.Build(world.World.Engine->GetScene(), world.List);
        benchmark::DoNotOptimize(world.List.Commands.size());
    }
    state.counters["rowsMade"] = static_cast<double>(map->specialScroller->CreatedCount());
}
BENCHMARK(SpecialMapFrameWhileTheListFlings)->Unit(benchmark::kMicrosecond);

} // namespace
BENCHMARK_MAIN();
