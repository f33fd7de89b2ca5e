#include "engine/backend/sdl2/SdlDrawListRenderer.h"
// Sections: the blend loops (plain and four pixels at a time) and the rows of a quad; clipping
// on the CPU; quads and triangles sorted into ours and SDL's; our quads (DrawBlit) and
// triangles (DrawTriangle); uploads (TextureFor); the draw walk (Draw).

#include <SDL.h>

#include <algorithm>
#include <cstddef>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/core/Log.h"
#include "engine/render/TextureRegistry.h"

namespace eng {

namespace {

// a * b / 255 rounded, for bytes.
inline uint32_t MulByte(uint32_t a, uint32_t b) {
    const uint32_t t = a * b + 128;
    return (t + (t >> 8)) >> 8;
}

// The same for two bytes at once, in bits 0-7 and 16-23 of `pair`.
inline uint32_t MulPacked(uint32_t pair, uint32_t b) {
    const uint32_t t = pair * b + 0x00800080u;
    return ((t + ((t >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
}

// The tint's colour decides the loop: white keeps the texel's colour (sprites, panels), black
// drops it (most texts); any other colour is multiplied in channel by channel.
enum class Tint { White, Black, Colour };

#if defined(__SSE2__)
// MulByte in each 16-bit lane (every product fits: 255 * 255 + 128 < 2^16).
inline __m128i MulBytes(__m128i a, __m128i b) {
    const __m128i t = _mm_add_epi16(_mm_mullo_epi16(a, b), _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}

// The blend of BlendSpan below, four pixels at a time with the very same sums; returns how many
// pixels it did (a multiple of four), the rest are left to the plain loop.
template <Tint tint, bool additive>
int BlendSpanWide(uint32_t rgba, const uint32_t* __restrict texels, uint32_t* __restrict dst, int n) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i modA = _mm_set1_epi16(static_cast<short>(rgba >> 24));
    // Lanes in memory order of an ARGB8888 pixel: blue, green, red, alpha.
    const __m128i mod = _mm_setr_epi16(static_cast<short>((rgba >> 16) & 0xFF), static_cast<short>((rgba >> 8) & 0xFF),
                                       static_cast<short>(rgba & 0xFF), 255, static_cast<short>((rgba >> 16) & 0xFF),
                                       static_cast<short>((rgba >> 8) & 0xFF), static_cast<short>(rgba & 0xFF), 255);
    const __m128i alphaLanes = _mm_setr_epi16(0, 0, 0, -1, 0, 0, 0, -1);
    const __m128i full = _mm_set1_epi16(255);
    auto half = [&](__m128i t16, __m128i d16) {
        // The texel's alpha times the tint's, in every lane of its pixel.
        const __m128i sa = MulBytes(_mm_shufflehi_epi16(_mm_shufflelo_epi16(t16, 0xFF), 0xFF), modA);
        __m128i src = zero;
        if constexpr (tint == Tint::White)
            src = MulBytes(t16, sa);
        else if constexpr (tint == Tint::Colour)
            src = MulBytes(MulBytes(t16, mod), sa);
        if constexpr (additive)
            return _mm_andnot_si128(alphaLanes, src);
        src = _mm_or_si128(_mm_andnot_si128(alphaLanes, src), _mm_and_si128(alphaLanes, sa));
        return _mm_add_epi16(src, MulBytes(d16, _mm_sub_epi16(full, sa)));
    };
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        const __m128i t = _mm_loadu_si128(reinterpret_cast<const __m128i*>(texels + i));
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        const __m128i lo = half(_mm_unpacklo_epi8(t, zero), _mm_unpacklo_epi8(d, zero));
        const __m128i hi = half(_mm_unpackhi_epi8(t, zero), _mm_unpackhi_epi8(d, zero));
        __m128i out = _mm_packus_epi16(lo, hi);
        if constexpr (additive)
            out = _mm_adds_epu8(d, out);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), out);
    }
    return i;
}
#endif

// Blends n texels (already fetched, one per pixel) into dst: straight alpha or additive, the
// blit's colour as a tint.
template <Tint tint, bool additive>
void BlendSpan(uint32_t rgba, const uint32_t* __restrict texels, uint32_t* __restrict dst, int n) {
#if defined(__SSE2__)
    const int done = BlendSpanWide<tint, additive>(rgba, texels, dst, n);
    texels += done;
    dst += done;
    n -= done;
#endif
    const uint32_t modR = rgba & 0xFF, modG = (rgba >> 8) & 0xFF, modB = (rgba >> 16) & 0xFF, modA = rgba >> 24;
    if constexpr (!additive && tint != Tint::Colour) {
        // The common case without a branch per pixel, so the compiler can run it several
        // pixels at a time: a clear texel leaves the pixel as it was (times 255/255), an
        // opaque one replaces it.
        for (int i = 0; i < n; ++i) {
            const uint32_t texel = texels[i];
            const uint32_t sa = MulByte(texel >> 24, modA);
            const uint32_t srcRB = tint == Tint::White ? MulPacked(texel & 0x00FF00FFu, sa) : 0;
            const uint32_t srcG = tint == Tint::White ? MulByte((texel >> 8) & 0xFF, sa) : 0;
            const uint32_t d = dst[i], ia = 255 - sa;
            const uint32_t rb = srcRB + MulPacked(d & 0x00FF00FFu, ia);
            const uint32_t ag = (sa << 16 | srcG) + MulPacked((d >> 8) & 0x00FF00FFu, ia);
            dst[i] = rb | ag << 8;
        }
        return;
    }
    for (int i = 0; i < n; ++i) {
        const uint32_t texel = texels[i];
        const uint32_t sa = MulByte(texel >> 24, modA);
        if (sa == 0)
            continue;
        // The source colour with its alpha multiplied in: red and blue in one word, green
        // (and alpha, for the blend) in another.
        uint32_t srcRB = 0, srcG = 0;
        if constexpr (tint == Tint::White) {
            srcRB = MulPacked(texel & 0x00FF00FFu, sa);
            srcG = MulByte((texel >> 8) & 0xFF, sa);
        } else if constexpr (tint == Tint::Colour) {
            srcRB = MulByte(MulByte((texel >> 16) & 0xFF, modR), sa) << 16 | MulByte(MulByte(texel & 0xFF, modB), sa);
            srcG = MulByte(MulByte((texel >> 8) & 0xFF, modG), sa);
        }
        const uint32_t d = dst[i];
        if constexpr (additive) {
            const uint32_t r = std::min(255u, ((d >> 16) & 0xFF) + (srcRB >> 16));
            const uint32_t g = std::min(255u, ((d >> 8) & 0xFF) + srcG);
            const uint32_t b = std::min(255u, (d & 0xFF) + (srcRB & 0xFF));
            dst[i] = (d & 0xFF000000u) | r << 16 | g << 8 | b;
        } else {
            // Source times its alpha plus what is there times the rest, alpha too. Each lane
            // stays within a byte: the two parts add up to at most 255.
            const uint32_t ia = 255 - sa;
            const uint32_t rb = srcRB + MulPacked(d & 0x00FF00FFu, ia);
            const uint32_t ag = (sa << 16 | srcG) + MulPacked((d >> 8) & 0x00FF00FFu, ia);
            dst[i] = rb | ag << 8;
        }
    }
}

using SpanBlender = void (*)(uint32_t rgba, const uint32_t* texels, uint32_t* dst, int n);

// The blend loop for a colour and a blend mode: one per kind, so the per-pixel work has no
// branches but on the texel's alpha.
template <bool additive>
SpanBlender BlenderFor(uint32_t rgba) {
    if ((rgba & 0xFFFFFF) == 0xFFFFFF)
        return &BlendSpan<Tint::White, additive>;
    if ((rgba & 0xFFFFFF) == 0)
        return &BlendSpan<Tint::Black, additive>;
    return &BlendSpan<Tint::Colour, additive>;
}
SpanBlender BlenderFor(uint32_t rgba, BlendMode blend) {
    return blend == BlendMode::Additive ? BlenderFor<true>(rgba) : BlenderFor<false>(rgba);
}

// What a run of texels (alpha in the top byte) holds.
SdlDrawListRenderer::Coverage CoverageOf(const uint32_t* texels, int n) {
    uint32_t all = 0xFFFFFFFFu, any = 0;
    for (int i = 0; i < n; ++i) {
        all &= texels[i];
        any |= texels[i];
    }
    if ((any >> 24) == 0)
        return SdlDrawListRenderer::Coverage::Clear;
    return (all >> 24) == 0xFF ? SdlDrawListRenderer::Coverage::Opaque : SdlDrawListRenderer::Coverage::Mixed;
}

// Blends the rows y0..y1 of a quad into `target`: nearest texel at each pixel centre (columns
// and rows given). Along a row the texels come in runs (see Coverage): a clear run leaves the
// pixels as they are, an opaque one under a plain white or black tint replaces them, and only
// the rest is blended. A row that is all replaced and shows the same texels as the row above
// is a copy of it (a magnified background).
template <Tint tint, bool additive>
void BlendRows(const SdlDrawListRenderer::Blit& blit, const SdlDrawListRenderer::Uploaded& texture, SDL_Surface* target,
               const int* columns, const int* rows, const std::vector<int>& runs, uint32_t* scratch, int x0, int x1,
               int y0, int y1) {
    const int tw = texture.Width, n = x1 - x0;
    const bool replaces = !additive && tint != Tint::Colour && (blit.Rgba >> 24) == 0xFF;
    // Whether the columns step one texel per pixel, left to right: then a run is one copy.
    const bool oneToOne = columns[n - 1] - columns[0] == n - 1;
    const size_t runCount = runs.size() - 1;
    auto* pixels = static_cast<uint8_t*>(target->pixels);
    const uint32_t* above = nullptr;  // the row above when it was all replaced, else null
    int aboveRow = -1;
    for (int y = y0; y < y1; ++y) {
        const int row = rows[y - y0];
        auto* dst = reinterpret_cast<uint32_t*>(pixels + static_cast<size_t>(y) * target->pitch) + x0;
        if (above && row == aboveRow) {
            std::memcpy(dst, above, static_cast<size_t>(n) * 4);
            above = dst;
            continue;
        }
        const uint32_t* src = texture.Argb.data() + static_cast<size_t>(row) * tw;
        const SdlDrawListRenderer::Coverage* coverage = texture.Runs.data() + static_cast<size_t>(row) * texture.CoverageRuns;
        bool allReplaced = true;
        // What a run asks for: an opaque run is blended like any other unless it replaces.
        auto kindOf = [&](size_t r) {
            const SdlDrawListRenderer::Coverage k = coverage[columns[runs[r]] >> SdlDrawListRenderer::CoverageShift];
            return k == SdlDrawListRenderer::Coverage::Opaque && !replaces ? SdlDrawListRenderer::Coverage::Mixed : k;
        };
        for (size_t r = 0; r < runCount;) {
            // Neighbouring runs that ask for the same go together.
            const SdlDrawListRenderer::Coverage kind = kindOf(r);
            size_t e = r + 1;
            while (e < runCount && kindOf(e) == kind)
                ++e;
            const int begin = runs[r], count = runs[e] - begin;
            r = e;
            if (kind == SdlDrawListRenderer::Coverage::Clear) {
                allReplaced = false;
                continue;
            }
            uint32_t* out = dst + begin;
            if (kind == SdlDrawListRenderer::Coverage::Opaque && replaces) {
                if constexpr (tint == Tint::Black) {
                    std::fill(out, out + count, 0xFF000000u);
                } else if (oneToOne) {
                    std::memcpy(out, src + columns[begin], static_cast<size_t>(count) * 4);
                } else {
                    for (int i = 0; i < count; ++i)
                        out[i] = src[columns[begin + i]];
                }
                continue;
            }
            allReplaced = false;
            for (int i = 0; i < count; ++i)
                scratch[i] = src[columns[begin + i]];
            BlendSpan<tint, additive>(blit.Rgba, scratch, out, count);
        }
        above = allReplaced ? dst : nullptr;
        aboveRow = row;
    }
}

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

void SdlDrawListRenderer::QueueSdlTriangle(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c,
                                           const Uploaded& texture, int depth) {
    // SDL steps across a triangle's texels in 32-bit integers: a texel coordinate times the
    // triangle's doubled area (in its units of half a pixel) must stay under 2^31, or a large
    // turned picture reads from anywhere on its sheet. Such a triangle is drawn as four halves.
    const double cross = std::abs(static_cast<double>(b.Position.x - a.Position.x) * (c.Position.y - a.Position.y) -
                                  static_cast<double>(c.Position.x - a.Position.x) * (b.Position.y - a.Position.y));
    double texel = 0;
    for (const DrawVertex* p : {&a, &b, &c})
        texel = std::max({texel, std::abs(static_cast<double>(p->UV.x) * texture.Width),
                          std::abs(static_cast<double>(p->UV.y) * texture.Height)});
    if (depth < 12 && 4.0 * cross * (texel + 1) >= static_cast<double>(1u << 30)) {
        const DrawVertex ab = Lerp(a, b, 0.5f), bc = Lerp(b, c, 0.5f), ca = Lerp(c, a, 0.5f);
        QueueSdlTriangle(a, ab, ca, texture, depth + 1);
        QueueSdlTriangle(ab, b, bc, texture, depth + 1);
        QueueSdlTriangle(ca, bc, c, texture, depth + 1);
        QueueSdlTriangle(ab, bc, ca, texture, depth + 1);
        return;
    }
    const uint32_t base = static_cast<uint32_t>(m_QuadVertices.size());
    m_QuadVertices.insert(m_QuadVertices.end(), {a, b, c});
    m_QuadIndices.insert(m_QuadIndices.end(), {base, base + 1, base + 2});
}

void SdlDrawListRenderer::OrderQuadsForSoftware(const Uploaded& texture) {
    m_QuadVertices.clear();
    m_QuadIndices.clear();
    m_Blits.clear();
    const std::vector<DrawVertex>& v = m_ClippedVertices;
    const std::vector<uint32_t>& idx = m_ClippedIndices;
    // A triangle of one colour is ours to draw when there is a target surface (and its numbers
    // are sane); SDL draws the rest.
    auto sane = [](const DrawVertex& p) {
        return std::abs(p.Position.x) < 1e6f && std::abs(p.Position.y) < 1e6f && std::abs(p.UV.x) < 1e3f &&
               std::abs(p.UV.y) < 1e3f;
    };
    auto triangle = [&](const DrawVertex& a, const DrawVertex& b, const DrawVertex& c) {
        if (m_Target && a.Rgba == b.Rgba && a.Rgba == c.Rgba && sane(a) && sane(b) && sane(c)) {
            Blit tri;
            tri.IsTriangle = true;
            tri.Rgba = a.Rgba;
            tri.IndexMark = m_QuadIndices.size();
            tri.Corners[0] = a;
            tri.Corners[1] = b;
            tri.Corners[2] = c;
            m_Blits.push_back(tri);
        } else {
            QueueSdlTriangle(a, b, c, texture);
        }
    };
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
                // A rect's edges go to the nearest whole pixel, as a rasteriser covers pixel
                // centres: SDL's software blit would cut each corner and size down, which opens
                // a seam between quads that share an edge (the pieces of a sliced image).
                const float snappedX[2] = {std::round(minX), std::round(maxX)};
                const float snappedY[2] = {std::round(minY), std::round(maxY)};
                if (rect && m_Target && ordered[0]->Rgba == ordered[1]->Rgba && ordered[0]->Rgba == ordered[2]->Rgba &&
                    ordered[0]->Rgba == ordered[3]->Rgba) {
                    Blit blit;
                    blit.MinX = snappedX[0];
                    blit.MinY = snappedY[0];
                    blit.MaxX = snappedX[1];
                    blit.MaxY = snappedY[1];
                    blit.UVTopLeft = ordered[0]->UV;
                    blit.UVBottomRight = ordered[2]->UV;
                    blit.Rgba = ordered[0]->Rgba;
                    blit.IndexMark = m_QuadIndices.size();
                    m_Blits.push_back(blit);
                    t += 6;
                    continue;
                }
                if (rect || aligned) {
                    uint32_t base = static_cast<uint32_t>(m_QuadVertices.size());
                    for (const DrawVertex* o : ordered) {
                        m_QuadVertices.push_back(*o);
                        if (rect) {
                            Vector2& p = m_QuadVertices.back().Position;
                            p = {snappedX[p.x == maxX], snappedY[p.y == maxY]};
                        }
                    }
                    if (rect) {
                        m_QuadIndices.insert(m_QuadIndices.end(), {base, base + 1, base + 2, base + 2, base + 3, base});
                    } else {
                        // SDL would take a turned texture on a rect for a flipped one; four triangles
                        // around the centre are never mistaken for a rect (and lose less of a
                        // small texture to the texel its triangles give up at their far edge).
                        DrawVertex centre = Lerp(Lerp(*ordered[0], *ordered[1], 0.5f), Lerp(*ordered[3], *ordered[2], 0.5f), 0.5f);
                        m_QuadVertices.resize(base);
                        for (int k = 0; k < 4; ++k)
                            triangle(*ordered[k], *ordered[(k + 1) % 4], centre);
                    }
                    t += 6;
                    continue;
                }
            }
        }
        triangle(v[idx[t]], v[idx[t + 1]], v[idx[t + 2]]);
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
    m_Queued = true;
}

void SdlDrawListRenderer::DrawBlit(const Blit& blit, const Uploaded& texture, BlendMode blend) {
    if (texture.Argb.empty() || !m_Target)
        return;
    // The pixels SDL's own copy would cover: the corner and the size each cut to whole pixels,
    // so a screen looks the same whichever path draws it. Then cut to the surface.
    const int left = static_cast<int>(blit.MinX), top = static_cast<int>(blit.MinY);
    const int width = static_cast<int>(blit.MaxX - blit.MinX), height = static_cast<int>(blit.MaxY - blit.MinY);
    const int x0 = std::max(0, left), x1 = std::min(m_Target->w, left + width);
    const int y0 = std::max(0, top), y1 = std::min(m_Target->h, top + height);
    if (x0 >= x1 || y0 >= y1)
        return;
    // The texels SDL would copy: the UV rect cut to whole texels, stepped across in 16.16 fixed
    // point from half a step in, mirrored when the UVs run backwards.
    auto spans = [](float uv0, float uv1, int size, int pixels, int* out, int first, int count) {
        const bool flipped = uv1 < uv0;
        const float lo = std::min(uv0, uv1), hi = std::max(uv0, uv1);
        const int start = static_cast<int>(lo * size);
        const int length = std::max(1, static_cast<int>(hi * size) - start);
        const int64_t step = (static_cast<int64_t>(length) << 16) / pixels;
        for (int i = 0; i < count; ++i) {
            int offset = static_cast<int>((step / 2 + (first + i) * step) >> 16);
            offset = std::min(offset, length - 1);
            out[i] = std::clamp(start + (flipped ? length - 1 - offset : offset), 0, size - 1);
        }
    };
    const int n = x1 - x0;
    m_Columns.resize(static_cast<size_t>(n) + static_cast<size_t>(y1 - y0));
    spans(blit.UVTopLeft.x, blit.UVBottomRight.x, texture.Width, width, m_Columns.data(), x0 - left, n);
    int* rows = m_Columns.data() + n;
    m_Row.resize(static_cast<size_t>(n));
    spans(blit.UVTopLeft.y, blit.UVBottomRight.y, texture.Height, height, rows, y0 - top, y1 - y0);
    // The pixels where the columns enter another run of texels, and the end.
    m_Runs.clear();
    for (int i = 0; i < n; ++i)
        if (i == 0 || (m_Columns[i] >> CoverageShift) != (m_Columns[i - 1] >> CoverageShift))
            m_Runs.push_back(i);
    m_Runs.push_back(n);
    const Tint tint = (blit.Rgba & 0xFFFFFF) == 0xFFFFFF ? Tint::White
                      : (blit.Rgba & 0xFFFFFF) == 0    ? Tint::Black
                                                       : Tint::Colour;
    // One loop per kind, so the per-pixel work has no branches but on the texel's alpha.
    auto run = [&](auto tintKind, auto additive) {
        BlendRows<decltype(tintKind)::value, decltype(additive)::value>(blit, texture, m_Target, m_Columns.data(), rows,
                                                                        m_Runs, m_Row.data(), x0, x1, y0, y1);
    };
    using W = std::integral_constant<Tint, Tint::White>;
    using K = std::integral_constant<Tint, Tint::Black>;
    using C = std::integral_constant<Tint, Tint::Colour>;
    using Add = std::true_type;
    using Over = std::false_type;
    const bool additive = blend == BlendMode::Additive;
    if (tint == Tint::White)
        additive ? run(W{}, Add{}) : run(W{}, Over{});
    else if (tint == Tint::Black)
        additive ? run(K{}, Add{}) : run(K{}, Over{});
    else
        additive ? run(C{}, Add{}) : run(C{}, Over{});
}

void SdlDrawListRenderer::DrawTriangle(const Blit& triangle, const Uploaded& texture, BlendMode blend) {
    if (texture.Argb.empty() || !m_Target)
        return;
    // The same pixels and texels as SDL's own triangles, in the same whole numbers: corners cut
    // to whole pixels and counted in half pixels, each pixel tested at its centre with the
    // top-left rule, texel coordinates cut to whole texels with the largest pulled in by one,
    // and the texel found from the corners' weights by integer division. Unlike SDL's, the
    // sums are 64-bit, so a large turned picture never wraps round to another part of its sheet.
    const DrawVertex* c = triangle.Corners;
    int64_t dx[3], dy[3], sx[3], sy[3];
    for (int k = 0; k < 3; ++k) {
        dx[k] = static_cast<int64_t>(static_cast<int>(c[k].Position.x)) * 2;
        dy[k] = static_cast<int64_t>(static_cast<int>(c[k].Position.y)) * 2;
        sx[k] = static_cast<int>(c[k].UV.x * texture.Width);
        sy[k] = static_cast<int>(c[k].UV.y * texture.Height);
    }
    auto pullIn = [](int64_t* s) {
        const int64_t lo = std::min({s[0], s[1], s[2]}), hi = std::max({s[0], s[1], s[2]});
        for (int k = 0; k < 3; ++k)
            if (hi > lo && s[k] == hi)
                --s[k];
    };
    pullIn(sx);
    pullIn(sy);
    auto cross = [&](int a, int b, int64_t px, int64_t py) {
        return (dx[b] - dx[a]) * (py - dy[a]) - (dy[b] - dy[a]) * (px - dx[a]);
    };
    int64_t area = cross(0, 1, dx[2], dy[2]);
    if (area == 0)
        return;
    const bool clockwise = area > 0;
    const int64_t sign = clockwise ? 1 : -1;
    area *= sign;
    // Edge k runs between the corners other than k; its pixels belong to the triangle when it
    // is a top or a left edge.
    const int from[3] = {1, 2, 0}, to[3] = {2, 0, 1};
    int64_t bias[3];
    for (int k = 0; k < 3; ++k) {
        const int a = from[k], b = to[k];
        const bool topLeft = clockwise ? (dy[a] == dy[b] && dx[a] < dx[b]) || dy[b] < dy[a]
                                       : (dy[a] == dy[b] && dx[b] < dx[a]) || dy[a] < dy[b];
        bias[k] = topLeft ? 0 : -1;
    }
    const int64_t minX = std::min({dx[0], dx[1], dx[2]}) / 2, maxX = std::max({dx[0], dx[1], dx[2]}) / 2;
    const int64_t minY = std::min({dy[0], dy[1], dy[2]}) / 2, maxY = std::max({dy[0], dy[1], dy[2]}) / 2;
    const int xLo = static_cast<int>(std::max<int64_t>(0, minX)), xHi = static_cast<int>(std::min<int64_t>(m_Target->w, maxX));
    const int yLo = static_cast<int>(std::max<int64_t>(0, minY)), yHi = static_cast<int>(std::min<int64_t>(m_Target->h, maxY));
    if (xLo >= xHi || yLo >= yHi)
        return;
    // Along a row each weight changes by a fixed step per pixel (two half pixels).
    int64_t stepX[3];
    for (int k = 0; k < 3; ++k)
        stepX[k] = -(dy[to[k]] - dy[from[k]]) * 2 * sign;
    auto floorDiv = [](int64_t n, int64_t d) {  // d > 0
        const int64_t q = n / d;
        return (n % d != 0 && n < 0) ? q - 1 : q;
    };
    const SpanBlender blendSpan = BlenderFor(triangle.Rgba, blend);
    m_Row.resize(static_cast<size_t>(m_Target->w));
    auto* pixels = static_cast<uint8_t*>(m_Target->pixels);
    const int64_t du0 = sx[0] - sx[2], du1 = sx[1] - sx[2], dv0 = sy[0] - sy[2], dv1 = sy[1] - sy[2];
    for (int y = yLo; y < yHi; ++y) {
        const int64_t py = 2 * static_cast<int64_t>(y) + 1, px = 2 * static_cast<int64_t>(xLo) + 1;
        int64_t w[3];
        for (int k = 0; k < 3; ++k)
            w[k] = cross(from[k], to[k], px, py) * sign;
        // The pixels (counted from xLo) where every weight, with its bias, is at least zero.
        int64_t first = 0, last = xHi - xLo - 1;
        for (int k = 0; k < 3 && first <= last; ++k) {
            const int64_t need = -bias[k] - w[k];  // stepX[k] * i must reach this
            if (stepX[k] > 0)
                first = std::max(first, -floorDiv(-need, stepX[k]));
            else if (stepX[k] < 0)
                last = std::min(last, floorDiv(-need, -stepX[k]));
            else if (need > 0)
                last = -1;
        }
        if (first > last)
            continue;
        const int n = static_cast<int>(last - first + 1);
        const int64_t w0 = w[0] + stepX[0] * first, w1 = w[1] + stepX[1] * first;
        // The texel coordinates times the area, and their steps along the row.
        int64_t nu = w0 * du0 + w1 * du1 + sx[2] * area, nv = w0 * dv0 + w1 * dv1 + sy[2] * area;
        const int64_t su = stepX[0] * du0 + stepX[1] * du1, sv = stepX[0] * dv0 + stepX[1] * dv1;
        uint32_t* texels = m_Row.data();
        for (int i = 0; i < n; ++i, nu += su, nv += sv) {
            const int col = static_cast<int>(std::clamp<int64_t>(nu / area, 0, texture.Width - 1));
            const int row = static_cast<int>(std::clamp<int64_t>(nv / area, 0, texture.Height - 1));
            texels[i] = texture.Argb[static_cast<size_t>(row) * texture.Width + col];
        }
        blendSpan(triangle.Rgba, texels,
                  reinterpret_cast<uint32_t*>(pixels + static_cast<size_t>(y) * m_Target->pitch) + xLo + first, n);
    }
}

SdlDrawListRenderer::Uploaded* SdlDrawListRenderer::TextureFor(TextureId id) {
    TextureRegistry& registry = TextureRegistry::Instance();
    const TextureInfo* info = registry.Peek(id);
    if (!info) {
        // A texture removed while geometry still names it draws as plain colour.
        info = registry.Peek(WhiteTexture);
        id = WhiteTexture;
    }
    Uploaded& up = m_Textures[id];
    // A target surface set after the upload still needs the pixels kept for it.
    const bool cpuCopy = m_Target != nullptr;
    if (up.Texture && up.Version == info->Version && up.Width == info->Width && up.Height == info->Height &&
        (!cpuCopy || !up.Argb.empty()))
        return &up;
    info = registry.Find(id);  // decodes a waiting sheet now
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
    // Drawing on the CPU keeps the converted pixels for the direct blits; a window only needs
    // them for the upload, so they go (with the sheet's own copy) once SDL has them.
    std::vector<uint32_t> converted;
    std::vector<uint32_t>& argb = cpuCopy ? up.Argb : converted;
    argb.resize(static_cast<size_t>(info->Width) * info->Height);
    SDL_ConvertPixels(info->Width, info->Height, SDL_PIXELFORMAT_RGBA32, info->Pixels.data(), info->Width * 4,
                      SDL_PIXELFORMAT_ARGB8888, argb.data(), info->Width * 4);
    SDL_UpdateTexture(up.Texture, nullptr, argb.data(), info->Width * 4);
    if (cpuCopy) {
        const int runLength = 1 << CoverageShift;
        up.CoverageRuns = (info->Width + runLength - 1) >> CoverageShift;
        up.Runs.resize(static_cast<size_t>(up.CoverageRuns) * info->Height);
        for (int y = 0; y < info->Height; ++y)
            for (int r = 0; r < up.CoverageRuns; ++r) {
                const int first = r * runLength;
                up.Runs[static_cast<size_t>(y) * up.CoverageRuns + r] =
                    CoverageOf(up.Argb.data() + static_cast<size_t>(y) * info->Width + first,
                               std::min(runLength, info->Width - first));
            }
    } else {
        std::vector<uint32_t>().swap(up.Argb);
        std::vector<Coverage>().swap(up.Runs);
        up.CoverageRuns = 0;
    }
    up.Version = info->Version;
    // The window holds the sheet now; a sheet read from a file is decoded again if ever needed.
    if (!cpuCopy)
        registry.ReleasePixels(id);
    return &up;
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
        Uploaded* uploaded = TextureFor(cmd.Texture);
        if (!uploaded)
            continue;
        SDL_Texture* texture = uploaded->Texture;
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
            OrderQuadsForSoftware(*uploaded);
            // SDL's triangles between our blits go out in order: each run is queued and flushed
            // before the next blit writes the pixels beneath or above it.
            size_t drawn = 0;
            auto renderUpTo = [&](size_t mark) {
                if (mark <= drawn)
                    return;
                uint32_t lo = UINT32_MAX, hi = 0;
                for (size_t i = drawn; i < mark; ++i) {
                    lo = std::min(lo, m_QuadIndices[i]);
                    hi = std::max(hi, m_QuadIndices[i]);
                }
                m_ClippedIndices.clear();
                for (size_t i = drawn; i < mark; ++i)
                    m_ClippedIndices.push_back(m_QuadIndices[i] - lo);
                render(texture, m_QuadVertices.data() + lo, static_cast<int>(hi - lo + 1), m_ClippedIndices.data(),
                       static_cast<int>(m_ClippedIndices.size()));
                drawn = mark;
                m_Queued = true;
            };
            for (const Blit& blit : m_Blits) {
                renderUpTo(blit.IndexMark);
                if (m_Queued) {
                    SDL_RenderFlush(m_Renderer);
                    m_Queued = false;
                }
                if (blit.IsTriangle)
                    DrawTriangle(blit, *uploaded, cmd.Blend);
                else
                    DrawBlit(blit, *uploaded, cmd.Blend);
            }
            renderUpTo(m_QuadIndices.size());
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
