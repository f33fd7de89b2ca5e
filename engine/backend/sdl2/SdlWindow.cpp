#include "engine/backend/sdl2/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "engine/Engine.h"
#include "engine/backend/sdl2/ImGuiLayer.h"
#include "engine/backend/sdl2/SdlDrawListRenderer.h"
#include "engine/backend/sdl2/SdlImageIO.h"
#include "engine/backend/sdl2/X11WindowWatch.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/TextureRegistry.h"
#include "engine/ui/ImmediateGui.h"

namespace eng {

namespace {

KeyCode MapKey(SDL_Keycode k) {
    if ((k >= SDLK_a && k <= SDLK_z) || (k >= SDLK_0 && k <= SDLK_9) || k == SDLK_SPACE || k == SDLK_ESCAPE ||
        k == SDLK_RETURN || k == SDLK_BACKSPACE || k == SDLK_TAB || k == SDLK_DELETE)
        return static_cast<KeyCode>(k);
    switch (k) {
    case SDLK_AC_BACK: return KeyCode::Escape;  // the phone's back key
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_HOME: return KeyCode::Home;
    case SDLK_END: return KeyCode::End;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RCTRL: return KeyCode::RightControl;
    default: break;
    }
    if (k >= SDLK_F1 && k <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    return KeyCode::None;
}

// Drivers that draw into memory only: a window run on one of them shows nothing.
bool HasRealDisplay(const char* driver) {
    const std::string name = driver;
    return name != "offscreen" && name != "dummy" && name != "evdev";
}

} // namespace

SdlWindow::SdlWindow() : m_DrawList(std::make_unique<DrawList>()), m_Presented(std::make_unique<DrawList>()) {}

SdlWindow::~SdlWindow() {
    m_Gui.reset();
    m_Drawer.reset();
    if (m_Renderer)
        SDL_DestroyRenderer(m_Renderer);
    if (m_Window) {
        SDL_DestroyWindow(m_Window);
        X11WindowWatch::Settle();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
}

bool SdlWindow::Open(const Options& options) {
    m_Options = options;
    std::string settings = options.ScreenSettingsFile;
    if (settings.empty())
        if (const char* env = std::getenv("VW_SCREEN_SETTINGS"))
            settings = env;
    Screen::SetResolution(options.Width, options.Height);
    if (!settings.empty() && !Screen::LoadSettingsFile(settings))
        Log::Warning("Screen settings ignored: " + settings);

    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("Cannot start SDL video: ") + SDL_GetError());
        return false;
    }
    // With no display to reach, SDL quietly picks a driver that draws nowhere; the game would
    // then run on with no window that anyone could see or close.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || !HasRealDisplay(driver)) {
        Log::Error(std::string("No display to open the window on (SDL video driver \"") + (driver ? driver : "none") +
                   "\"); set DISPLAY or WAYLAND_DISPLAY, or run with --headless");
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    // The window stays hidden until its renderer exists, and is made for OpenGL from the start:
    // otherwise the GL renderer replaces the native window, and a close sent to the first one is
    // lost. Without OpenGL it is made plain and gets the software renderer.
    const Uint32 flags =
        SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN | (options.Resizable ? SDL_WINDOW_RESIZABLE : 0);
    for (Uint32 gl : {static_cast<Uint32>(SDL_WINDOW_OPENGL), 0u}) {
        m_Window = SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    Screen::Width(), Screen::Height(), flags | gl);
        if (!m_Window)
            continue;
        m_Renderer = SDL_CreateRenderer(m_Window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!m_Renderer)
            m_Renderer = SDL_CreateRenderer(m_Window, -1, SDL_RENDERER_SOFTWARE);
        if (m_Renderer)
            break;
        SDL_DestroyWindow(m_Window);
        m_Window = nullptr;
    }
    if (!m_Renderer) {
        Log::Error(std::string("Cannot open the window: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    SDL_RendererInfo info;
    m_Vsync = SDL_GetRendererInfo(m_Renderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    m_Drawer = std::make_unique<SdlDrawListRenderer>(m_Renderer);
    SdlImageIO::Install();
    SDL_ShowWindow(m_Window);
    X11WindowWatch::Watch(m_Window);
    SDL_StartTextInput();
    SyncScreenSize();
    return true;
}

void SdlWindow::SyncScreenSize() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m_Renderer, &w, &h);
    Screen::SetResolution(w, h);
    // The window is the phone's whole screen: the game lays its safe areas out against the
    // display's size, which in a window is the window's own, not the desktop's.
    Screen::SetDisplaySize(w, h);
    float dpi = 0;
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(m_Window), &dpi, nullptr, nullptr) == 0)
        Screen::SetDpi(dpi);
}

int SdlWindow::Width() const { return Screen::Width(); }
int SdlWindow::Height() const { return Screen::Height(); }

void SdlWindow::BeginFrame(Color clearColor) {
    if (m_Drawer)
        m_Drawer->Clear(clearColor);
}

