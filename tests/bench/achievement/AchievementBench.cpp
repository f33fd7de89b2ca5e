// On the game's own achievement service: one progress report over the shipped definitions
// (every achievement walked, then every one copied into the save record); the achievement and
// language screens opened from nothing to their first built frame; one frame (update and draw
// list) with either open, and one over the game screen while the finish toast's burst plays.
// At 1080 x 1920.
#include <benchmark/benchmark.h>

#include "engine/fx/ParticleSystem.h"
#include "engine/ui/UIRenderer.h"
#include "game/Achievement/AchieveFinishHintPopup.h"
#include "game/Service/AchievementService.h"
#include "game/Service/IAchievementService.h"
#include "game/UI/UIForms/AchievementUIForm.h"
#include "game/UI/UIForms/LanguageUIForm.h"
#include "tests/game/screens/RealAchievements.h"
#include "tests/game/screens/ScreenWorld.h"

namespace {

void OneReportOverTheShippedDefinitions(benchmark::State& state) {
    ScreenWorld world({1080, 1920}, 12, nullptr, 0, 0, RealAchievements);
    IAchievementService* service = FindMainService<IAchievementService>();
    for (auto _ : state)
        service->UpdateAchieveProgress(AchieveRequestType::interactDog, 0);
}
BENCHMARK(OneReportOverTheShippedDefinitions)->Unit(benchmark::kMicrosecond);

template <class TScreen>
void OpenToFirstFrame(benchmark::State& state) {
    ScreenWorld world({1080, 1920}, 12, nullptr, 0, 0, RealAchievements);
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
    ScreenWorld world({1080, 1920}, 12, nullptr, 0, 0, RealAchievements);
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

void FrameWhileTheToastBursts(benchmark::State& state) {
    ScreenWorld world({1080, 1920}, 12, nullptr, 0, 0, RealAchievements);
    auto* service = dynamic_cast<AchievementService*>(FindMainService<IAchievementService>());
    AchieveFinishHintPopup* toast = service ? service->Popup() : nullptr;
    if (!toast || !toast->uiParticle) {
        state.SkipWithError("no toast");
        return;
    }
    eng::SystemFontRasterizer fonts;
    eng::TextShaper shaper{fonts};
    eng::Text::SetDefaultFont(&shaper);
    eng::UIRenderer renderer;
    eng::DrawList list;
    // The toast of the start-up (level 12 reached level 10) lands; its burst is replayed as it ends.
    world.Engine->RunFor(1.05f);
    eng::ParticleSystem* burst = toast->uiParticle;
    for (auto _ : state) {
        state.PauseTiming();
        list.Clear();
        if (!burst->IsPlaying())
            burst->Play();
        state.ResumeTiming();
        world.Engine->Step(1.0f / 60.0f);
        renderer.Build(world.Engine->GetScene(), list);
        benchmark::DoNotOptimize(list.Commands.size());
    }
    eng::Text::SetDefaultFont(nullptr);
}
BENCHMARK(FrameWhileTheToastBursts)->Unit(benchmark::kMicrosecond);

} // namespace
BENCHMARK_MAIN();
