/*
 * Sets up the data service and the splash page, then replaces two of the splash's default steps
 * with ones shaped by the options. Begin only prepares: the step lambdas run later, when the
 * splash calls them. The provider given to the locator holds the shared pointer that keeps the
 * data manager alive, while the game-screen step has just a raw pointer to it.
 */
#include "game/Splash/SplashStart.h"

#include <memory>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "game/Data/ShopData.h"
#include "game/Data/UserData.h"
#include "game/Manager/DataManager.h"
#include "game/Manager/FileLevelTextSource.h"
#include "game/Service/MainServiceLocator.h"
#include "game/Splash/Splash.h"
#include "game/UI/UIForms/GameUIForm.h"
#include "game/UI/UIForms/InLevelScreens.h"
#include "game/UI/UIForms/SplashUIForm.h"
#include "game/UI/UIManagerExtension.h"
#include "packages/com.vortan.ui/Runtime/UIManager.h"

Splash* SplashStart::Begin(const Options& options) {
    SplashUIForm::EnsureRegistered();
    InLevelScreens::EnsureRegistered();
    DataManagerSettings settings;
    settings.SaveFolder = options.SaveFolder;
    auto data = std::make_shared<DataManager>(settings, std::make_shared<FileLevelTextSource>(options.Assets));
    MainServiceLocator::Reset();
    MainServiceLocator::ResetSteps();
    MainServiceLocator::Provide<IDataService>(9, "DataManager", [data] { return data; });

    eng::SceneObject* page = eng::Resources::Instantiate(SplashUIForm::Path);
    Splash* splash = page ? page->GetComponent<Splash>() : nullptr;
    if (!splash) {
        eng::Log::Error("The splash page could not be built");
        return nullptr;
    }
    splash->debug = options.Debug;
    Splash::Steps steps = Splash::DefaultSteps();
    // The default step is copied into the capture before it is overwritten, so the new step can
    // still await it. Captures live in the closure, not in the coroutine frame, so splash->steps
    // must stay in place while this runs.
    steps.OpenGameScreen = [open = steps.OpenGameScreen, data = data.get(), level = options.Level]() -> eng::Task<void> {
        // Written before open() so the level is in place when the screen opens; 0 or below leaves
        // the player's level alone.
        if (level > 0)
            data->UserData().Level = level;
        co_await open();
        if (BackgroundData* bg = data->ShopData().GetCurrentBackgroundData())
            UIManagerExtension::ChangeBackground(Vortan::UI::UIManager::I(), *bg);
    };
    steps.Interactive = [quit = options.QuitWhenInteractive] {
        eng::Log::Info("Splash: the game takes touches after " + std::to_string(Splash::Stopwatch().ElapsedMilliseconds()) +
                       "ms, frame " + std::to_string(eng::Time::FrameCount()) + " (" +
                       std::to_string(static_cast<int>(eng::Time::UnscaledTime() * 1000)) + "ms of frame time)");
        if (quit)
            eng::Engine::Current().RequestQuit();
    };
    splash->steps = std::move(steps);
    return splash;
}
