/*
 * Sets up a complete board world for a test and drives it frame by frame. The constructor clears
 * the shared static state, starts the services, registers the recording ones and builds the
 * screen; the destructor clears that state again, so each test starts afresh. A test lays a level,
 * taps tubes and runs frames, then reads what the recorders kept or looks at the tubes directly.
 * Time moves only when a method here or the test steps the engine, which makes timings repeatable.
 */
#pragma once
// A game screen with the board on it, headless: a 1080 x 1920 screen, the UI camera, a canvas,
// the event system, a recording game screen, and the main locator holding recording game and
// audio services and a real data service on a fresh save folder. Levels are laid out from ids
// (four per tube, top first); touches go through the event system like a finger's.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/backend/sdl2/SdlImageIO.h"
#include "engine/core/Time.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/input/StandaloneInputModule.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "game/Data/Move.h"
#include "game/Data/NewLevelData.h"
#include "game/Data/SpecialLevelData.h"
#include "game/GamePlay/PipeTemplates.h"
#include "game/InGame/BoardGameService.h"
#include "game/InGame/BoardScreen.h"
#include "game/InGame/PipeFinishEffect.h"
#include "game/Manager/DataManager.h"
#include "game/Manager/PipeManager.h"
#include "game/ParticleControl/ParticleManager.h"
#include "game/Service/AbstractService.h"
#include "game/Service/IAudioService.h"
#include "game/Service/IGameService.h"
#include "game/Service/MainServiceLocator.h"
#include "game/UI/UIForms/GameUIForm.h"
#include "game/UI/UIManagerExtension.h"
#include "packages/com.vortan.ui/Runtime/UIManager.h"
#include "tests/support/TestSupport.h"
#include "tests/support/StartServices.h"

namespace boardtest {

// The game service as the board sees it, keeping what it was told.
class RecordingGame : public BoardGameService {
public:
    int LevelWins = 0, FirstWins = 0, ToolBlinks = 0, CountDowns = 0, OutOfMoveChecks = 0, PauseResets = 0;
    // Game time of the latest win; negative until there has been one.
    double LevelWinTime = -1;

    // Also raises the Won flag, so code that reads it sees a won level, as well as counting the
    // call.
    void LevelWin() override {
        ++LevelWins;
        Won = true;
        LevelWinTime = eng::Time::GameTime();
    }
    void LevelWinOnTheFirstTime() override { ++FirstWins; }
    void ToolBlink() override { ++ToolBlinks; }
    void StartCountDown() override { ++CountDowns; }
    void CheckOutOfMove() override { ++OutOfMoveChecks; }
    void ResetLevelPauseCounter() override { ++PauseResets; }
};

// One recorded call. At is game time, so a test can compare it with other moments of the same run.
struct PlayedSound {
    AudioClipEnum Clip;
    float Length;
    float Pitch;
    float FadeOut; // 0 for a plain one-shot
    double At;
};

// Keeps one-shot sounds and those that fade out, in the order they were asked for. Loops, fade-ins
// and later fade-outs are accepted but not recorded, so Count returns 0 for a clip played only in
// those ways.
class RecordingAudio : public Vortan::VFramework::AbstractService, public IAudioService {
public:
    std::vector<PlayedSound> Played;
    // Finishes at once, as there is nothing to load.
    eng::Task<void> InitAsync(Vortan::VFramework::IProgress*) override { co_return; }
    void PlaySE(AudioClipEnum clip, float length, float pitch) override {
        Played.push_back({clip, length, pitch, 0, eng::Time::GameTime()});
    }
    void PlayLoopSE(AudioClipEnum) override {}
    void PlaySEAndFadeIn(AudioClipEnum, float, float) override {}
    void PlaySEAndFadeOut(AudioClipEnum clip, float length, float pitch, float fade) override {
        Played.push_back({clip, length, pitch, fade, eng::Time::GameTime()});
    }
    void FadeOutAudio(AudioClipEnum, float) override {}
    int Count(AudioClipEnum clip) const {
        int n = 0;
        for (const auto& p : Played)
            n += p.Clip == clip;
        return n;
    }
};

// Stands in for the game form. HintShowing is an input: a test sets it to choose what the board is
// told about the bonus hint. The other fields are records of calls.
class RecordingGameUI : public GameUIForm {
public:
    // Every value passed in, oldest first, so both the number of switches and the last state can
    // be checked.
    std::vector<bool> TopButtons;
    bool HintShowing = false;
    int HintFadeOuts = 0, BonusCounts = 0, TapBtnUpdates = 0;
    void SetTopButtons(bool on) override { TopButtons.push_back(on); }
    bool BonusLevelHintShowing() const override { return HintShowing; }
    void BonusLevelHintFadeOut() override { ++HintFadeOuts; }
    void UpdateBonusCountText() override { ++BonusCounts; }
    void UpdateTapBtn() override { ++TapBtnUpdates; }
};

// One frame at 60 a second. All stepping here uses it, so 120 frames are 2 seconds.
constexpr float kDt = 1.0f / 60.0f;

class BoardWorld {
public:
    // Declared first so that it is destroyed last, after the engine and this class's hold on the
    // data service that saves into it.
    vw::test::TempDir Folder;
    eng::Engine Engine;
    std::shared_ptr<RecordingGame> Game = std::make_shared<RecordingGame>();
    std::shared_ptr<RecordingAudio> Audio = std::make_shared<RecordingAudio>();
    std::shared_ptr<DataManager> Data;
    // This pointer and the four below are null until Build fills them in.
    eng::Camera* Camera = nullptr;
    eng::Canvas* Canvas = nullptr;
    RecordingGameUI* UI = nullptr;
    PipeFinishEffect* Flash = nullptr;
    PipeManager* Board = nullptr;
    // Owns the record the board is laid from. Each lay-out method replaces it, so a reference to
    // the previous level must not be kept across a new lay-out.
    std::unique_ptr<LevelData> Level;

