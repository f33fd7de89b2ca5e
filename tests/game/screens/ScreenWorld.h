#pragma once
// The in-level screens started headless on a phone shape, with a fresh save folder: the game's
// own start-up (UI root, data, audio, localisation, the recording ad and analytics stand-ins)
// with a small game service on its row that plays normal levels on the game screen, then the
// game screen opened as the splash opens it. Touches go through the event system at the
// position of a widget.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/backend/sdl2/Screenshot.h"
#include "engine/backend/sdl2/SdlImageIO.h"
#include "engine/backend/sdl2/SystemFontRasterizer.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/render/TextShaper.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIRenderer.h"
#include "game/Data/ShopData.h"
#include "game/Data/UserData.h"
#include "game/GamePlay/Pipe.h"
#include "game/InGame/BoardGameService.h"
#include "game/Manager/DataManager.h"
#include "game/Manager/FileLevelTextSource.h"
#include "game/Manager/PipeManager.h"
#include "game/ParticleControl/ParticleManager.h"
#include "game/Service/MainServiceLocator.h"
#include "tests/game/screens/RecordingADService.h"
#include "tests/game/screens/RecordingAchievementService.h"
#include "tests/game/screens/RecordingFirebaseService.h"
#include "game/UI/InLevelToast.h"
#include "game/UI/LocalizedText.h"
#include "game/UI/UIForms/EndScreenUIForm.h"
#include "game/UI/UIForms/GameUIForm.h"
#include "game/UI/UIForms/InLevelScreens.h"
#include "game/UI/UIManagerExtension.h"
#include "packages/com.vortan.ui/Runtime/UIManager.h"
#include "tests/support/HeadlessScreen.h"
#include "tests/support/TestSupport.h"
#include "tests/support/StartServices.h"

// Plays normal levels the way the game service does for these screens: a start reads the
// player's level onto the board and lays out the game screen; a win moves the player on and
// opens the end screen; a pop pours the last move back. Everything else is the board's stand-in.
class ScreenGame : public BoardGameService {
public:
    int Starts = 0;
    float StartSeconds = 0;
    std::vector<std::string> Calls;

    float levelStartCounter() const override { return StartSeconds; }

    IDataService* Data() { return FindMainService<IDataService>(); }
    void StartLevel(::GameMode mode) override {
        Mode = mode;
        StartLevel(false, false);
    }
    void StartLevel(bool restart, bool) override {
        ++Starts;
        Calls.push_back(restart ? "restart" : "start");
        Won = false;
        Moves.clear();
        AddCount = 0;
        Added = false;
        ToolUsed = false;
        PipeManager* board = PipeManager::I();
        IDataService* data = Data();
        if (board)
            board->RevealLevel = false;
        if (!board || !data || !data->ReadLevel(data->UserData().Level))
            return;
        board->Init();
        if (PipeSkinData* skin = data->ShopData().GetCurrentPipeSkinData())
            board->SetPipeStandard(*skin);
        board->InitNewPipe(data->LevelData());
        if (GameUIForm* ui = Vortan::UI::UIManager::I()->GetUI<GameUIForm>()) {
            ui->SetUICG(Mode);
            if (LocalizedText* level = ui->LevelText.Get())
                level->SetKey("level", {std::to_string(data->UserData().Level)});
            ui->UpdateAllToolButtons();
            ui->CheckAndSetSkipBtn();
        }
    }
    // The player's own undos (a bonus run's are its own; these screens play normal levels).
    int UndoStock() const override {
        auto* data = FindMainService<IDataService>();
        return data ? data->UserData().Undo : 0;
    }
    bool TakeUndo() override {
        IDataService* data = Data();
        if (!data || data->UserData().Undo <= 0)
            return false;
        data->UserData().Undo -= 1;
        return true;
    }
    void GameRestart(bool hint) override { StartLevel(true, hint); }
    void LevelWin() override {
        Won = true;
        Calls.push_back("win");
        if (IDataService* data = Data())
            data->UserData().Level += 1;
        Vortan::UI::UIManager::I()->ShowUI<EndScreenUIForm>();
    }
    // Pours the last move back at once: the units go from the target's top to the source.
    void PopMove() override {
        if (Moves.empty())
            return;
        Move m = Moves.back();
        Moves.pop_back();
        PipeManager* board = PipeManager::I();
        Pipe* from = board ? board->PipeAt(m.from) : nullptr;
        Pipe* to = board ? board->PipeAt(m.to) : nullptr;
        if (!from || !to || !to->TopWater())
            return;
        int type = to->TopWater()->type;
        for (int i = 0; i < m.count; ++i) {
            Water* top = to->TopWater();
            if (!top)
                break;
            if (top->count > 1) {
                top->count -= 1;
            } else {
                to->RemoveWater(top);
            }
        }
        if (m.tap)
            from->AddWaterToBottom(type, m.count);
        else
            from->AddWaterToTop(type, m.count);
        to->UpdateAllWatersHeight();
        from->UpdateAllWatersHeight();
    }
};

struct ScreenWorld {
    vw::test::TempDir Save;
    std::unique_ptr<eng::Engine> Engine;
    std::shared_ptr<DataManager> Data;
    std::shared_ptr<ScreenGame> Game;
    std::shared_ptr<RecordingADService> Ads;
    std::shared_ptr<RecordingFirebaseService> Analytics;
    std::shared_ptr<RecordingAchievementService> Achievements;
    std::vector<std::string> Toasts;
    eng::Vector2 Screen;
    GameUIForm* Form = nullptr;

