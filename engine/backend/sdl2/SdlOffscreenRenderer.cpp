/*
 * Keeps the frame in one memory surface with two writers: SDL's software renderer and the drawer's
 * own blend loops. A frame goes through BeginFrame, Submit and EndFrame, and the reading methods
 * then copy straight from the surface. Read only after EndFrame, since SDL may still hold queued
 * drawing until then. When setup fails there is no drawer, and the drawing calls do nothing.
 */
#include "engine/backend/sdl2/SdlOffscreenRenderer.h"

#include <SDL.h>

#include <cstdint>
#include <cstring>

#include "engine/backend/sdl2/SdlDrawListRenderer.h"
#include "engine/backend/sdl2/SdlImageIO.h"
#include "engine/core/Log.h"

namespace eng {

SdlOffscreenRenderer::SdlOffscreenRenderer(int width, int height) : m_Width(width), m_Height(height) {
    // ARGB8888: the software blitters' fast paths are written for it.
    m_Surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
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
    m_Drawer->SetTargetSurface(m_Surface);
}

void SdlOffscreenRenderer::SetDirectBlits(bool enabled) {
    if (m_Drawer)
        m_Drawer->SetTargetSurface(enabled ? m_Surface : nullptr);
}

// Order matters: the drawer goes before the renderer it uses, and the surface last, because the
// software renderer draws into it but doesn't own it.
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
    // Reorders each pixel to RGBA bytes and drops any row padding: the source steps by the
    // surface's pitch, the result by Width * 4.
    SDL_ConvertPixels(m_Width, m_Height, SDL_PIXELFORMAT_ARGB8888, m_Surface->pixels, m_Surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, image.Pixels.data(), m_Width * 4);
    SDL_UnlockSurface(m_Surface);
    return image;
}

// Coordinates count from the top left; a point outside the frame gives Color::Clear().
Color SdlOffscreenRenderer::PixelAt(int x, int y) const {
    if (!m_Surface || x < 0 || y < 0 || x >= m_Width || y >= m_Height)
        return Color::Clear();
    SDL_LockSurface(m_Surface);
    uint32_t argb = *reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(m_Surface->pixels) +
                                                        static_cast<size_t>(y) * m_Surface->pitch + x * 4);
    // For example, 0xFF102030 gives red 16, green 32, blue 48 and alpha 255.
    Color c = Color::FromBytes((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF, argb >> 24);
    SDL_UnlockSurface(m_Surface);
    return c;
}

bool SdlOffscreenRenderer::SavePng(const std::string& path) const {
    if (!m_Surface)
        return false;
    return SdlImageIO::SavePng(path, ReadPixels());
}

} // namespace eng
