#include "engine/backend/sdl2/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

#include "engine/Engine.h"
#include "engine/backend/sdl2/SdlDrawListRenderer.h"
#include "engine/backend/sdl2/SdlImageIO.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"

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

} // namespace

SdlWindow::SdlWindow() : m_DrawList(std::make_unique<DrawList>()) {}

SdlWindow::~SdlWindow() {
    m_Drawer.reset();
    if (m_Renderer)
        SDL_DestroyRenderer(m_Renderer);
    if (m_Window) {
        SDL_DestroyWindow(m_Window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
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
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | (options.Resizable ? SDL_WINDOW_RESIZABLE : 0);
    m_Window = SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Screen::Width(),
                                Screen::Height(), flags);
    if (!m_Window) {
        Log::Error(std::string("Cannot open the window: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    m_Renderer = SDL_CreateRenderer(m_Window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!m_Renderer)
        m_Renderer = SDL_CreateRenderer(m_Window, -1, SDL_RENDERER_SOFTWARE);
    if (!m_Renderer) {
        Log::Error(std::string("Cannot make the window's renderer: ") + SDL_GetError());
        SDL_DestroyWindow(m_Window);
        m_Window = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    m_Drawer = std::make_unique<SdlDrawListRenderer>(m_Renderer);
    SdlImageIO::Install();
    SDL_StartTextInput();
    SyncScreenSize();
    return true;
}

void SdlWindow::SyncScreenSize() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m_Renderer, &w, &h);
    Screen::SetResolution(w, h);
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(m_Window), &mode) == 0)
        Screen::SetDisplaySize(mode.w, mode.h);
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

const DrawList& SdlWindow::LastDrawList() const { return *m_DrawList; }

void SdlWindow::HandleEvent(Engine& engine, const SDL_Event& e) {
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
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: SyncScreenSize(); break;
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
}

int SdlWindow::Run(Engine& engine, DrawFunction draw, int maxFrames) {
    if (!IsOpen())
        return 0;
    engine.SetInputHook([this, &engine] { PollEvents(engine); });
    engine.SetDrawHook([this, &draw] {
        m_DrawList->Clear();
        if (draw)
            draw(*m_DrawList);
        BeginFrame(m_Options.ClearColor);
        Submit(*m_DrawList);
        EndFrame();
    });
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter();
    int frames = 0;
    while (!engine.QuitRequested() && (maxFrames < 0 || frames < maxFrames)) {
        Uint64 now = SDL_GetPerformanceCounter();
        // A long stall (a dragged window, a breakpoint) counts as one slow frame, not a jump.
        float dt = std::min(0.1f, static_cast<float>(now - last) / static_cast<float>(frequency));
        last = now;
        engine.Step(frames == 0 ? 1.0f / 60.0f : dt);
        ++frames;
        // Without vsync the loop would spin; hold it near 60 frames a second.
        Uint64 spent = SDL_GetPerformanceCounter() - now;
        Uint64 budget = frequency / 60;
        if (spent < budget)
            SDL_Delay(static_cast<Uint32>((budget - spent) * 1000 / frequency));
    }
    engine.SetInputHook(nullptr);
    engine.SetDrawHook(nullptr);
    return frames;
}

} // namespace eng