void SdlWindow::Submit(const DrawList& drawList) {
    if (m_Drawer)
        m_Drawer->Draw(drawList);
}

void SdlWindow::EndFrame() {
    if (m_Renderer)
        SDL_RenderPresent(m_Renderer);
}

// The finished frame, GUI included, read back from the renderer into a PNG.
static void CaptureFrame(SDL_Renderer* renderer, const std::string& path) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    ImageData image;
    image.Width = w;
    image.Height = h;
    image.Pixels.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.Pixels.data(), w * 4) != 0) {
        Log::Error(std::string("Cannot read the window's frame back: ") + SDL_GetError());
        return;
    }
    if (SdlImageIO::SavePng(path, image))
        Log::Info("Window frame written to " + path);
}

const DrawList& SdlWindow::LastDrawList() const { return *m_Presented; }

void SdlWindow::HandleEvent(Engine& engine, const SDL_Event& e) {
    // A touch on a developer window's control is the window's, not the game's.
    if (m_Gui && ImmediateGui::HasPasses() && m_Gui->ProcessEvent(e))
        return;
    // Window points to pixels, flipped so that y grows upwards as Input wants.
    auto toPixel = [this](int x, int y) {
        int ww = 1, wh = 1;
        SDL_GetWindowSize(m_Window, &ww, &wh);
        float sx = static_cast<float>(Screen::Width()) / std::max(1, ww);
        float sy = static_cast<float>(Screen::Height()) / std::max(1, wh);
        return Vector2(x * sx, Screen::Height() - 1 - y * sy);
    };
    auto button = [](Uint8 b) { return b == SDL_BUTTON_LEFT ? 0 : b == SDL_BUTTON_RIGHT ? 1 : 2; };
    switch (e.type) {
    case SDL_QUIT:
        engine.RequestQuit();
        break;
    case SDL_SYSWMEVENT:
        if (X11WindowWatch::IsLostEvent(e) && !engine.QuitRequested()) {
            Log::Warning("The window was destroyed from outside; the game saves and ends as on a close");
            engine.RequestQuit();
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
        Input::FeedPointerDown(toPixel(e.button.x, e.button.y), button(e.button.button));
        break;
    case SDL_MOUSEBUTTONUP:
        Input::FeedPointerUp(toPixel(e.button.x, e.button.y), button(e.button.button));
        break;
    case SDL_MOUSEMOTION:
        Input::FeedPointerMove(toPixel(e.motion.x, e.motion.y));
        break;
    case SDL_MOUSEWHEEL:
        Input::FeedScroll(Vector2(e.wheel.preciseX, e.wheel.preciseY));
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // SDL already turns the first finger into the mouse (the primary pointer); the others
        // are extra touches.
        const int64_t id = static_cast<int64_t>(e.tfinger.fingerId);
        const Vector2 pixel(e.tfinger.x * Screen::Width(), Screen::Height() - 1 - e.tfinger.y * Screen::Height());
        if (e.type == SDL_FINGERDOWN) {
            if (m_Fingers.empty())
                m_PrimaryFinger = id;
            // The smallest free slot, kept for the whole touch so ids never shift under a drag.
            int slot = 0;
            while (std::any_of(m_Fingers.begin(), m_Fingers.end(), [slot](const auto& f) { return f.second == slot; }))
                ++slot;
            m_Fingers.emplace_back(id, slot);
        }
        const auto it = std::find_if(m_Fingers.begin(), m_Fingers.end(), [id](const auto& f) { return f.first == id; });
        if (it == m_Fingers.end())
            break;
        const int slot = it->second;
        if (id != m_PrimaryFinger) {
            if (e.type == SDL_FINGERDOWN) Input::FeedTouchDown(slot, pixel);
            else if (e.type == SDL_FINGERMOTION) Input::FeedTouchMove(slot, pixel);
            else Input::FeedTouchUp(slot, pixel);
        }
        if (e.type == SDL_FINGERUP)
            m_Fingers.erase(it);
        break;
    }
    case SDL_KEYDOWN:
        if (!e.key.repeat)
            if (KeyCode k = MapKey(e.key.keysym.sym); k != KeyCode::None)
                Input::FeedKeyDown(k);
        break;
    case SDL_KEYUP:
        if (KeyCode k = MapKey(e.key.keysym.sym); k != KeyCode::None)
            Input::FeedKeyUp(k);
        break;
    case SDL_TEXTINPUT:
        Input::FeedText(e.text.text);
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        engine.PostApplicationPause(true);
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        engine.PostApplicationPause(false);
        break;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: engine.PostApplicationFocus(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: engine.PostApplicationFocus(false); break;
        case SDL_WINDOWEVENT_MINIMIZED:
            if (!m_Minimised) engine.PostApplicationPause(true);
            m_Minimised = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            if (m_Minimised) engine.PostApplicationPause(false);
            m_Minimised = false;
            SyncScreenSize();
            m_NeedsPresent = true;
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: SyncScreenSize(); m_NeedsPresent = true; break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN: m_NeedsPresent = true; break;
        default: break;
        }
        break;
    default:
        break;
    }
}

