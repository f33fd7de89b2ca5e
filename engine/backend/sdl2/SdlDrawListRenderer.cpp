#include "engine/backend/sdl2/SdlDrawListRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/render/TextureRegistry.h"

namespace eng {

namespace {

DrawVertex Lerp(const DrawVertex& a, const DrawVertex& b, float t) {
    DrawVertex v;
    v.Position = a.Position + (b.Position - a.Position) * t;
    v.UV = a.UV + (b.UV - a.UV) * t;
    uint32_t rgba = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        float ca = static_cast<float>((a.Rgba >> shift) & 0xFF), cb = static_cast<float>((b.Rgba >> shift) & 0xFF);
        rgba |= static_cast<uint32_t>(ca + (cb - ca) * t + 0.5f) << shift;
    }
    v.Rgba = rgba;
    return v;
}

// Keeps the part of `poly` on the inside of one edge: axis 0 is x, 1 is y; keepBelow keeps
// coordinates under `limit`.
void ClipEdge(std::vector<DrawVertex>& poly, std::vector<DrawVertex>& scratch, int axis, float limit, bool keepBelow) {
    scratch.clear();
    auto coord = [axis](const DrawVertex& v) { return axis == 0 ? v.Position.x : v.Position.y; };
    auto inside = [&](const DrawVertex& v) { return keepBelow ? coord(v) <= limit : coord(v) >= limit; };
    for (size_t i = 0; i < poly.size(); ++i) {
        const DrawVertex& a = poly[i];
        const DrawVertex& b = poly[(i + 1) % poly.size()];
        bool ia = inside(a), ib = inside(b);
        if (ia)
            scratch.push_back(a);
        if (ia != ib)
            scratch.push_back(Lerp(a, b, (limit - coord(a)) / (coord(b) - coord(a))));
    }
    poly.swap(scratch);
}

} // namespace

