#pragma once
// The game as its binary starts it, headless: the splash page over the awaited start-up of every
// real service, reading the player's record from a save folder prepared beforehand, then the
// game screen on that level. Its simulated ad library runs on the game's clock and fills nothing
// unless a test asks for ads with UseSimulatedAds (before the first frame runs). The player's finger is the only way in: every press goes through
// the engine's pointer input and the event system at the screen point of a widget or a tube.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/backend/sdl2/Screenshot.h"
#include "engine/backend/sdl2/SdlImageIO.h"
#include "engine/backend/sdl2/SystemFontRasterizer.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/render/TextShaper.h"
#include "engine/resources/Resources.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveFileStore.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIRenderer.h"
#include "game/Achievement/AchieveFinishHintPopup.h"
#include "game/ConsentUtil/ConsentFormUIForm.h"
#include "game/ConsentUtil/ConsentLibrary.h"
#include "game/Data/UserData.h"
#include "game/Firebase/FirebaseSdk.h"
#include "game/GamePlay/BoardServices.h"
#include "game/GamePlay/Pipe.h"
#include "game/Manager/DataManager.h"
#include "game/Manager/FileLevelTextSource.h"
#include "game/Manager/PipeManager.h"
#include "game/ParticleControl/ParticleManager.h"
#include "game/Service/IDataService.h"
#include "game/Service/IGameService.h"
#include "game/Service/MainServiceLocator.h"
#include "game/Splash/Splash.h"
#include "game/Splash/SplashStart.h"
#include "game/UI/UIForms/EndScreenUIForm.h"
#include "game/UI/UIForms/GameUIForm.h"
#include "game/UI/UIManagerExtension.h"
#include "packages/com.vortan.ui/Runtime/UIManager.h"
#include "tests/support/HeadlessScreen.h"
#include "tests/support/TestSupport.h"

namespace realgame {

struct RealGame {
    vw::test::TempDir Folder;
    // A run that plays as it should logs no error.
    eng::LogCapture Log;
    std::unique_ptr<eng::Engine> Engine;
    eng::Vector2 Screen;
    Splash* Page = nullptr;
    bool Interactive = false;

    // `user` is written as the player's saved record before the game starts; `safeTop` and
    // `safeBottom` are the screen's insets, as a settings file gives them.
    RealGame(eng::Vector2 screen, const nlohmann::json& user, float safeTop = 0, float safeBottom = 0)
        : Screen(screen) {
        EXPECT_TRUE(eng::SaveFileStore(Folder / "saves").Save("UserData.es3", "UserData", user));
        Begin(safeTop, safeBottom);
    }
    // The next start of a game whose save folder was `Path` (a copy of it is read).
    struct SavedFolder {
        std::filesystem::path Path;
    };
    RealGame(eng::Vector2 screen, const SavedFolder& saves) : Screen(screen) {
        std::filesystem::copy(saves.Path, Folder / "saves", std::filesystem::copy_options::recursive);
        Begin(0, 0);
    }
    void Begin(float safeTop, float safeBottom) {
        eng::DataFolder::SetPath(Folder / "data");
        UseSimulatedAds(NoAds());
        eng::Preferences::Reload();
        Vortan::Firebase::FirebaseSdk::ResetForTests();
        ConsentLibrary::ResetForTests();
        Engine = vw::test::StartHeadlessScreen(Screen, safeTop, safeBottom);
        Page = SplashStart::Begin({vw::test::AssetBuildDir(), Folder / "saves", 0, false, false});
        if (!Page)
            return;
        auto tell = Page->steps.Interactive;
        Page->steps.Interactive = [this, tell] {
            tell();
            Interactive = true;
        };
    }
    ~RealGame() {
        Engine->RunFrames(1);
        for (const eng::LogEntry& entry : Log.Entries())
            if (entry.Level == eng::LogLevel::Error)
                ADD_FAILURE() << "logged error: " << entry.Message;
        UIManagerExtension::ResetForTests();
        MainServiceLocator::Reset();
        MainServiceLocator::ResetSteps();
        ParticleManager::ResetForTests();
        ConsentLibrary::ResetForTests();
        eng::Screen::Reset();
        Engine.reset();
        eng::Resources::SetRoot({});
        eng::DataFolder::SetPath({});
        eng::Preferences::Reload();
        Vortan::Firebase::FirebaseSdk::ResetForTests();
    }

    // Runs the splash to its first frame that takes touches and agrees to the consent form
    // with a touch on its button, as a first-time player does. False when either fails.
    bool StartAndAgree() {
        if (!Page || !Engine->RunUntil([this] { return Interactive; }, 3000))
            return false;
        Engine->RunFor(0.5f);
        if (auto* consent = UI()->GetUI<ConsentFormUIForm>(); consent && consent->IsShow()) {
            Touch(consent->btnAgree.Get(), 0.6f);
            if (consent->IsShow())
                return false;
        }
        return Form() && Settle() && ToastsGone();
    }

    // An achievement finished at start-up (a player already past its level) announces itself
    // in a toast over the top of the screen; a player waits for it to go before reaching up.
    bool ToastsGone(int frames = 900) {
        return Engine->RunUntil(
            [this] {
                auto* toast = Engine->GetScene().FindObjectOfType<AchieveFinishHintPopup>(true);
                return !toast || !toast->GetSceneObject()->ActiveInHierarchy();
            },
            frames);
    }

