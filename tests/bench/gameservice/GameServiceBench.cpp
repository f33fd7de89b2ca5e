// The game service's hot paths: a normal level's start (its file already read) up to its first
// drawn frame, and the unfinished-level snapshot written to its save file.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine/Engine.h"
#include "engine/backend/sdl2/SdlImageIO.h"
#include "engine/input/EventSystem.h"
#include "engine/render/DrawList.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UIRenderer.h"
#include "game/GamePlay/PipeTemplates.h"
#include "game/InGame/BoardScreen.h"
#include "game/Manager/DataManager.h"
#include "game/Manager/FileLevelTextSource.h"
#include "game/Manager/GameManager.h"
#include "game/Manager/PipeManager.h"
#include "game/Service/MainServiceLocator.h"
#include "game/UI/UIForms/TemplateKit.h"
#include "packages/com.vortan.ui/Runtime/UIManager.h"
#include "tests/support/ServiceStart.h"

namespace {

// Boots the game's services once per benchmark in GameScene, then times either a level start up to
// its built draw list or a save of the level in play. The service locator, resource root, screen
// size and UI manager are process-wide, so the constructor resets the locator before filling it
// and the destructor clears it again. No pixels are drawn in either benchmark.
constexpr float kDt = 1.0f / 60.0f;

// The game's start-up with the services this build has, and the board where the game screen
// will stand; saves go to a folder of their own.
struct GameScene {
    // VW_BENCH_SAVES picks the folder's disk (a memory-backed one leaves out the disk's flush).
    std::filesystem::path Saves = (std::getenv("VW_BENCH_SAVES") ? std::filesystem::path(std::getenv("VW_BENCH_SAVES"))
                                                                  : std::filesystem::temp_directory_path()) /
                                  "vw_bench_gameservice";
    // Members outlive the destructor's body, so the services and the UI manager are reset while
    // this engine still exists. Game and Board are plain pointers that own nothing.
    eng::Engine Engine;
    GameManager* Game = nullptr;
    PipeManager* Board = nullptr;

    GameScene() {
        // Clears what an earlier run left behind if it ended before its destructor; a folder that
        // does not exist is no error.
        std::filesystem::remove_all(Saves);
        eng::Resources::SetRoot(VW_ASSET_BUILD_DIR);
        eng::SdlImageIO::Install();
        eng::Camera::SetScreenSize({1080, 1920});
        MainServiceLocator::Reset();
        MainServiceLocator::ResetSteps();
        DataManagerSettings settings;
        settings.SaveFolder = Saves;
        auto data = std::make_shared<DataManager>(settings, std::make_shared<FileLevelTextSource>(VW_ASSET_BUILD_DIR));
        // The lambda holds its own shared pointer, so the data manager stays alive after the
        // constructor's local one is gone.
        MainServiceLocator::Provide<IDataService>(9, "DataManager", [data] { return data; });
        // An empty text means success; any other text is thrown, so the benchmark never reaches
        // its loop.
        if (const std::string problem = vw::test::RunServiceStart(Engine, 600); !problem.empty())
            throw std::runtime_error(problem);
        PipeTemplates::EnsureRegistered();
        Game = dynamic_cast<GameManager*>(MainServiceLocator::I().GetService<IGameService>());
        auto* ui = dynamic_cast<Vortan::UI::UIManager*>(Vortan::UI::UIManager::I());
        // Taken before the board screen is built, so the loop below can tell the UI's event system
        // from any other and keep that one alone.
        eng::Handle<eng::EventSystem> uiEvents = eng::EventSystem::Current();
        BoardScreen screen = BoardScreen::Build(Engine.GetScene());
        // The screen moves under the UI manager's root first; only then are the scaler and camera
        // it was built with destroyed.
        screen.Screen->SetParent(ui->DefaultRoot()->GetSceneObject(), false);
        TemplateKit::Stretch(screen.Screen);
        Engine.GetScene().Destroy(screen.Scaler);
        Engine.GetScene().Destroy(screen.Camera->GetSceneObject());
        for (eng::EventSystem* events : Engine.GetScene().FindObjectsOfType<eng::EventSystem>(true))
            if (events != uiEvents.Get())
                Engine.GetScene().Destroy(events->GetSceneObject());
        Board = screen.Board;
        data->UserData().Level = 40;
        Game->StartLevel(GameMode::Normal); // reads the file once
        Engine.RunFrames(2, kDt);
    }
    // The save folder goes last, after the services that were given it have been let go.
    ~GameScene() {
        MainServiceLocator::Reset();
        MainServiceLocator::ResetSteps();
        Vortan::UI::UIManager::ResetForTests();
        std::filesystem::remove_all(Saves);
    }
};

void BM_NormalLevelStartToFirstFrame(benchmark::State& state) {
    GameScene world;
    eng::UIRenderer renderer;
    eng::DrawList list;
    for (auto _ : state) {
        world.Game->StartLevel(GameMode::Normal);
        // One step follows the start, so the scene the renderer reads is the level's first frame.
        world.Engine.Step(kDt);
        list.Clear();
        renderer.Build(world.Engine.GetScene(), list);
        benchmark::DoNotOptimize(list.Vertices.size());
    }
    state.counters["tubes"] = world.Board->PipeCount();
}
BENCHMARK(BM_NormalLevelStartToFirstFrame)->Unit(benchmark::kMillisecond);

void BM_SnapshotWritten(benchmark::State& state) {
    GameScene world;
    // The move is pushed once and nothing changes the level inside the loop, so every pass saves
    // the same state.
    world.Game->PushMove(0, 1, 1, false);
    for (auto _ : state)
        world.Game->SaveHandler().Save();
    // file_size throws when the file is missing, so a run that wrote no save cannot report a size.
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(world.Saves / "NormalSave.es3"));
}
BENCHMARK(BM_SnapshotWritten)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
