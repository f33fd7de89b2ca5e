// One frame of a 14-tube board while two tubes pour at once: the frame's update (input, tweens,
// tubes keeping their liquid level) and the build of its draw list; and the whole frame (update
// and draw list, as the window runs it) of the board standing still beside the board mid-pour.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/backend/sdl2/SdlImageIO.h"
#include "engine/render/DrawList.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Camera.h"
#include "engine/ui/UIRenderer.h"
#include "game/GamePlay/PipeTemplates.h"
#include "game/InGame/BoardScreen.h"
#include "game/Manager/PipeManager.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

struct BoardScene {
    eng::Engine Engine;
    PipeManager* Board = nullptr;
    LevelData Level;

    BoardScene() {
        eng::Resources::SetRoot(VW_ASSET_BUILD_DIR);
        eng::SdlImageIO::Install();
        eng::Camera::SetScreenSize({1080, 1920});
        PipeTemplates::EnsureRegistered();
        Board = BoardScreen::Build(Engine.GetScene()).Board;
        Board->RevealLevel = false;
        // Twelve full mixed tubes and two empty ones.
        for (int t = 0; t < 12; ++t)
            for (int k = 0; k < 4; ++k)
                Level.ids.push_back(1 + (t * 5 + k * 7) % 12);
        Level.ids.insert(Level.ids.end(), 8, 0);
        Level.Init();
        Engine.RunFrames(1, kDt);
    }

    void StartTwoPours() {
        Board->Init();
        Board->InitPipes(Level);
        Engine.RunFrames(1, kDt);
        for (auto [from, to] : {std::pair{0, 12}, std::pair{1, 13}}) {
            Board->PipeAt(from)->PipeSelected();
            Board->TargetPipe = Board->PipeAt(to);
            Board->StartPouring();
        }
        Engine.RunFrames(15, kDt); // into the pour: both tilted, streams showing
    }

    bool Pouring() const {
        return Board->PipeAt(0)->status == PipeStatusEnum::Pouring && Board->PipeAt(1)->status == PipeStatusEnum::Pouring;
    }
};

// Frames of two tubes pouring; a pour that ends is started again off the clock.
void StepWhilePouring(benchmark::State& state, BoardScene& world) {
    world.StartTwoPours();
    for (auto _ : state) {
        if (!world.Pouring()) {
            state.PauseTiming();
            world.StartTwoPours();
            state.ResumeTiming();
        }
        world.Engine.Step(kDt);
    }
}

void BM_BoardFrameUpdate(benchmark::State& state) {
    BoardScene world;
    StepWhilePouring(state, world);
}
BENCHMARK(BM_BoardFrameUpdate)->Unit(benchmark::kMicrosecond);

void BM_BoardDrawListBuild(benchmark::State& state) {
    BoardScene world;
    world.StartTwoPours();
    eng::UIRenderer renderer;
    eng::DrawList list;
    size_t vertices = 0;
    for (auto _ : state) {
        list.Clear();
        renderer.Build(world.Engine.GetScene(), list);
        vertices = list.Vertices.size();
        benchmark::DoNotOptimize(list.Vertices.data());
    }
    state.counters["vertices"] = static_cast<double>(vertices);
}
BENCHMARK(BM_BoardDrawListBuild)->Unit(benchmark::kMicrosecond);

// A whole frame as the window runs it: the step, and the draw list built in its draw hook.
struct DrawnBoard : BoardScene {
    eng::UIRenderer Renderer;
    eng::DrawList List;
    DrawnBoard() {
        Engine.SetDrawHook([this] {
            List.Clear();
            Renderer.Build(Engine.GetScene(), List);
        });
    }
};

// The board laid out and settled, with no pointer activity: what every frame of a player
// thinking costs.
void BM_BoardFrameIdle(benchmark::State& state) {
    DrawnBoard world;
    world.Board->Init();
    world.Board->InitPipes(world.Level);
    world.Engine.RunFrames(120, kDt);
    for (auto _ : state)
        world.Engine.Step(kDt);
    state.counters["vertices"] = static_cast<double>(world.List.Vertices.size());
}
BENCHMARK(BM_BoardFrameIdle)->Unit(benchmark::kMicrosecond);

// The same whole frame with two tubes pouring.
void BM_BoardFrameMidPour(benchmark::State& state) {
    DrawnBoard world;
    StepWhilePouring(state, world);
    state.counters["vertices"] = static_cast<double>(world.List.Vertices.size());
}
BENCHMARK(BM_BoardFrameMidPour)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