    // The static state is cleared first, because an earlier test in the same process may have left
    // something there. The services are registered before Build, so that they can be found while
    // the screen is made.
    explicit BoardWorld(std::shared_ptr<ILevelTextSource> levels = nullptr) {
        eng::Resources::SetRoot(vw::test::AssetBuildDir());
        eng::SdlImageIO::Install();
        eng::Camera::SetScreenSize({1080, 1920});
        UIManagerExtension::ResetForTests();
        Vortan::UI::UIManager::ResetForTests();
        Vortan::UI::UIManager::Init();
        ParticleManager::ResetForTests();
        MainServiceLocator::Reset();
        MainServiceLocator::ResetSteps();
        for (int i = 1; i <= 16; ++i)
            MainServiceLocator::Withdraw(i);
        // A constructor cannot use the ASSERT macros, which return from the function. Throwing
        // fails the test here instead of letting it go on with a half-built world.
        if (!vw::test::StartServices(Engine))
            throw std::runtime_error("the services did not start");
        DataManagerSettings settings;
        settings.SaveFolder = Folder.Path();
        Data = std::make_shared<DataManager>(settings, std::move(levels));
        MainServiceLocator::I().RegisterService<IDataService>(Data);
        MainServiceLocator::I().RegisterService<IGameService>(Game);
        MainServiceLocator::I().RegisterService<IAudioService>(Audio);
        PipeTemplates::EnsureRegistered();
        Build();
    }

    // The body runs before the members are destroyed, so the locator lets go of its services while
    // the engine is still there.
    ~BoardWorld() {
        MainServiceLocator::Reset();
        MainServiceLocator::ResetSteps();
        ParticleManager::ResetForTests();
        UIManagerExtension::ResetForTests();
        Vortan::UI::UIManager::ResetForTests();
    }

    eng::Scene& Scene() { return Engine.GetScene(); }

    // The callback runs inside BoardScreen::Build. It puts the recording form in place and adds
    // the flash, which is why Flash can be read from the result afterwards. One frame is run so
    // that a test starts with a screen that has been through an update.
    void Build() {
        BoardScreen screen = BoardScreen::Build(Scene(), [this](BoardScreen& s) {
            UI = s.Screen->AddComponent<RecordingGameUI>();
            s.Form = UI;
            s.AddFlash();
        });
        Camera = screen.Camera;
        Canvas = screen.Canvas;
        Canvas->SortingOrder = 5;
        Flash = screen.Flash;
        Board = screen.Board;
        Engine.RunFrames(1, kDt);
    }

