#include "engine/backend/sdl2/SdlUrlOpener.h"

#include <SDL.h>

#include <string>

#include "engine/core/Log.h"

namespace eng {

bool SdlUrlOpener::Open(std::string_view url) {
    // An address with a NUL in it would be cut short by the C call: refuse it rather than open
    // something the game did not ask for.
    if (url.empty() || url.find('\0') != std::string_view::npos) {
        Log::Error("Refusing to open an empty or malformed address");
        return false;
    }
    const std::string address(url);
    if (SDL_OpenURL(address.c_str()) != 0) {
        Log::Error("Cannot open " + address + ": " + SDL_GetError());
        return false;
    }
    return true;
}

} // namespace eng
