// The game's entry point: a window, or a headless run of N frames that can end in a screenshot.
// It starts through the splash page and the awaited start-up behind it, then opens the game
// screen on the player's normal level (or --level N); a won level shows the level end screen,
// whose Next starts the next one. A missing or empty resource folder stops it with exit code 2.
// --demo shows the engine's demo canvas instead (every script's text, a sliced panel, a masked glass).
//   vortan_game [--headless] [--frames N] [--screenshot FILE] [--screen SETTINGS.json] [--assets DIR] [--level N] [--demo] [--debug]
#include <CLI/CLI.hpp>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <random>
#include <string>

#include "apps/game/DemoCanvas.h"
#include "engine/backend/sdl2/AppHost.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/DataFolderLock.h"
#include "game/Splash/ResourceFolderCheck.h"
#include "game/Splash/SplashStart.h"
#include "game/Utility/ScreenShooter.h"
#include "game/Platform/DeviceProfile.h"

int main(int argc, char** argv) {
    CLI::App app{"Colour Tubes"};
    bool headless = false;
    int frames = -1;
    int level = 0;
    bool demo = false;
    bool debug = false, quitWhenInteractive = false;
    std::string screenshot, screenSettings, assets;
    app.add_flag("--headless", headless, "run without a window");
    app.add_option("--frames", frames, "stop after this many frames (headless default 1)");
    app.add_option("--screenshot", screenshot, "write the last frame to this PNG");
    app.add_option("--screen", screenSettings, "screen settings JSON (size, safe-area insets)");
    app.add_option("--assets", assets, "the built resource folder");
    app.add_option("--level", level, "the normal level to play (default: the player's level)");
    app.add_flag("--demo", demo, "show the demo canvas instead of the game");
    app.add_flag("--debug", debug, "open the debug panel after the splash (also VW_DEBUG=1)");
    app.add_flag("--quit-when-interactive", quitWhenInteractive, "end the run on the first frame the game takes touches");
    CLI11_PARSE(app, argc, argv);
    if (assets.empty())
        assets = std::getenv("VW_ASSETS") ? std::getenv("VW_ASSETS") : VW_ASSET_BUILD_DIR;
    if (const char* flag = std::getenv("VW_DEBUG"))
        debug = debug || std::string(flag) == "1";
    if (auto problem = ResourceFolderCheck::Problem(assets); problem && !demo) {
        eng::Log::Error(*problem);
        std::cerr << *problem << "\n";
        return 2;
    }

    // One game per data folder: a second one would mix its saves with the first one's.
    const std::string appFolder = "colour-tubes";
    eng::DataFolder::SetAppFolderName(appFolder);
    const std::filesystem::path dataFolder = eng::DataFolder::Path();
    std::string lockError;
    bool running = false;
    std::unique_ptr<eng::DataFolderLock> lock = eng::DataFolderLock::TryAcquire(dataFolder, lockError, &running);
    if (!lock) {
        if (running)
            std::cerr << "Colour Tubes: the game is already running with the data folder " << dataFolder.string()
                      << "; this one stops without touching it" << std::endl;
        else
            std::cerr << "Colour Tubes: cannot claim the data folder: " << lockError << std::endl;
        return 3;
    }

    eng::AppHost::Options options;
    options.Headless = headless;
    options.AppFolderName = appFolder;
    options.Title = "Colour Tubes";
    options.AssetDir = assets;
    options.ScreenSettingsFile = screenSettings;
    options.ClearColor = {0.16f, 0.2f, 0.32f, 1};
    DeviceProfile::ApplyEnvironment(); // the phone this run imitates: platform, country, version
    // Each device draws its own numbers (experiment groups, random shop picks); tests seed their own.
    eng::Random::Default().Seed(std::random_device{}());
    eng::AppHost host(options);
    if (!host.Start())
        return 1;
    // Both draw through the host, which turns the scene's UI into each frame's draw list.
    DemoCanvas demoCanvas;
    if (demo)
        demoCanvas.Build(host.GetScene());
    else if (!SplashStart::Begin({assets, eng::DataFolder::Path(), level, debug, quitWhenInteractive}))
        return 1;
#ifdef VW_DEVELOPER_BUILD
    // Q saves a screenshot (developer builds only).
    host.GetScene().CreateObject("ScreenShooter")->AddComponent<ScreenShooter>()->Capture =
        [&host](const std::string& path) { return host.SaveScreenshot(path); };
#endif
    host.Run(frames);
    // A run that ends after its frames ends as a closed window does, so the game saves.
    host.GetEngine().RequestQuit();
    if (!screenshot.empty() && !host.SaveScreenshot(screenshot))
        return 1;
    return 0;
}
