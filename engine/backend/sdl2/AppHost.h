#pragma once
// One real run of the engine, windowed or headless: the frame driver, the data folder's name,
// preferences flushed on focus, pause and quit, the resource kinds and folder, the sound device,
// the fonts, the URL opener, and a draw hook that turns the scene's UI into each frame's draw
// list. Owned by main() or a test, one at a time; it undoes what it installed when it goes.
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/core/Color.h"
#include "engine/render/DrawList.h"
#include "engine/ui/UIRenderer.h"

namespace eng {

class SdlWindow;
class SdlUrlOpener;
class IFontRasterizer;
class TextShaper;

class AppHost {
public:
    struct Options {
        bool Headless = false;
        // The player's data folder under the XDG data home; empty leaves it as it is.
        std::string AppFolderName;
        std::string Title = "Game";
        // The built resource folder; empty keeps Resources' own search ($VW_ASSETS, ...).
        std::string AssetDir;
        // Screen size and safe area; "" reads the VW_SCREEN_SETTINGS environment variable.
        std::string ScreenSettingsFile;
        int Width = 540;
        int Height = 960;
        // Texts drawn with the system's Noto fonts. The window always uses them; a headless run
        // that is only measured (tests) can keep the fixed-advance font instead.
        bool RealFonts = true;
        Color ClearColor = Color::Black();
    };

    explicit AppHost(Options options);
    ~AppHost();
    AppHost(const AppHost&) = delete;
    AppHost& operator=(const AppHost&) = delete;

    // Opens the window (or sets the headless screen) and installs everything. False, logged,
    // when the window cannot open or the screen settings file is bad; then Run does nothing.
    [[nodiscard]] bool Start();
    bool IsStarted() const { return m_Started; }
    bool IsHeadless() const { return m_Options.Headless; }

    Engine& GetEngine() { return *m_Engine; }
    Scene& GetScene() { return m_Engine->GetScene(); }

    // Headless: `frames` frames of 1/60 s (negative: one). Window: real frame times until the
    // player closes it or `frames` ran (negative: no limit). Returns the frames run.
    int Run(int frames);
    // The draw list of the frame drawn last.
    const DrawList& LastDrawList() const;
    // The last frame drawn again on the software renderer into a PNG.
    [[nodiscard]] bool SaveScreenshot(const std::string& path) const;

    // The font texts use by default while the host runs (the fixed-advance font when RealFonts
    // is off or no system font was found).
    TextShaper* Fonts() const { return m_Shaper.get(); }

private:
    void InstallFonts();

    Options m_Options;
    std::unique_ptr<Engine> m_Engine;
    Engine::Connection m_Preferences;
    std::unique_ptr<SdlWindow> m_Window;
    std::unique_ptr<SdlUrlOpener> m_UrlOpener;
    std::unique_ptr<IFontRasterizer> m_Rasterizer;
    std::unique_ptr<TextShaper> m_Shaper;
    UIRenderer m_UI;
    DrawList m_Last;
    bool m_Started = false;
};

} // namespace eng