SdlDrawListRenderer::SdlDrawListRenderer(SDL_Renderer* renderer) : m_Renderer(renderer) {
    SDL_RendererInfo info;
    m_ClipOnCpu = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void SdlDrawListRenderer::ClipOnCpu(const DrawList& list, const DrawCommand& cmd) {
    m_ClippedVertices.clear();
    m_ClippedIndices.clear();
    const float x0 = static_cast<float>(cmd.Clip.X), y0 = static_cast<float>(cmd.Clip.Y);
    const float x1 = x0 + cmd.Clip.Width, y1 = y0 + cmd.Clip.Height;
    if (!cmd.HasClip) {
        // Shared corners stay shared: that is how quads are recognised.
        uint32_t lo = UINT32_MAX, hi = 0;
        for (uint32_t i = cmd.IndexOffset; i < cmd.IndexOffset + cmd.IndexCount; ++i) {
            lo = std::min(lo, list.Indices[i]);
            hi = std::max(hi, list.Indices[i]);
        }
        m_ClippedVertices.assign(list.Vertices.begin() + lo, list.Vertices.begin() + hi + 1);
        for (uint32_t i = cmd.IndexOffset; i < cmd.IndexOffset + cmd.IndexCount; ++i)
            m_ClippedIndices.push_back(list.Indices[i] - lo);
        return;
    }
    std::vector<DrawVertex> poly, scratch;
    const uint32_t end = cmd.IndexOffset + cmd.IndexCount;
    for (uint32_t i = cmd.IndexOffset; i + 2 < end && i + 2 < list.Indices.size(); i += 3) {
        poly = {list.Vertices[list.Indices[i]], list.Vertices[list.Indices[i + 1]], list.Vertices[list.Indices[i + 2]]};
        const bool inside = std::all_of(poly.begin(), poly.end(), [&](const DrawVertex& v) {
            return v.Position.x >= x0 && v.Position.x <= x1 && v.Position.y >= y0 && v.Position.y <= y1;
        });
        if (!inside)
            ClipEdge(poly, scratch, 0, x0, false);
        if (!inside && !poly.empty()) ClipEdge(poly, scratch, 0, x1, true);
        if (!inside && !poly.empty()) ClipEdge(poly, scratch, 1, y0, false);
        if (!inside && !poly.empty()) ClipEdge(poly, scratch, 1, y1, true);
        if (poly.size() < 3)
            continue;
        uint32_t base = static_cast<uint32_t>(m_ClippedVertices.size());
        m_ClippedVertices.insert(m_ClippedVertices.end(), poly.begin(), poly.end());
        for (uint32_t k = 1; k + 1 < poly.size(); ++k)
            m_ClippedIndices.insert(m_ClippedIndices.end(), {base, base + k, base + k + 1});
    }
}

void SdlDrawListRenderer::OrderQuadsForSoftware() {
    m_QuadVertices.clear();
    m_QuadIndices.clear();
    const std::vector<DrawVertex>& v = m_ClippedVertices;
    const std::vector<uint32_t>& idx = m_ClippedIndices;
    size_t t = 0;
    while (t + 2 < idx.size()) {
        // Two triangles over four corners of an axis-aligned rect become one quad in the
        // corner order SDL recognises, so it blits a rect instead of rasterising triangles.
        if (t + 5 < idx.size()) {
            uint32_t corners[4];
            int n = 0;
            for (size_t k = t; k < t + 6 && n <= 4; ++k) {
                bool seen = false;
                for (int j = 0; j < n; ++j)
                    seen |= corners[j] == idx[k];
                if (seen)
                    continue;
                if (n == 4) {
                    n = 5; // a fifth corner: not a rect
                    break;
                }
                corners[n++] = idx[k];
            }
            if (n == 4) {
                float minX = v[corners[0]].Position.x, maxX = minX, minY = v[corners[0]].Position.y, maxY = minY;
                for (uint32_t c : corners) {
                    minX = std::min(minX, v[c].Position.x);
                    maxX = std::max(maxX, v[c].Position.x);
                    minY = std::min(minY, v[c].Position.y);
                    maxY = std::max(maxY, v[c].Position.y);
                }
                const DrawVertex* ordered[4] = {};
                bool rect = true;
                for (uint32_t c : corners) {
                    const Vector2 p = v[c].Position;
                    bool left = p.x == minX, top = p.y == minY;
                    if ((p.x != minX && p.x != maxX) || (p.y != minY && p.y != maxY)) {
                        rect = false;
                        break;
                    }
                    int slot = top ? (left ? 0 : 1) : (left ? 3 : 2);
                    if (ordered[slot]) {
                        rect = false;
                        break;
                    }
                    ordered[slot] = &v[c];
                }
                const bool aligned = rect && minX < maxX && minY < maxY;
                rect = aligned && ordered[0]->UV.x == ordered[3]->UV.x && ordered[1]->UV.x == ordered[2]->UV.x &&
                       ordered[0]->UV.y == ordered[1]->UV.y && ordered[3]->UV.y == ordered[2]->UV.y;
                if (rect || aligned) {
                    uint32_t base = static_cast<uint32_t>(m_QuadVertices.size());
                    for (const DrawVertex* o : ordered)
                        m_QuadVertices.push_back(*o);
                    if (rect) {
                        m_QuadIndices.insert(m_QuadIndices.end(), {base, base + 1, base + 2, base + 2, base + 3, base});
                    } else {
                        // SDL would take a turned texture on a rect for a flipped one; four triangles
                        // around the centre are never mistaken for a rect.
                        DrawVertex centre = Lerp(Lerp(*ordered[0], *ordered[1], 0.5f), Lerp(*ordered[3], *ordered[2], 0.5f), 0.5f);
                        m_QuadVertices.push_back(centre);
                        for (uint32_t k = 0; k < 4; ++k)
                            m_QuadIndices.insert(m_QuadIndices.end(), {base + k, base + (k + 1) % 4, base + 4});
                    }
                    t += 6;
                    continue;
                }
            }
        }
        uint32_t base = static_cast<uint32_t>(m_QuadVertices.size());
        for (size_t k = t; k < t + 3; ++k)
            m_QuadVertices.push_back(v[idx[k]]);
        m_QuadIndices.insert(m_QuadIndices.end(), {base, base + 1, base + 2});
        t += 3;
    }
}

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
        // ARGB8888 is the format SDL's software blitters are fastest with (and every GPU has it).
        up.Texture = SDL_CreateTexture(m_Renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, info->Width,
                                       info->Height);
        if (!up.Texture) {
            Log::Error(std::string("Cannot create a texture: ") + SDL_GetError());
            m_Textures.erase(id);
            return nullptr;
        }
        SDL_SetTextureScaleMode(up.Texture, m_ClipOnCpu ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        up.Width = info->Width;
        up.Height = info->Height;
    }
    m_Upload.resize(info->Pixels.size());
    SDL_ConvertPixels(info->Width, info->Height, SDL_PIXELFORMAT_RGBA32, info->Pixels.data(), info->Width * 4,
                      SDL_PIXELFORMAT_ARGB8888, m_Upload.data(), info->Width * 4);
    SDL_UpdateTexture(up.Texture, nullptr, m_Upload.data(), info->Width * 4);
    up.Version = info->Version;
    return up.Texture;
}

