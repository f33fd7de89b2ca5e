// One game screen frame at 1080 x 1920 (update of the screen, board, tasks, tweens and count-downs,
// then the UI draw list built from the scene) on a three-scene challenge level with both clocks
// counting and the bar's points animating, beside the same frame of the normal level without them.
#include <benchmark/benchmark.h>

#include "engine/backend/sdl2/SdlOffscreenRenderer.h"
#include "game/ChallengeLevel/ChallengeLevelCountDownCtrl.h"
#include "game/ChallengeLevel/ChallengeLevelProgressCtrl.h"
#include "game/Service/ICountDownService.h"
#include "tests/game/screens/ScreenWorld.h"

namespace {

void Frames(benchmark::State& state, bool challenge) {
    ScreenWorld world({1080, 1920}, 12);
    eng::SystemFontRasterizer fonts;
    eng::TextShaper shaper{fonts};
    eng::Text::SetDefaultFont(&shaper);
    GameUIForm& form = *world.Form;
    ICountDownService* countDowns = FindMainService<ICountDownService>();
    if (challenge) {
        form.SetUICG(GameMode::ChallengeLevel);
        for (const char* id : {"ChallengeLevel", "ChallengeLevelScene"}) {
            countDowns->CreateCountDownWatch(100000, [] {}, id);
            countDowns->StartCountDown(id);
        }
        form.challengeLevelProgressCtrl->InitProgress(3, 1);
        form.challengeLevelCountDownCtrl->InitCountDown(100000, "ChallengeLevel");
        form.challengeLevelProgressCtrl->InitCountDown(1, 100000, "ChallengeLevelScene");
    }
    world.Engine->RunFrames(3);
    eng::UIRenderer renderer;
    eng::DrawList list;
    int frame = 0;
    for (auto _ : state) {
        state.PauseTiming();
        list.Clear();
        // Every second or so a scene is won again: the bar's points and sliders animate.
        if (challenge && ++frame % 60 == 0)
            form.challengeLevelProgressCtrl->UpdateProgress(2, true);
        state.ResumeTiming();
        world.Engine->Step(1.0f / 60.0f);
        renderer.Build(world.Engine->GetScene(), list);
        benchmark::DoNotOptimize(list.Commands.size());
    }
    state.counters["triangles"] = static_cast<double>(list.TriangleCount());
    eng::Text::SetDefaultFont(nullptr);
}

void ChallengeLevelGameScreenFrame(benchmark::State& state) { Frames(state, true); }
void NormalLevelGameScreenFrame(benchmark::State& state) { Frames(state, false); }

BENCHMARK(ChallengeLevelGameScreenFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(NormalLevelGameScreenFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
