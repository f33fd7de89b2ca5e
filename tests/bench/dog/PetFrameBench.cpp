// A game screen frame with the pet, at 1080 x 1920 in the started game: the whole frame (every
// update, the pet's service tick, its view and the bar of the day's bones included, then the UI
// draw list) with the pet speaking on the normal board, in a pet level, and with no pet at all
// for the difference; and the pet's own per-frame work alone.
#include <benchmark/benchmark.h>

#include "game/Experiment/RemoveDogExperiment.h"
#include "game/Service/IExperimentService.h"
#include "game/Service/IGameService.h"
#include "tests/game/dog/pet/PetGame.h"

namespace {

enum class Scene { Speaking, PetLevel, NoPet };

struct PetWorld {
    pettest::PetGame Pet;
    eng::SystemFontRasterizer Fonts;
    eng::TextShaper Shaper{Fonts};

    explicit PetWorld(Scene scene) : Pet(pettest::PetUser({{"dogFinished", scene != Scene::PetLevel}})) {
        eng::Text::SetDefaultFont(&Shaper);
        Pet.Start();
        if (scene == Scene::PetLevel)
            Pet.game.Game()->StartLevel(GameMode::DogLevel);
        if (scene == Scene::NoPet)
            FindMainService<IExperimentService>()->ChangeGroup<RemoveDogExperiment>(ExperimentGroup::A);
        Pet.Dog()->DogFadeIn();
        Pet.Run(1);
    }
    ~PetWorld() { eng::Text::SetDefaultFont(nullptr); }
    // A line typing in the bubble (outside the timing), so the frame draws it.
    void KeepSpeaking() {
        if (DogControl* view = Pet.View(); view && view->dogLastTextKey.empty())
            view->ShowSpeakText("dog_first_2");
    }
};

void Frame(benchmark::State& state, Scene scene) {
    PetWorld world(scene);
    eng::UIRenderer renderer;
    eng::DrawList list;
    for (auto _ : state) {
        state.PauseTiming();
        world.KeepSpeaking();
        list.Clear();
        state.ResumeTiming();
        world.Pet.game.Engine->Step(1.0f / 60.0f);
        renderer.Build(world.Pet.game.Engine->GetScene(), list);
        benchmark::DoNotOptimize(list.Commands.size());
    }
}

void GameScreenFrameWithThePetSpeaking(benchmark::State& state) { Frame(state, Scene::Speaking); }
void GameScreenFrameInAPetLevel(benchmark::State& state) { Frame(state, Scene::PetLevel); }
void GameScreenFrameWithoutThePet(benchmark::State& state) { Frame(state, Scene::NoPet); }
BENCHMARK(GameScreenFrameWithThePetSpeaking)->Unit(benchmark::kMicrosecond);
BENCHMARK(GameScreenFrameInAPetLevel)->Unit(benchmark::kMicrosecond);
BENCHMARK(GameScreenFrameWithoutThePet)->Unit(benchmark::kMicrosecond);

// The service's tick as the pet's ticker runs it, on the game screen of a pet level.
void PetServiceTick(benchmark::State& state) {
    PetWorld world(Scene::PetLevel);
    DogService* dog = world.Pet.Dog();
    for (auto _ : state)
        dog->Update();
}
BENCHMARK(PetServiceTick)->Unit(benchmark::kNanosecond);

} // namespace

BENCHMARK_MAIN();
