#pragma once
// The same drawing as the window on SDL's software renderer into a memory surface: for
// screenshots and pixel tests, with no display. Owned by its user.
#include <memory>
#include <string>

#include "engine/render/IRenderer.h"
#include "engine/render/TextureRegistry.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace eng {

class SdlDrawListRenderer;

class SdlOffscreenRenderer : public IRenderer {
public:
    SdlOffscreenRenderer(int width, int height);
    ~SdlOffscreenRenderer() override;

    bool IsValid() const { return m_Renderer != nullptr; }
    // On by default: axis-aligned textured quads and triangles of one colour are blended by our
    // own loops. Off leaves every triangle to SDL (to compare the two).
    void SetDirectBlits(bool enabled);
    void BeginFrame(Color clearColor) override;
    void Submit(const DrawList& drawList) override;
    void EndFrame() override;
    int Width() const override { return m_Width; }
    int Height() const override { return m_Height; }

    // The last frame's pixels (straight RGBA, rows top to bottom).
    ImageData ReadPixels() const;
    Color PixelAt(int x, int y) const;
    [[nodiscard]] bool SavePng(const std::string& path) const;

private:
    int m_Width, m_Height;
    SDL_Surface* m_Surface = nullptr;
    SDL_Renderer* m_Renderer = nullptr;
    std::unique_ptr<SdlDrawListRenderer> m_Drawer;
};

} // namespace eng
