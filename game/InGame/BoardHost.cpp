#include "game/InGame/BoardHost.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/Scene.h"
#include "engine/task/Scheduler.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/GamePlay/BoardServices.h"
#include "game/GamePlay/PipeTemplates.h"
#include "game/InGame/BoardScreen.h"
#include "game/InGame/PipeFinishEffect.h"
#include "game/Manager/DataManager.h"
#include "game/Manager/FileLevelTextSource.h"
#include "game/Manager/GameManager.h"
#include "game/Manager/PipeManager.h"
#include "game/Service/MainServiceLocator.h"
#include "game/UI/UIForms/GameUIForm.h"
#include "game/UI/UIForms/TemplateKit.h"
#include "game/UI/UIManagerExtension.h"
#include "packages/com.vortan.ui/Runtime/UIManager.h"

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

// Without a level end screen to press Next on, a won level is saved and the next one starts
// once the won sequence has run.
class HostLevelFlow : public eng::Component {
public:
    BoardHost* Host = nullptr;
    IGameService* Game = nullptr;
    IDataService* Data = nullptr;

protected:
    void Update() override {
        if (!Game || Game->GameState() != GameStatus::Won || m_Waiting)
            return;
        m_Waiting = true;
        StartRoutine(NextLevelSoon());
    }

private:
    eng::Task<void> NextLevelSoon() {
        co_await eng::Scheduler::Delay(0.6);
        if (!Data->SaveOnFocusData())
            eng::Log::Warning("The player's progress could not be saved");
        eng::Log::Info("Level " + std::to_string(Data->UserData().Level - 1) + " won");
        Host->StartLevel(Data->UserData().Level);
        m_Waiting = false;
    }
    bool m_Waiting = false;
};

} // namespace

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
    m_Game = nullptr;
    // The game's own start-up, in its fixed order, with this host's data on its row; every step
    // is logged.
    MainServiceLocator::Reset();
    MainServiceLocator::ResetSteps();
    MainServiceLocator::Provide<IDataService>(9, "DataManager", [data = m_Data] { return data; });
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
    m_Game = dynamic_cast<GameManager*>(MainServiceLocator::I().GetService<IGameService>());
    if (!m_Game) {
        eng::Log::Error("The board host needs the game service, which start-up did not register");
        return false;
    }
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
        TemplateKit::Stretch(bg);
        auto* bgImage = bg->AddComponent<eng::Image>();
        bgImage->SetColor({0.16f, 0.2f, 0.32f, 1});
        bgImage->RaycastTarget = false;
        s.AddFlash();
    });
    screen.Board->RevealLevel = false;

    // The board screen stands where the game screen will: the first screen under the UI root's
    // "DefaultRoot", seen through the UI camera, scaled by the root canvas, over the background
    // layer, and under the root's blocker while the input lock is held.
    screen.Screen->SetParent(ui->DefaultRoot()->GetSceneObject(), false);
    screen.Screen->GetTransform()->SetLocalScale({1, 1, 1});
    screen.Screen->GetTransform()->SetLocalPosition({0, 0, 0});
    TemplateKit::Stretch(screen.Screen);
    screen.Canvas->OverrideSorting = true;
    screen.Canvas->SortingLayerName = "UI";
    screen.Canvas->SortingOrder = 1;
    scene.Destroy(screen.Scaler);
    scene.Destroy(screen.Camera->GetSceneObject());
    for (eng::EventSystem* events : scene.FindObjectsOfType<eng::EventSystem>(true))
        if (events != uiEvents.Get())
            scene.Destroy(events->GetSceneObject());

    auto* flow = screen.Screen->AddComponent<HostLevelFlow>();
    flow->Host = this;
    flow->Game = m_Game;
    flow->Data = m_Data.get();
    StartLevel(level > 0 ? level : m_Data->UserData().Level);
    return true;
}

void BoardHost::StartLevel(int level) {
    if (!Board() || !m_Game)
        return;
    m_Data->UserData().Level = level;
    m_Game->StartLevel(GameMode::Normal);
    m_Level = m_Data->UserData().Level;
    eng::Log::Info("Playing level " + std::to_string(m_Level));
}

void BoardHost::Draw(eng::DrawList& list) { m_Renderer.Build(eng::Scene::Current(), list); }
