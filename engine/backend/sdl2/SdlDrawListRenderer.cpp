#include "engine/backend/sdl2/SdlDrawListRenderer.h"

#include <SDL.h>

#include <cstddef>

#include "engine/core/Log.h"
#include "engine/render/TextureRegistry.h"

namespace eng {

SdlDrawListRenderer::~SdlDrawListRenderer() {
    for (auto& [id, t] : m_Textures)
        SDL_DestroyTexture(t.Texture);
}

void SdlDrawListRenderer::Clear(Color c) {
    SDL_RenderSetClipRect(m_Renderer, nullptr);
    SDL_SetRenderDrawColor(m_Renderer, c.R8(), c.G8(), c.B8(), c.A8());
    SDL_RenderClear(m_Renderer);
}

SDL_Texture* SdlDrawListRenderer::TextureFor(TextureId id) {
    const TextureInfo* info = TextureRegistry::Instance().Find(id);
    if (!info) {
        // A texture removed while geometry still names it draws as plain colour.
        info = TextureRegistry::Instance().Find(WhiteTexture);
        id = WhiteTexture;
    }
    Uploaded& up = m_Textures[id];
    if (up.Texture && up.Version == info->Version && up.Width == info->Width && up.Height == info->Height)
        return up.Texture;
    if (up.Texture && (up.Width != info->Width || up.Height != info->Height)) {
        SDL_DestroyTexture(up.Texture);
        up.Texture = nullptr;
    }
    if (!up.Texture) {
        up.Texture = SDL_CreateTexture(m_Renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, info->Width,
                                       info->Height);
        if (!up.Texture) {
            Log::Error(std::string("Cannot create a texture: ") + SDL_GetError());
            m_Textures.erase(id);
            return nullptr;
        }
        SDL_SetTextureScaleMode(up.Texture, SDL_ScaleModeLinear);
        up.Width = info->Width;
        up.Height = info->Height;
    }
    SDL_UpdateTexture(up.Texture, nullptr, info->Pixels.data(), info->Width * 4);
    up.Version = info->Version;
    return up.Texture;
}

void SdlDrawListRenderer::Draw(const DrawList& list) {
    if (list.Vertices.empty())
        return;
    const auto* base = reinterpret_cast<const uint8_t*>(list.Vertices.data());
    const int stride = static_cast<int>(sizeof(DrawVertex));
    const auto* xy = reinterpret_cast<const float*>(base + offsetof(DrawVertex, Position));
    const auto* uv = reinterpret_cast<const float*>(base + offsetof(DrawVertex, UV));
    // Rgba is r, g, b, a in memory, the layout of SDL_Color.
    const auto* color = reinterpret_cast<const SDL_Color*>(base + offsetof(DrawVertex, Rgba));
    static const SDL_BlendMode premultiplied =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    for (const DrawCommand& cmd : list.Commands) {
        if (cmd.IndexCount == 0)
            continue;
        SDL_Texture* texture = TextureFor(cmd.Texture);
        if (!texture)
            continue;
        SDL_BlendMode mode = cmd.Blend == BlendMode::Additive ? SDL_BLENDMODE_ADD
                             : cmd.Blend == BlendMode::Premultiplied ? premultiplied
                                                                     : SDL_BLENDMODE_BLEND;
        // The software renderer knows no custom modes; straight alpha is the nearest it has.
        if (SDL_SetTextureBlendMode(texture, mode) != 0)
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        if (cmd.HasClip) {
            SDL_Rect r{cmd.Clip.X, cmd.Clip.Y, cmd.Clip.Width, cmd.Clip.Height};
            if (r.w <= 0 || r.h <= 0)
                continue;
            SDL_RenderSetClipRect(m_Renderer, &r);
        } else {
            SDL_RenderSetClipRect(m_Renderer, nullptr);
        }
        SDL_RenderGeometryRaw(m_Renderer, texture, xy, stride, color, stride, uv, stride,
                              static_cast<int>(list.Vertices.size()), list.Indices.data() + cmd.IndexOffset,
                              static_cast<int>(cmd.IndexCount), 4);
    }
    SDL_RenderSetClipRect(m_Renderer, nullptr);
}

} // namespace eng
