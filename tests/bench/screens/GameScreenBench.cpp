// The game screen during a pour at 1080 x 1920: one frame (update of the screen, board, tasks
// and tweens, then the UI draw list built from the scene), and the software render of that
// frame. Each pour is started again when it has ended, outside the timing.
#include <benchmark/benchmark.h>

#include "engine/backend/sdl2/SdlOffscreenRenderer.h"
#include "tests/game/screens/ScreenWorld.h"

namespace {

struct PourWorld {
    ScreenWorld World{{1080, 1920}, 12};
    std::vector<int> Path = World.Data->LevelData().hintPath;

    // A pour of the solution's first move is running.
    void EnsurePouring() {
        if (!World.Board()->CheckCanUseTool())
            return;
        World.Game->StartLevel(false, false);
        World.Engine->RunFrames(2);
        World.TapPipe(Path[0] - 1);
        World.TapPipe(Path[1] - 1);
        World.Engine->RunFrames(3);
    }
};

void GameScreenFrameDuringAPour(benchmark::State& state) {
    PourWorld pour;
    eng::SystemFontRasterizer fonts;
    eng::TextShaper shaper{fonts};
    eng::Text::SetDefaultFont(&shaper);
    eng::UIRenderer renderer;
    eng::DrawList list;
    for (auto _ : state) {
        state.PauseTiming();
        pour.EnsurePouring();
        list.Clear();
        state.ResumeTiming();
        pour.World.Engine->Step(1.0f / 60.0f);
        renderer.Build(pour.World.Engine->GetScene(), list);
        benchmark::DoNotOptimize(list.Commands.size());
    }
    state.counters["triangles"] = static_cast<double>(list.TriangleCount());
    eng::Text::SetDefaultFont(nullptr);
}
BENCHMARK(GameScreenFrameDuringAPour)->Unit(benchmark::kMicrosecond);

void GameScreenSoftwareRender(benchmark::State& state) {
    PourWorld pour;
    eng::SystemFontRasterizer fonts;
    eng::TextShaper shaper{fonts};
    eng::Text::SetDefaultFont(&shaper);
    pour.EnsurePouring();
    pour.World.Engine->RunFrames(4);
    eng::UIRenderer builder;
    eng::DrawList list;
    builder.Build(pour.World.Engine->GetScene(), list);
    eng::SdlOffscreenRenderer renderer(1080, 1920);
    renderer.SetDirectBlits(true);
    // The first frame decodes and uploads the sheets; the timing is of the frames after it.
    renderer.BeginFrame(eng::Color(0.16f, 0.2f, 0.32f, 1));
    renderer.Submit(list);
    renderer.EndFrame();
    for (auto _ : state) {
        renderer.BeginFrame(eng::Color(0.16f, 0.2f, 0.32f, 1));
        renderer.Submit(list);
        renderer.EndFrame();
    }
    state.counters["triangles"] = static_cast<double>(list.TriangleCount());
    eng::Text::SetDefaultFont(nullptr);
}
BENCHMARK(GameScreenSoftwareRender)->Unit(benchmark::kMillisecond);

} // namespace
BENCHMARK_MAIN();
