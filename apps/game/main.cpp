// The game's entry point: a window, or a headless run of N frames that can end in a screenshot.
//   vortan_game [--headless] [--frames N] [--screenshot FILE] [--screen SETTINGS.json] [--assets DIR]
#include <CLI/CLI.hpp>

#include <cstdlib>
#include <string>

#include "apps/game/DemoCanvas.h"
#include "engine/backend/sdl2/AppHost.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/Service/MainServiceLocator.h"

namespace {

// Until the splash screen exists, the start-up's progress goes to the log.
class LoggedProgress : public Vortan::VFramework::IProgress {
public:
    void Report(float value) override { eng::Log::Info("Start-up progress: " + std::to_string(value)); }
};

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Colour Tubes"};
    bool headless = false;
    int frames = -1;
    std::string screenshot, screenSettings, assets;
    app.add_flag("--headless", headless, "run without a window");
    app.add_option("--frames", frames, "stop after this many frames (headless default 1)");
    app.add_option("--screenshot", screenshot, "write the last frame to this PNG");
    app.add_option("--screen", screenSettings, "screen settings JSON (size, safe-area insets)");
    app.add_option("--assets", assets, "the built resource folder");
    CLI11_PARSE(app, argc, argv);
    if (assets.empty())
        assets = std::getenv("VW_ASSETS") ? std::getenv("VW_ASSETS") : VW_ASSET_BUILD_DIR;

    eng::AppHost::Options options;
    options.Headless = headless;
    options.AppFolderName = "colour-tubes";
    options.Title = "Colour Tubes";
    options.AssetDir = assets;
    options.ScreenSettingsFile = screenSettings;
    eng::AppHost host(options);
    if (!host.Start())
        return 1;
    DemoCanvas demo;
    demo.Build(host.GetScene());

    LoggedProgress progress;
    MainServiceLocator::RunStartup(&progress);
    // The services hold handles into the engine's scene: they go before the engine does, and the
    // cached atlases before the process's object table does.
    struct ServicesFirst {
        ~ServicesFirst() {
            MainServiceLocator::Reset();
            eng::Resources::ClearCache();
        }
    } servicesFirst;

    host.Run(frames);
    if (!screenshot.empty() && !host.SaveScreenshot(screenshot))
        return 1;
    return 0;
}
