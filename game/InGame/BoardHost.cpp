#include "game/InGame/BoardHost.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/EventSystem.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/task/Scheduler.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/GamePlay/BoardServices.h"
#include "game/GamePlay/PipeTemplates.h"
#include "game/InGame/BoardGameService.h"
#include "game/InGame/BoardScreen.h"
#include "game/InGame/PipeFinishEffect.h"
#include "game/InGame/SaveFailureNotice.h"
#include "game/Manager/DataManager.h"
#include "game/Manager/FileLevelTextSource.h"
#include "game/Manager/PipeManager.h"
#include "game/Service/LevelAnalytics.h"
#include "game/Service/MainServiceLocator.h"
#include "game/UI/UIForms/GameUIForm.h"
#include "game/UI/UIManagerExtension.h"
#include "packages/com.vortan.ui/Runtime/UIManager.h"

// The game service of the host: normal levels only; a win moves the player on and starts the
// next level once the won sequence has run.
class HostGameService : public BoardGameService {
public:
    BoardHost* Host = nullptr;
    // For the analytics of the level's start and end: none has started yet, and when this did.
    bool NoLevelStartedYet = true;
    double LevelStartedAt = 0.0;
    void LevelWin() override;
    void ToolBlink() override { eng::Log::Info("No useful move is left"); }
};

namespace {

// The in-level screen of the host: nothing but the board and the flash.
class HostGameUI : public GameUIForm {
public:
    void SetTopButtons(bool) override {}
    bool BonusLevelHintShowing() const override { return false; }
    void BonusLevelHintFadeOut() override {}
    void UpdateBonusCountText() override {}
    void UpdateTapBtn() override {}
};

eng::Task<void> NextLevelSoon(BoardHost* host, int level) {
    co_await eng::Scheduler::Delay(0.6);
    host->StartLevel(level);
}

} // namespace

void HostGameService::LevelWin() {
    Won = true;
    int next = Host ? Host->CurrentLevel() + 1 : 1;
    if (auto* data = FindMainService<IDataService>()) {
        LevelAnalytics::NormalLevelWon(next - 1, data->ShopData().CurrentPipeSkinID(),
                                       data->ShopData().CurrentBackgroundID(),
                                       static_cast<int>(eng::Time::GameTime() - LevelStartedAt));
        data->UserData().Level = std::max(data->UserData().Level, next);
        if (!data->SaveOnFocusData())
            eng::Log::Warning("The player's progress could not be saved");
    }
    eng::Log::Info("Level " + std::to_string(next - 1) + " won");
    if (Host)
        eng::Scheduler::Current().Start(NextLevelSoon(Host, next));
}

BoardHost::BoardHost() = default;

BoardHost::~BoardHost() {
    UIManagerExtension::ResetForTests();
    MainServiceLocator::Reset();
    MainServiceLocator::ResetSteps();
}

PipeManager* BoardHost::Board() const { return PipeManager::I(); }

void BoardHost::Provide(const std::filesystem::path& assets, const std::filesystem::path& saveFolder) {
    DataManagerSettings settings;
    settings.SaveFolder = saveFolder;
    m_Data = std::make_shared<DataManager>(settings, std::make_shared<FileLevelTextSource>(assets));
    m_Game = std::make_shared<HostGameService>();
    m_Game->Host = this;
    // The game's own start-up, in its fixed order, with this host's data and level flow on
    // their rows; every step is logged.
    MainServiceLocator::Reset();
    MainServiceLocator::ResetSteps();
    MainServiceLocator::Provide<IDataService>(9, "DataManager", [data = m_Data] { return data; });
    MainServiceLocator::Provide<IGameService>(14, "GameManager", [game = m_Game] { return game; });
}

bool BoardHost::Start(const std::filesystem::path& assets, const std::filesystem::path& saveFolder, int level) {
    Provide(assets, saveFolder);
    // The awaited start-up, frame by frame on the current engine, as the splash runs it.
    eng::TaskHandle startup = MainServiceLocator::RunStartup(nullptr);
    eng::Engine::Current().RunUntil([&] { return startup.IsDone(); }, StartupFrameLimit);
    if (startup.Status() != eng::TaskStatus::Succeeded) {
        eng::Log::Error("The board host's start-up did not finish");
        return false;
    }
    return BuildScreen(level);
}

bool BoardHost::BuildScreen(int level) {
    PipeTemplates::EnsureRegistered();
    eng::Scene& scene = eng::Scene::Current();
    auto* ui = dynamic_cast<Vortan::UI::UIManager*>(Vortan::UI::UIManager::I());
    if (!ui || !ui->DefaultRoot()) {
        eng::Log::Error("The board host needs the UI root, which start-up did not build");
        return false;
    }
    eng::Handle<eng::EventSystem> uiEvents = eng::EventSystem::Current();
    BoardScreen screen = BoardScreen::Build(scene, [](BoardScreen& s) {
        s.Form = s.Screen->AddComponent<HostGameUI>();
        eng::SceneObject* bg = s.Screen->GetScene().CreateObject<eng::RectTransform>("Background", s.Screen);
        BoardScreen::Fill(bg);
        auto* bgImage = bg->AddComponent<eng::Image>();
        bgImage->SetColor({0.16f, 0.2f, 0.32f, 1});
        bgImage->RaycastTarget = false;
        s.AddFlash();
    });
    screen.Board->RevealLevel = false;
    // The first save that fails in this run puts a message on the board.
    m_Data->SetSaveFailureListener([screenObject = eng::Handle<eng::SceneObject>(screen.Screen)](const auto&) {
        if (eng::SceneObject* object = screenObject.Get())
            SaveFailureNotice::Show(object);
    });

    // The board screen stands where the game screen will: the first screen under the UI root's
    // "DefaultRoot", seen through the UI camera, scaled by the root canvas, over the background
    // layer, and under the root's blocker while the input lock is held.
    screen.Screen->SetParent(ui->DefaultRoot()->GetSceneObject(), false);
    screen.Screen->GetTransform()->SetLocalScale({1, 1, 1});
    screen.Screen->GetTransform()->SetLocalPosition({0, 0, 0});
    BoardScreen::Fill(screen.Screen);
    screen.Canvas->OverrideSorting = true;
    screen.Canvas->SortingLayerName = "UI";
    screen.Canvas->SortingOrder = 1;
    scene.Destroy(screen.Scaler);
    scene.Destroy(screen.Camera->GetSceneObject());
    for (eng::EventSystem* events : scene.FindObjectsOfType<eng::EventSystem>(true))
        if (events != uiEvents.Get())
            scene.Destroy(events->GetSceneObject());

    StartLevel(level > 0 ? level : m_Data->UserData().Level);
    return true;
}

void BoardHost::StartLevel(int level) {
    PipeManager* board = Board();
    if (!board)
        return;
    m_Level = level;
    m_Game->Won = false;
    m_Game->Moves.clear();
    if (!m_Data->ReadLevel(level)) {
        eng::Log::Error("Level " + std::to_string(level) + " could not be read");
        return;
    }
    board->Init();
    if (PipeSkinData* skin = m_Data->ShopData().GetCurrentPipeSkinData())
        board->SetPipeStandard(*skin);
    board->InitNewPipe(m_Data->LevelData());
    m_Game->LevelStartedAt = eng::Time::GameTime();
    LevelAnalytics::NormalLevelStarted(level, false, false, m_Game->NoLevelStartedYet);
    m_Game->NoLevelStartedYet = false;
    eng::Log::Info("Playing level " + std::to_string(level));
}

void BoardHost::Draw(eng::DrawList& list) { m_Renderer.Build(eng::Scene::Current(), list); }