    // A plain level from ids, four per tube, top first.
    void Lay(std::vector<int> ids) {
        // The ids are in place before the record's Init, and the record is ready before the board
        // is laid from it. Eight ids make two tubes: 0, 1, 1, 1 is a tube with one free unit above
        // three of colour 1.
        Level = std::make_unique<LevelData>();
        Level->ids = std::move(ids);
        Level->Init();
        Board->Init();
        Board->InitPipes(*Level);
        Engine.RunFrames(1, kDt);
    }

    // A level with marks and cloths. The callers give one mark per id and one cloth per tube: 20
    // ids go with 20 marks and 5 cloths. A cloth entry is the colour whose completion frees that
    // tube, and 0 means no cloth.
    void LayNew(std::vector<int> ids, std::vector<int> marks, std::vector<int> cloths = {}, bool forceMarkOn = false) {
        auto record = std::make_unique<Data::NewLevelData>();
        record->ids = std::move(ids);
        record->markIds = std::move(marks);
        record->clothIds = std::move(cloths);
        record->forceMarkOn = forceMarkOn;
        record->Init();
        Level = std::move(record);
        Board->Init();
        Board->InitNewPipe(*Level);
        Engine.RunFrames(1, kDt);
    }

    // A special level from ids (each tube's size given, top first) and origin positions.
    void LaySpecial(std::vector<int> ids, std::vector<int> sizes, std::vector<float> xs, std::vector<float> ys) {
        // Set before the board is laid. It stays set, so a plain level laid later in the same
        // world would still run in special mode.
        Game->Mode = GameMode::SpecialLevel;
        auto record = std::make_unique<SpecialLevelData>();
        record->ids = std::move(ids);
        // Has to come before sizes is moved from on the next line. The list must not be empty,
        // since the largest entry is read without a check; sizes 4, 5, 4 give 5.
        record->specialLevelMaxVolume = *std::max_element(sizes.begin(), sizes.end());
        record->pipesMaxVolume = std::move(sizes);
        record->pipesOriginPosX = std::move(xs);
        record->pipesOriginPosY = std::move(ys);
        record->Init();
        Level = std::move(record);
        Board->Init();
        Board->InitSpecialLevelPipes(Level.get());
        Engine.RunFrames(1, kDt);
    }

    Pipe* P(int id) const { return Board->PipeAt(id); }

    // Aims at the middle of the tube and drops the depth.
    eng::Vector2 ScreenPointOf(Pipe* pipe) const {
        eng::Vector3 world = pipe->pipeMiddlePos->Position();
        eng::Vector3 screen = Camera->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }

    void Tap(Pipe* pipe) { TapAt(ScreenPointOf(pipe)); }

    // Press and release are fed in separate frames, so the event system sees both. A tap therefore
    // takes two frames, about 0.033 seconds, which counts in tests that measure time.
    void TapAt(eng::Vector2 at) {
        eng::Input::FeedPointerMove(at);
        eng::Input::FeedPointerDown(at);
        Engine.Step(kDt);
        eng::Input::FeedPointerUp(at);
        Engine.Step(kDt);
    }

    void Run(float seconds) { Engine.RunFor(seconds, kDt); }

    // Frames until no tube is moving, pouring or returning and no effect holds the lock.
    bool Settle(int maxFrames = 600) {
        return Engine.RunUntil(
            [this] {
                // All three must hold in the same frame. The win check waits in a tween with this
                // id after the lock is free, so without the last condition a test could look
                // before the win was reported. The result is false if the frames run out, by
                // default after 10 seconds.
                return Board->CheckCanUseTool() && Board->pipeAnimLock == 0 &&
                       !eng::Tweens::IsTweening("checkWinAndGoOn");
            },
            maxFrames, kDt);
    }
};

} // namespace boardtest
