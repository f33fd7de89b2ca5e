/*
 * Moves pictures between PNG files and ImageData, whose pixels are packed RGBA bytes, four to a
 * pixel, with no gap between rows. Both directions pass through temporary SDL surfaces released
 * before returning, and a failure is logged and reported as false. Install hands the loader to
 * TextureRegistry as a plain function, so no object has to stay alive.
 */
#include "engine/backend/sdl2/SdlImageIO.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/core/Log.h"
#include "engine/resources/SpriteLoaders.h"

namespace eng {

bool SdlImageIO::LoadPng(const std::string& path, ImageData& out) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        Log::Error("Cannot read PNG " + path + ": " + IMG_GetError());
        return false;
    }
    // ABGR8888 is r, g, b, a in memory on a little-endian machine: our pixel order.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        Log::Error("Cannot convert PNG " + path + ": " + SDL_GetError());
        return false;
    }
    // Nothing is written to `out` before this point, so a failed load leaves it as it was.
    out.Width = rgba->w;
    out.Height = rgba->h;
    out.Pixels.resize(static_cast<size_t>(out.Width) * out.Height * 4);
    SDL_LockSurface(rgba);
    // Rows are copied one by one because the surface's pitch may be larger than Width * 4.
    for (int y = 0; y < out.Height; ++y)
        std::memcpy(&out.Pixels[static_cast<size_t>(y) * out.Width * 4],
                    static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                    static_cast<size_t>(out.Width) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return true;
}

bool SdlImageIO::SavePng(const std::string& path, const ImageData& image) {
    // The surface borrows the image's pixels without copying them, so `image` must outlive it and
    // hold Width * Height * 4 bytes.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.Pixels.data()), image.Width,
                                                              image.Height, 32, image.Width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error("Cannot make a surface for " + path + ": " + SDL_GetError());
        return false;
    }
    int rc = IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
    if (rc != 0) {
        Log::Error("Cannot write PNG " + path + ": " + IMG_GetError());
        return false;
    }
    return true;
}

void SdlImageIO::Install() {
    TextureRegistry::SetImageLoader(&SdlImageIO::LoadPng);
    SpriteLoaders::Register();
}

} // namespace eng