void SdlDrawListRenderer::Draw(const DrawList& list) {
    if (list.Vertices.empty())
        return;
    const int stride = static_cast<int>(sizeof(DrawVertex));
    auto render = [&](SDL_Texture* texture, const DrawVertex* vertices, int vertexCount, const uint32_t* indices,
                      int count) {
        const auto* base = reinterpret_cast<const uint8_t*>(vertices);
        const auto* xy = reinterpret_cast<const float*>(base + offsetof(DrawVertex, Position));
        const auto* uv = reinterpret_cast<const float*>(base + offsetof(DrawVertex, UV));
        // Rgba is r, g, b, a in memory, the layout of SDL_Color.
        const auto* color = reinterpret_cast<const SDL_Color*>(base + offsetof(DrawVertex, Rgba));
        SDL_RenderGeometryRaw(m_Renderer, texture, xy, stride, color, stride, uv, stride,
                              vertexCount, indices, count, 4);
    };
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
        if (cmd.HasClip && (cmd.Clip.Width <= 0 || cmd.Clip.Height <= 0))
            continue;
        if (m_ClipOnCpu) {
            SDL_RenderSetClipRect(m_Renderer, nullptr);
            ClipOnCpu(list, cmd);
            OrderQuadsForSoftware();
            if (!m_QuadIndices.empty())
                render(texture, m_QuadVertices.data(), static_cast<int>(m_QuadVertices.size()), m_QuadIndices.data(),
                       static_cast<int>(m_QuadIndices.size()));
            continue;
        }
        if (cmd.HasClip) {
            SDL_Rect r{cmd.Clip.X, cmd.Clip.Y, cmd.Clip.Width, cmd.Clip.Height};
            SDL_RenderSetClipRect(m_Renderer, &r);
        } else {
            SDL_RenderSetClipRect(m_Renderer, nullptr);
        }
        // SDL walks every vertex it is given for each call, so hand it only this command's range.
        uint32_t lo = UINT32_MAX, hi = 0;
        for (uint32_t i = cmd.IndexOffset; i < cmd.IndexOffset + cmd.IndexCount; ++i) {
            lo = std::min(lo, list.Indices[i]);
            hi = std::max(hi, list.Indices[i]);
        }
        m_ClippedIndices.clear();
        for (uint32_t i = cmd.IndexOffset; i < cmd.IndexOffset + cmd.IndexCount; ++i)
            m_ClippedIndices.push_back(list.Indices[i] - lo);
        render(texture, list.Vertices.data() + lo, static_cast<int>(hi - lo + 1), m_ClippedIndices.data(),
               static_cast<int>(m_ClippedIndices.size()));
    }
    SDL_RenderSetClipRect(m_Renderer, nullptr);
}

} // namespace eng
