/*
 * Records the X id of the game's window and learns of its loss in two ways: a DestroyNotify passed
 * to IsLostEvent, or a failed request reported to the error handler. Both set the one flag that
 * Lost reads. Watch must run first, as it stores the window, installs the handler and turns on the
 * system events IsLostEvent needs.
 */
#include "engine/backend/sdl2/X11WindowWatch.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <atomic>
#include <cstring>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#endif

#include "engine/core/Log.h"

namespace eng::X11WindowWatch {

#if defined(SDL_VIDEO_DRIVER_X11)

namespace {

std::atomic<unsigned long> s_Window{0};
Display* s_Display = nullptr;
std::atomic<bool> s_Lost{false};
XErrorHandler s_Previous = nullptr;

// A failed request on the watched window (it is gone) marks it lost and is not fatal; every
// other error goes to the handler that was there before.
int OnError(Display* display, XErrorEvent* error) {
    const unsigned long window = s_Window.load();
    if (window != 0 && error->resourceid == window &&
        (error->error_code == BadWindow || error->error_code == BadDrawable || error->error_code == BadMatch)) {
        s_Lost.store(true);
        return 0;
    }
    if (s_Lost.load() && (error->error_code == BadWindow || error->error_code == BadDrawable))
        return 0; // the last requests of a window already lost (its own teardown)
    return s_Previous ? s_Previous(display, error) : 0;
}

} // namespace

void Watch(SDL_Window* window) {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!window || !driver || std::strcmp(driver, "x11") != 0)
        return;
    SDL_SysWMinfo info;
    // SDL fills the structure according to the version the caller was compiled with, so it must be
    // set beforehand.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return;
    s_Window.store(static_cast<unsigned long>(info.info.x11.window));
    s_Display = info.info.x11.display;
    s_Lost.store(false);
    static bool installed = false;
    // Installed once: a second call would return OnError itself as the previous handler, and other
    // errors would then recurse without end.
    if (!installed) {
        installed = true;
        s_Previous = XSetErrorHandler(OnError);
    }
    // SDL leaves these events off by default.
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

bool IsLostEvent(const SDL_Event& e) {
    if (e.type != SDL_SYSWMEVENT || !e.syswm.msg || e.syswm.msg->subsystem != SDL_SYSWM_X11)
        return false;
    const XEvent& x = e.syswm.msg->msg.x11.event;
    if (x.type != DestroyNotify || x.xdestroywindow.window != s_Window.load())
        return false;
    s_Lost.store(true);
    return true;
}

bool Lost() { return s_Lost.load(); }

void Settle() {
    // False keeps the events already queued.
    if (s_Display && s_Window.load() != 0)
        XSync(s_Display, False);
}

#else

void Watch(SDL_Window*) {}
bool IsLostEvent(const SDL_Event&) { return false; }
bool Lost() { return false; }
void Settle() {}

#endif

} // namespace eng::X11WindowWatch
