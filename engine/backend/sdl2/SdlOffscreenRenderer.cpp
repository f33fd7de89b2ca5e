#include "engine/backend/sdl2/SdlOffscreenRenderer.h"

#include <SDL.h>

#include <cstring>

#include "engine/backend/sdl2/SdlDrawListRenderer.h"
#include "engine/backend/sdl2/SdlImageIO.h"
#include "engine/core/Log.h"

namespace eng {

SdlOffscreenRenderer::SdlOffscreenRenderer(int width, int height) : m_Width(width), m_Height(height) {
    m_Surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!m_Surface) {
        Log::Error(std::string("Cannot make the offscreen surface: ") + SDL_GetError());
        return;
    }
    m_Renderer = SDL_CreateSoftwareRenderer(m_Surface);
    if (!m_Renderer) {
        Log::Error(std::string("Cannot make the software renderer: ") + SDL_GetError());
        return;
    }
    m_Drawer = std::make_unique<SdlDrawListRenderer>(m_Renderer);
}

SdlOffscreenRenderer::~SdlOffscreenRenderer() {
    m_Drawer.reset();
    if (m_Renderer)
        SDL_DestroyRenderer(m_Renderer);
    if (m_Surface)
        SDL_FreeSurface(m_Surface);
}

void SdlOffscreenRenderer::BeginFrame(Color clearColor) {
    if (m_Drawer)
        m_Drawer->Clear(clearColor);
}

void SdlOffscreenRenderer::Submit(const DrawList& drawList) {
    if (m_Drawer)
        m_Drawer->Draw(drawList);
}

void SdlOffscreenRenderer::EndFrame() {
    if (m_Renderer)
        SDL_RenderPresent(m_Renderer);
}

ImageData SdlOffscreenRenderer::ReadPixels() const {
    ImageData image;
    if (!m_Surface)
        return image;
    image.Width = m_Width;
    image.Height = m_Height;
    image.Pixels.resize(static_cast<size_t>(m_Width) * m_Height * 4);
    SDL_LockSurface(m_Surface);
    for (int y = 0; y < m_Height; ++y)
        std::memcpy(&image.Pixels[static_cast<size_t>(y) * m_Width * 4],
                    static_cast<const uint8_t*>(m_Surface->pixels) + static_cast<size_t>(y) * m_Surface->pitch,
                    static_cast<size_t>(m_Width) * 4);
    SDL_UnlockSurface(m_Surface);
    return image;
}

Color SdlOffscreenRenderer::PixelAt(int x, int y) const {
    if (!m_Surface || x < 0 || y < 0 || x >= m_Width || y >= m_Height)
        return Color::Clear();
    SDL_LockSurface(m_Surface);
    const uint8_t* p = static_cast<const uint8_t*>(m_Surface->pixels) + static_cast<size_t>(y) * m_Surface->pitch + x * 4;
    Color c = Color::FromBytes(p[0], p[1], p[2], p[3]);
    SDL_UnlockSurface(m_Surface);
    return c;
}

bool SdlOffscreenRenderer::SavePng(const std::string& path) const {
    if (!m_Surface)
        return false;
    return SdlImageIO::SavePng(path, ReadPixels());
}

} // namespace eng
