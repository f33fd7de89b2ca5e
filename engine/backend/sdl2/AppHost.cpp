#include "engine/backend/sdl2/AppHost.h"

#include "engine/audio/AudioClipLoader.h"
#include "engine/audio/AudioSystem.h"
#include "engine/backend/headless/RecordingAudioDevice.h"
#include "engine/backend/sdl2/Screenshot.h"
#include "engine/backend/sdl2/SdlAudioDevice.h"
#include "engine/backend/sdl2/SdlImageIO.h"
#include "engine/backend/sdl2/SdlUrlOpener.h"
#include "engine/backend/sdl2/SdlWindow.h"
#include "engine/backend/sdl2/SystemFontRasterizer.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/ApplicationHook.h"
#include "engine/platform/Screen.h"
#include "engine/render/FixedFontRasterizer.h"
#include "engine/render/TextShaper.h"
#include "engine/resources/Resources.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PreferencesHook.h"
#include "engine/ui/Text.h"

#include <cstdlib>
#include <future>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace eng {

AppHost::AppHost(Options options) : m_Options(std::move(options)), m_Engine(std::make_unique<Engine>()) {}

AppHost::~AppHost() {
    // Undo in the reverse order of Start, while the engine still exists: nothing installed here
    // may outlive the objects it points at.
    if (m_Started) {
        Text::SetDefaultFont(nullptr);
        Application::SetUrlOpener(nullptr);
        AudioSystem::Instance().SetDevice(nullptr);
        ApplicationHook::Disconnect();
        m_Preferences.Disconnect();
        m_Engine->SetDrawHook(nullptr);
    }
    m_Window.reset();
    m_Engine.reset();
}

namespace {

// The system's fonts, found on a worker thread while the game starts (fontconfig reads its whole
// configuration first, a sixth of a start's work); the first text that needs them waits for
// them. Without any system font, texts keep the fixed-advance font's shapes.
class AsyncSystemFonts final : public IFontRasterizer {
public:
    AsyncSystemFonts() : m_Loading(std::async(std::launch::async, [] { return std::make_unique<SystemFontRasterizer>(); })) {}
    int FaceFor(char32_t codepoint) override { return Fonts().FaceFor(codepoint); }
    FaceMetrics Metrics(int face, int pixelSize) override { return Fonts().Metrics(face, pixelSize); }
    std::vector<ShapedGlyph> Shape(int face, int pixelSize, std::u32string_view run) override {
        return Fonts().Shape(face, pixelSize, run);
    }
    GlyphBitmap Rasterize(int face, int pixelSize, uint32_t glyphId) override {
        return Fonts().Rasterize(face, pixelSize, glyphId);
    }
    std::string FacePath(int face) const override { return Fonts().FacePath(face); }

private:
    IFontRasterizer& Fonts() const {
        if (!m_Ready) {
            m_System = m_Loading.get();
            if (m_System->IsValid()) {
                m_Ready = m_System.get();
            } else {
                Log::Warning("No system font found; texts use the fixed-advance font");
                m_Ready = &m_Fixed;
            }
        }
        return *m_Ready;
    }
    mutable std::future<std::unique_ptr<SystemFontRasterizer>> m_Loading;
    mutable std::unique_ptr<SystemFontRasterizer> m_System;
    mutable FixedFontRasterizer m_Fixed;
    mutable IFontRasterizer* m_Ready = nullptr;
};

} // namespace

void AppHost::InstallFonts() {
    m_Shaper = std::make_unique<TextShaper>(*m_Rasterizer);
    Text::SetDefaultFont(m_Shaper.get());
}

bool AppHost::Start() {
    ENG_ASSERT(!m_Started, "AppHost::Start() called twice");
    // The fonts are looked up alongside the rest of the start.
    if (m_Options.RealFonts || !m_Options.Headless)
        m_Rasterizer = std::make_unique<AsyncSystemFonts>();
#ifdef __GLIBC__
    // Decoded sheets and their upload copies are megabytes each and freed once the window has
    // them: a fixed threshold keeps such blocks in their own mappings, given back to the system
    // on free, where the allocator's sliding one would move them into the heap and keep them.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    if (!m_Options.AppFolderName.empty())
        DataFolder::SetAppFolderName(m_Options.AppFolderName);

    // The screen comes first: canvases and the window's size are read from it.
    std::string settings = m_Options.ScreenSettingsFile;
    if (settings.empty() && std::getenv("VW_SCREEN_SETTINGS"))
        settings = std::getenv("VW_SCREEN_SETTINGS");
    if (m_Options.Headless) {
        Screen::SetResolution(m_Options.Width, m_Options.Height);
        if (!settings.empty() && !Screen::LoadSettingsFile(settings)) {
            Log::Error("Screen settings file not usable: " + settings);
            return false;
        }
    } else {
        m_Window = std::make_unique<SdlWindow>();
        SdlWindow::Options window;
        window.Title = m_Options.Title;
        window.Width = m_Options.Width;
        window.Height = m_Options.Height;
        window.ScreenSettingsFile = settings;
        window.ClearColor = m_Options.ClearColor;
        if (!m_Window->Open(window)) {
            m_Window.reset();
            return false;
        }
    }

    m_Preferences = PreferencesHook::Connect(*m_Engine);
    ApplicationHook::Connect(*m_Engine);

    Resources::RegisterBuiltInLoaders();
    SdlImageIO::Install();  // PNG decoding, sprites and sprite atlases
    AudioClipLoader::Register();
    if (!m_Options.AssetDir.empty())
        Resources::SetRoot(m_Options.AssetDir);

    if (m_Options.Headless) {
        AudioSystem::Instance().SetDevice(std::make_unique<RecordingAudioDevice>());
    } else {
        m_UrlOpener = std::make_unique<SdlUrlOpener>();
        Application::SetUrlOpener(m_UrlOpener.get());
        // Without a sound card this logs once and the game runs silent.
        AudioSystem::Instance().SetDevice(std::make_unique<SdlAudioDevice>());
    }
    if (m_Options.RealFonts || !m_Options.Headless)
        InstallFonts();

    if (m_Options.Headless)
        m_Engine->SetDrawHook([this] {
            m_Last.Clear();
            m_UI.Build(m_Engine->GetScene(), m_Last);
        });
    m_Started = true;
    return true;
}

int AppHost::Run(int frames) {
    if (!m_Started)
        return 0;
    if (m_Options.Headless) {
        const int count = frames < 0 ? 1 : frames;
        int ran = 0;
        for (; ran < count && !m_Engine->QuitRequested(); ++ran)
            m_Engine->Step(1.0f / 60.0f);
        return ran;
    }
    const int ran = m_Window->Run(*m_Engine, [this](DrawList& list) { m_UI.Build(m_Engine->GetScene(), list); }, frames);
    m_Last = m_Window->LastDrawList();
    return ran;
}

const DrawList& AppHost::LastDrawList() const { return m_Last; }

bool AppHost::SaveScreenshot(const std::string& path) const {
    return Screenshot::Capture(m_Last, Screen::Width(), Screen::Height(), path, m_Options.ClearColor);
}

} // namespace eng
