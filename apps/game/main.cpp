// The game's entry point: a window, or a headless run of N frames that can end in a screenshot.
// Until the game screen exists it plays the board of normal levels, from --level or the
// player's own level; a won level starts the next one.
//   vortan_game [--headless] [--frames N] [--screenshot FILE] [--screen SETTINGS.json] [--assets DIR] [--level N]
#include <CLI/CLI.hpp>

#include <cstdlib>
#include <string>

#include "engine/Engine.h"
#include "engine/backend/sdl2/Screenshot.h"
#include "engine/backend/sdl2/SdlImageIO.h"
#include "engine/backend/sdl2/SdlWindow.h"
#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/storage/DataFolder.h"
#include "game/InGame/BoardHost.h"

int main(int argc, char** argv) {
    CLI::App app{"Colour Tubes"};
    bool headless = false;
    int frames = -1;
    int level = 0;
    std::string screenshot, screenSettings, assets;
    app.add_flag("--headless", headless, "run without a window");
    app.add_option("--frames", frames, "stop after this many frames (headless default 1)");
    app.add_option("--screenshot", screenshot, "write the last frame to this PNG");
    app.add_option("--screen", screenSettings, "screen settings JSON (size, safe-area insets)");
    app.add_option("--assets", assets, "the built resource folder");
    app.add_option("--level", level, "the normal level to play (default: the player's level)");
    CLI11_PARSE(app, argc, argv);
    if (assets.empty())
        assets = std::getenv("VW_ASSETS") ? std::getenv("VW_ASSETS") : VW_ASSET_BUILD_DIR;
    eng::Resources::SetRoot(assets);

    eng::Engine engine;
    eng::SdlImageIO::Install();
    BoardHost host;
    auto draw = [&host](eng::DrawList& list) { host.Draw(list); };

    eng::DrawList last;
    if (headless) {
        if (!screenSettings.empty() && !eng::Screen::LoadSettingsFile(screenSettings))
            return 1;
        if (!host.Start(assets, eng::DataFolder::Path(), level))
            return 1;
        engine.SetDrawHook([&] {
            last.Clear();
            draw(last);
        });
        engine.RunFrames(frames < 0 ? 1 : frames);
    } else {
        eng::SdlWindow window;
        eng::SdlWindow::Options options;
        options.Title = "Colour Tubes";
        options.ScreenSettingsFile = screenSettings;
        if (!window.Open(options))
            return 1;
        if (!host.Start(assets, eng::DataFolder::Path(), level))
            return 1;
        window.Run(engine, draw, frames);
        last = window.LastDrawList();
    }
    if (!screenshot.empty() &&
        !eng::Screenshot::Capture(last, eng::Screen::Width(), eng::Screen::Height(), screenshot, {0.16f, 0.2f, 0.32f, 1}))
        return 1;
    return 0;
}
