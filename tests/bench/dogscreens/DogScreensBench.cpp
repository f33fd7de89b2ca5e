// The pet level's win screen at 1080 x 1920: from the call that opens it to its first drawn
// frame (the entry's opening state, its sequence built, one frame and the UI draw list of that
// frame), the first time (the template built too) and again once it is kept, after the first
// and after the third level of the day.
#include <benchmark/benchmark.h>

#include "tests/bench/support/DrawnFrame.h"
#include "tests/game/dog/screens/DogScreensWorld.h"

namespace {

using namespace dogscreens;

using benchsupport::DrawnFrame;

void DogLevelEndFirstOpenToFirstFrame(benchmark::State& state) {
    DogWorld w([](UserData& u) { u.dogLevel = 1; });
    DrawnFrame frame;
    auto* ui = w.World->UI();
    for (auto _ : state) {
        ui->ShowUI<DogLevelEndUIForm>();
        frame.Draw(w.Engine());
        state.PauseTiming();
        ui->CloseUntil<GameUIForm>(true);
        w.Engine().RunFor(0.3f);
        state.ResumeTiming();
    }
}
BENCHMARK(DogLevelEndFirstOpenToFirstFrame)->Unit(benchmark::kMillisecond);

void DogLevelEndReopenToFirstFrame(benchmark::State& state) {
    const int dogLevel = static_cast<int>(state.range(0));
    DogWorld w([dogLevel](UserData& u) { u.dogLevel = dogLevel; });
    DrawnFrame frame;
    auto* ui = w.World->UI();
    ui->ShowUI<DogLevelEndUIForm>();
    w.Engine().RunFor(0.5f);
    for (auto _ : state) {
        state.PauseTiming();
        ui->CloseUntil<GameUIForm>(false);
        w.Engine().RunFor(0.3f);
        state.ResumeTiming();
        ui->ShowUI<DogLevelEndUIForm>();
        frame.Draw(w.Engine());
    }
}
BENCHMARK(DogLevelEndReopenToFirstFrame)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

} // namespace
BENCHMARK_MAIN();
