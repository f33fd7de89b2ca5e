#include "game/Splash/SplashStart.h"

#include <stdexcept>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/InGame/BoardHost.h"
#include "game/Splash/Splash.h"
#include "game/UI/UIForms/SplashUIForm.h"

Splash* SplashStart::Begin(const Options& options, BoardHost& board) {
    SplashUIForm::EnsureRegistered();
    board.Provide(options.Assets, options.SaveFolder);
    eng::SceneObject* page = eng::Resources::Instantiate(SplashUIForm::Path);
    Splash* splash = page ? page->GetComponent<Splash>() : nullptr;
    if (!splash) {
        eng::Log::Error("The splash page could not be built");
        return nullptr;
    }
    splash->debug = options.Debug;
    Splash::Steps steps = Splash::DefaultSteps();
    if (!eng::Resources::HasTemplate("UI/GameUIForm")) {
        const int level = options.Level;
        steps.OpenGameScreen = [&board, level]() -> eng::Task<void> {
            if (!board.BuildScreen(level))
                throw std::runtime_error("the board's screen could not be built");
            co_return;
        };
    }
    steps.Interactive = [quit = options.QuitWhenInteractive] {
        eng::Log::Info("Splash: the game takes touches after " + std::to_string(Splash::Stopwatch().ElapsedMilliseconds()) +
                       "ms");
        if (quit)
            eng::Engine::Current().RequestQuit();
    };
    splash->steps = std::move(steps);
    return splash;
}