    // `setUp` changes the player's record before the game screen opens; `provide` replaces
    // more rows of the start-up before it runs.
    explicit ScreenWorld(eng::Vector2 screen, int level = 12, std::function<void(UserData&)> setUp = nullptr,
                         float safeTop = 0, float safeBottom = 0, std::function<void()> provide = nullptr)
        : Screen(screen) {
        Engine = vw::test::StartHeadlessScreen(screen, safeTop, safeBottom);
        DataManagerSettings settings;
        settings.SaveFolder = Save.Path();
        Data = std::make_shared<DataManager>(settings, std::make_shared<FileLevelTextSource>(vw::test::AssetBuildDir()));
        Game = std::make_shared<ScreenGame>();
        Ads = std::make_shared<RecordingADService>();
        Analytics = std::make_shared<RecordingFirebaseService>();
        Achievements = std::make_shared<RecordingAchievementService>();
        MainServiceLocator::Reset();
        MainServiceLocator::ResetSteps();
        MainServiceLocator::Provide<IDataService>(9, "DataManager", [d = Data] { return d; });
        MainServiceLocator::Provide<IGameService>(14, "GameManager", [g = Game] { return g; });
        MainServiceLocator::Provide<IADService>(6, "RecordingADService", [a = Ads] { return a; });
        MainServiceLocator::Provide<IFirebaseService>(2, "RecordingFirebaseService", [a = Analytics] { return a; });
        MainServiceLocator::Provide<IAchievementService>(15, "RecordingAchievementService", [a = Achievements] { return a; });
        if (provide)
            provide();
        if (!vw::test::StartServices(*Engine))
            throw std::runtime_error("the services did not start");
        InLevelScreens::EnsureRegistered();
        Data->UserData().Level = level;
        if (setUp)
            setUp(Data->UserData());
        Vortan::UI::UIManager::I()->ShowUI<GameUIForm>();
        Engine->RunFrames(1);
        if (!UIManagerExtension::Background())
            UIManagerExtension::InitBgLayer(Vortan::UI::UIManager::I());
        if (BackgroundData* bg = Data->ShopData().GetCurrentBackgroundData())
            UIManagerExtension::ChangeBackground(Vortan::UI::UIManager::I(), *bg);
        Engine->RunFor(0.4f);
        Form = Vortan::UI::UIManager::I()->GetUI<GameUIForm>();
        InLevelToast::Current() = [this](const std::string& text) { Toasts.push_back(text); };
    }
    ~ScreenWorld() {
        InLevelToast::Current() = nullptr;
        Engine->RunFrames(1);
        UIManagerExtension::ResetForTests();
        MainServiceLocator::Reset();
        MainServiceLocator::ResetSteps();
        ParticleManager::ResetForTests();
        eng::Screen::Reset();
    }

    UserData& User() { return Data->UserData(); }
    PipeManager* Board() { return PipeManager::I(); }
    Vortan::UI::IUIManager* UI() { return Vortan::UI::UIManager::I(); }

    // The screen position (pixels, origin bottom-left) of a widget's centre.
    eng::Vector2 At(eng::Component* widget) {
        eng::Vector3 world = widget->GetTransform()->Position();
        eng::Vector2 screen = eng::Canvas::Of(widget->GetSceneObject())->WorldToScreen({world.x, world.y});
        return screen;
    }
    // A touch down and up at a widget, as a player's finger.
    void Touch(eng::Component* widget, float settle = 0.1f) {
        eng::Vector2 p = At(widget);
        eng::Input::FeedPointerMove(p);
        eng::Input::FeedPointerDown(p);
        Engine->RunFrames(2);
        eng::Input::FeedPointerUp(p);
        Engine->RunFrames(2);
        Engine->RunFor(settle);
    }

    void TouchAt(eng::Vector2 p) {
        eng::Input::FeedPointerMove(p);
        eng::Input::FeedPointerDown(p);
        Engine->RunFrames(1);
        eng::Input::FeedPointerUp(p);
        Engine->RunFrames(1);
    }
    void TapPipe(int index) {
        Pipe* pipe = Board()->PipeAt(index);
        ASSERT_NE(pipe, nullptr);
        eng::Vector3 world = pipe->pipeMiddlePos->Position();
        TouchAt(eng::Canvas::Of(pipe->GetSceneObject())->WorldToScreen({world.x, world.y}));
    }
    // Frames until no tube moves and nothing holds the touch lock.
    bool Settle(int frames = 900) {
        return Engine->RunUntil([this] { return Board()->CheckCanUseTool() && UIManagerExtension::LockCount() == 0; },
                                frames);
    }
    // Plays the level's stored solution by touching its tubes.
    void PlaySolution() {
        std::vector<int> path = Data->LevelData().hintPath;
        for (size_t m = 0; m + 1 < path.size() && !Game->Won; m += 2) {
            ASSERT_TRUE(Settle());
            TapPipe(path[m] - 1);
            TapPipe(path[m + 1] - 1);
        }
    }

    bool Shot(const std::string& name) {
        static eng::SystemFontRasterizer fonts;
        static eng::TextShaper shaper{fonts};
        eng::Text::SetDefaultFont(&shaper);
        eng::DrawList list;
        eng::UIRenderer renderer;
        renderer.Build(Engine->GetScene(), list);
        std::filesystem::path folder = vw::test::AssetBuildDir().parent_path() / "screenshots";
        std::filesystem::create_directories(folder);
        bool ok = eng::Screenshot::Capture(list, static_cast<int>(Screen.x), static_cast<int>(Screen.y),
                                           (folder / (name + ".png")).string(), eng::Color(0.16f, 0.2f, 0.32f, 1));
        return ok;
    }
};