void SdlWindow::PollEvents(Engine& engine) {
    SDL_Event e;
    while (SDL_PollEvent(&e))
        HandleEvent(engine, e);
    if (X11WindowWatch::Lost() && !engine.QuitRequested()) {
        Log::Warning("The window is gone; the game saves and ends as on a close");
        engine.RequestQuit();
    }
}

bool SdlWindow::SameAsPresented(const DrawList& list) const {
    const DrawList& shown = *m_Presented;
    if (list.Vertices.size() != shown.Vertices.size() || list.Indices.size() != shown.Indices.size() ||
        list.Commands.size() != shown.Commands.size())
        return false;
    for (size_t i = 0; i < list.Commands.size(); ++i) {
        const DrawCommand& a = list.Commands[i];
        const DrawCommand& b = shown.Commands[i];
        if (a.Texture != b.Texture || a.Blend != b.Blend || a.HasClip != b.HasClip || !(a.Clip == b.Clip) ||
            a.IndexOffset != b.IndexOffset || a.IndexCount != b.IndexCount)
            return false;
    }
    // A texture whose pixels changed (a glyph page that grew) needs drawing although the
    // triangles are the same.
    for (const auto& [id, version] : m_PresentedTextures) {
        const TextureInfo* info = TextureRegistry::Instance().Peek(id);
        if (!info || info->Version != version)
            return false;
    }
    return std::memcmp(list.Vertices.data(), shown.Vertices.data(), list.Vertices.size() * sizeof(DrawVertex)) == 0 &&
           std::memcmp(list.Indices.data(), shown.Indices.data(), list.Indices.size() * sizeof(uint32_t)) == 0;
}

void SdlWindow::Present(const DrawList& list) {
    BeginFrame(m_Options.ClearColor);
    Submit(list);
    // The developer GUI is set up the first time a pass wants drawing, so a player's window
    // never starts it.
    if (ImmediateGui::HasPasses()) {
        if (!m_Gui)
            m_Gui = std::make_unique<ImGuiLayer>(m_Window, m_Renderer);
        m_Gui->Render();
    }
    if (!m_CapturePath.empty()) {
        CaptureFrame(m_Renderer, m_CapturePath);
        m_CapturePath.clear();
    }
    EndFrame();
    m_PresentedTextures.clear();
    for (const DrawCommand& cmd : list.Commands) {
        const bool seen = std::any_of(m_PresentedTextures.begin(), m_PresentedTextures.end(),
                                      [&](const auto& t) { return t.first == cmd.Texture; });
        if (seen)
            continue;
        const TextureInfo* info = TextureRegistry::Instance().Peek(cmd.Texture);
        m_PresentedTextures.emplace_back(cmd.Texture, info ? info->Version : 0);
    }
    m_NeedsPresent = false;
    ++m_PresentedFrames;
}

int SdlWindow::Run(Engine& engine, DrawFunction draw, int maxFrames) {
    if (!IsOpen())
        return 0;
    engine.SetInputHook([this, &engine] { PollEvents(engine); });
    engine.SetDrawHook([this, &draw] {
        m_DrawList->Clear();
        if (draw)
            draw(*m_DrawList);
        // A still screen is not drawn again: the window keeps showing the last frame. A
        // developer window's GUI is drawn every frame.
        if (!m_NeedsPresent && !ImmediateGui::HasPasses() && SameAsPresented(*m_DrawList))
            return;
        Present(*m_DrawList);
        std::swap(m_DrawList, m_Presented);
    });
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    const Uint64 budget = frequency / 60;
    Uint64 last = SDL_GetPerformanceCounter();
    int frames = 0;
    while (!engine.QuitRequested() && (maxFrames < 0 || frames < maxFrames)) {
        Uint64 now = SDL_GetPerformanceCounter();
        // A long stall (a dragged window, a breakpoint) counts as one slow frame, not a jump.
        float dt = std::min(0.1f, static_cast<float>(now - last) / static_cast<float>(frequency));
        last = now;
        engine.Step(frames == 0 ? 1.0f / 60.0f : dt);
        ++frames;
        // Frames are paced at 60 a second: vsync holds a presented frame, this holds the rest
        // (frames that were not drawn again, and displays without vsync).
        Uint64 spent = SDL_GetPerformanceCounter() - now;
        if (spent < budget)
            SDL_Delay(static_cast<Uint32>((budget - spent) * 1000 / frequency));
    }
    // VW_WINDOW_SCREENSHOT: the last frame as the window showed it, developer windows included.
    if (const char* shot = std::getenv("VW_WINDOW_SCREENSHOT"); shot && *shot && frames > 0) {
        m_CapturePath = shot;
        Present(*m_Presented);
    }
    engine.SetInputHook(nullptr);
    engine.SetDrawHook(nullptr);
    return frames;
}

} // namespace eng