    // The ad library's behaviour: none fill, no app-open ad (what a run without ads sees).
    static nlohmann::json NoAds() {
        return {{"interstitial", {{"fill", 0}}}, {"rewarded", {{"fill", 0}}}, {"banner", {{"fill", 0}}},
                {"native", {{"fill", 0}}},       {"appOpenAvailable", false}};
    }
    // Every format fills after the given game-time delay (ms); ads end after `watchSeconds`.
    static nlohmann::json QuickAds(int loadDelayMs = 100, float watchSeconds = 5) {
        nlohmann::json fills = {{"fill", 1}, {"loadDelayMs", loadDelayMs}, {"retryDelayMs", 1000}};
        return {{"interstitial", fills},      {"rewarded", fills},         {"banner", fills},
                {"native", {{"fill", 0}}},    {"watchSeconds", watchSeconds}, {"appOpenAvailable", true},
                {"configUpdateDelayMs", 0},   {"mediationDelayMs", 0}};
    }
    // The simulated ad library of this run behaves as `behaviour` says (AdLibraryBehaviour.json
    // in the data folder). Its delays count on the game's clock, so the ads come at the same
    // frames in every run. Call before the first frame.
    void UseSimulatedAds(const nlohmann::json& behaviour = QuickAds()) {
        std::filesystem::create_directories(Folder / "data");
        std::ofstream(Folder / "data" / "AdLibraryBehaviour.json") << behaviour.dump();
    }

    Vortan::UI::IUIManager* UI() { return Vortan::UI::UIManager::I(); }
    GameUIForm* Form() { return UI()->GetUI<GameUIForm>(); }
    IDataService* Data() { return FindMainService<IDataService>(); }
    IGameService* Game() { return FindMainService<IGameService>(); }
    UserData& User() { return Data()->UserData(); }
    PipeManager* Board() { return PipeManager::I(); }

    // The screen position (pixels, origin bottom-left) of a widget's centre.
    eng::Vector2 At(eng::Component* widget) {
        eng::Vector3 world = widget->GetTransform()->Position();
        return eng::Canvas::Of(widget->GetSceneObject())->WorldToScreen({world.x, world.y});
    }
    void TouchAt(eng::Vector2 p) {
        eng::Input::FeedPointerMove(p);
        eng::Input::FeedPointerDown(p);
        Engine->RunFrames(2);
        eng::Input::FeedPointerUp(p);
        Engine->RunFrames(2);
    }
    // A finger down and up on a widget, then `settle` seconds of play.
    void Touch(eng::Component* widget, float settle = 0.1f) {
        ASSERT_NE(widget, nullptr);
        TouchAt(At(widget));
        Engine->RunFor(settle);
    }
    // A finger on the middle of a tube (index from 0).
    void TapPipe(int index) {
        Pipe* pipe = Board()->PipeAt(index);
        ASSERT_NE(pipe, nullptr) << "tube " << index;
        eng::Vector3 world = pipe->pipeMiddlePos->Position();
        TouchAt(eng::Canvas::Of(pipe->GetSceneObject())->WorldToScreen({world.x, world.y}));
    }
    // Frames with a little real time between them, for the advertising library's own threads;
    // true once `done` holds.
    bool RunUntilReal(const std::function<bool()>& done, int frames = 1500) {
        for (int i = 0; i < frames; ++i) {
            if (done())
                return true;
            Engine->RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }

    // Frames until no tube moves and nothing holds the touch lock.
    bool Settle(int frames = 900) {
        return Engine->RunUntil(
            [this] { return Board() && Board()->CheckCanUseTool() && UIManagerExtension::LockCount() == 0; }, frames);
    }

    // Plays the level's stored solution by touches, tube by tube (`afterMove` runs after each
    // move's two touches, with the move's number), then waits for the level end screen. False,
    // with the reason, when a pour does not settle or the end screen does not open.
    bool PlayToEndScreen(const std::function<void(size_t move)>& afterMove = nullptr) {
        const std::vector<int> path = Data()->LevelData().hintPath;
        if (path.size() < 2) {
            ADD_FAILURE() << "the level has no stored solution";
            return false;
        }
        for (size_t m = 0; m + 1 < path.size(); m += 2) {
            if (!Settle()) {
                ADD_FAILURE() << "move " << m / 2 << " did not settle";
                return false;
            }
            TapPipe(path[m] - 1);
            TapPipe(path[m + 1] - 1);
            if (afterMove)
                afterMove(m / 2);
        }
        const bool shown = Engine->RunUntil(
            [this] {
                auto* end = UI()->GetUI<EndScreenUIForm>();
                return end && end->IsShow();
            },
            900);
        if (!shown)
            ADD_FAILURE() << "the last pour did not open the end screen";
        return shown;
    }

    // The frame as the player sees it, into the build's screenshots folder as `name`.png.
    bool Shot(const std::string& name) {
        static eng::SystemFontRasterizer fonts;
        static eng::TextShaper shaper{fonts};
        eng::Text::SetDefaultFont(&shaper);
        eng::DrawList list;
        eng::UIRenderer().Build(Engine->GetScene(), list);
        std::filesystem::path folder = vw::test::AssetBuildDir().parent_path() / "screenshots";
        std::filesystem::create_directories(folder);
        return eng::Screenshot::Capture(list, static_cast<int>(Screen.x), static_cast<int>(Screen.y),
                                        (folder / (name + ".png")).string(), eng::Color(0.16f, 0.2f, 0.32f, 1));
    }
};

// The tubes of normal level `level` as the level files hold them, read apart from the game.
inline std::vector<int> LevelIds(int level) {
    vw::test::TempDir saves;
    DataManagerSettings settings;
    settings.SaveFolder = saves.Path();
    DataManager data(settings, std::make_shared<FileLevelTextSource>(vw::test::AssetBuildDir()));
    EXPECT_TRUE(data.ReadLevel(level));
    return data.LevelData().ids;
}

} // namespace realgame
