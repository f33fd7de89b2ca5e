// The consent form appears in the frame the splash's fade-out ends: the cost of building its
// template (objects, localised texts) in that frame, and of a frame with it open over the board.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/Engine.h"
#include "engine/backend/sdl2/SdlImageIO.h"
#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Camera.h"
#include "engine/ui/UIRenderer.h"
#include "game/ConsentUtil/ConsentFormUIForm.h"
#include "game/ConsentUtil/ConsentUtil.h"
#include "game/InGame/BoardHost.h"
#include "game/ParticleControl/ParticleManager.h"
#include "game/Service/MainServiceLocator.h"
#include "packages/com.vortan.ui/Runtime/UIManager.h"

namespace {

template <class Body>
void OverTheBoard(benchmark::State& state, Body body) {
    std::filesystem::path save = std::filesystem::temp_directory_path() / "vw_bench_consent_form";
    std::filesystem::create_directories(save);
    eng::Resources::SetRoot(VW_ASSET_BUILD_DIR);
    eng::Camera::SetScreenSize({1080, 1920});
    ParticleManager::ResetForTests();
    Vortan::UI::UIManager::ResetForTests();
    eng::Log::SetMinLevel(eng::LogLevel::Error);
    {
        eng::Engine engine;
        eng::SdlImageIO::Install();
        BoardHost host;
        if (!host.Start(VW_ASSET_BUILD_DIR, save, 12)) {
            state.SkipWithError("the board did not start");
            return;
        }
        engine.RunFrames(5);
        body(state, engine);
    }
    MainServiceLocator::ResetSteps();
    ParticleManager::ResetForTests();
    std::filesystem::remove_all(save);
}

void BM_BuildTheConsentForm(benchmark::State& state) {
    OverTheBoard(state, [](benchmark::State& s, eng::Engine& engine) {
        ConsentFormUIForm::EnsureRegistered();
        for (auto _ : s) {
            eng::SceneObject* form = eng::Resources::Instantiate(ConsentFormUIForm::TemplatePath);
            benchmark::DoNotOptimize(form);
            s.PauseTiming();
            engine.GetScene().DestroyImmediate(form);
            s.ResumeTiming();
        }
    });
}
BENCHMARK(BM_BuildTheConsentForm)->Unit(benchmark::kMicrosecond);

void BM_FrameWithTheConsentFormOpen(benchmark::State& state) {
    OverTheBoard(state, [](benchmark::State& s, eng::Engine& engine) {
        ConsentUtil::StartAfterSplash(0);
        engine.RunFrames(30);
        eng::UIRenderer renderer;
        eng::DrawList list;
        for (auto _ : s) {
            engine.Step(1.0f / 60.0f);
            list.Clear();
            renderer.Build(engine.GetScene(), list);
            benchmark::DoNotOptimize(list);
        }
    });
}
BENCHMARK(BM_FrameWithTheConsentFormOpen)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
