#pragma once
// Another X client may destroy the game's window (not a close request: the window is simply
// gone). Without this, the next request that names it fails and the X library's default error
// handler ends the process at once, saving nothing. The watch turns a lost window into a close:
// the window's DestroyNotify (or a request that fails on the window) is seen, and the frame
// driver quits the normal way (focus loss, pause and saves first). Only on the x11 video driver;
// elsewhere it does nothing. Main thread.
union SDL_Event;
struct SDL_Window;

namespace eng::X11WindowWatch {

// Starts watching `window` (once; a later call watches the new window).
void Watch(SDL_Window* window);
// Whether `e` reports the watched window destroyed.
bool IsLostEvent(const SDL_Event& e);
// A request on the watched window failed because the window is gone.
bool Lost();
// Waits for the display to answer every request sent so far, so that the failures of a lost
// window's own teardown reach the watch's handler; SDL puts the X library's fatal default back
// when its video stops. Call after destroying the window, before stopping SDL's video.
void Settle();

} // namespace eng::X11WindowWatch
