#pragma once
// Draws DrawLists on an SDL renderer (window or software) with SDL_RenderGeometry, uploading
// registry textures on first use and again when their pixels change. Owned by the window or the
// offscreen renderer; destroy it before its SDL renderer.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/DrawList.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace eng {

class SdlDrawListRenderer {
public:
    explicit SdlDrawListRenderer(SDL_Renderer* renderer);
    ~SdlDrawListRenderer();
    SdlDrawListRenderer(const SdlDrawListRenderer&) = delete;
    SdlDrawListRenderer& operator=(const SdlDrawListRenderer&) = delete;

    void Clear(Color color);
    void Draw(const DrawList& drawList);
    // The surface a software renderer draws into (not owned; null for none). With it, axis-aligned
    // textured quads and triangles of one colour are blended straight into its pixels by our own
    // loops, several times faster than SDL's; everything else still goes through SDL.
    void SetTargetSurface(SDL_Surface* surface) { m_Target = surface; }

    // The blend loops' inputs (public for the loops in the .cpp; nothing else uses them).
    static constexpr int CoverageShift = 5;  // runs of 32 texels
    enum class Coverage : uint8_t { Clear = 0, Opaque = 1, Mixed = 2 };
    struct Uploaded {
        SDL_Texture* Texture = nullptr;
        uint64_t Version = 0;
        int Width = 0, Height = 0;
        std::vector<uint32_t> Argb;  // the pixels kept for direct blits (only with a target surface)
        // What each run of 2^CoverageShift texels along a row holds, row by row, so a blit
        // copies opaque runs and skips clear ones.
        std::vector<Coverage> Runs;
        int CoverageRuns = 0;  // runs per row
    };

    // A quad or a triangle of one colour drawn by our own loop, placed in the command's
    // triangles at IndexMark.
    struct Blit {
        float MinX = 0, MinY = 0, MaxX = 0, MaxY = 0;
        Vector2 UVTopLeft, UVBottomRight;
        uint32_t Rgba = 0;
        size_t IndexMark = 0;
        bool IsTriangle = false;
        DrawVertex Corners[3];  // a triangle's
    };
private:
    Uploaded* TextureFor(TextureId id);
    // The triangles of `cmd` cut to its clip rect, into m_Clipped*.
    void ClipOnCpu(const DrawList& list, const DrawCommand& cmd);
    // m_Clipped* rewritten into m_Quad* with rect-shaped triangle pairs in SDL's quad order,
    // and into m_Blits what our own loops draw (with a target surface).
    void OrderQuadsForSoftware(const Uploaded& texture);
    // A triangle for SDL, cut smaller where SDL's texture stepping would overflow.
    void QueueSdlTriangle(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, const Uploaded& texture,
                          int depth = 0);
    void DrawBlit(const Blit& blit, const Uploaded& texture, BlendMode blend);
    void DrawTriangle(const Blit& triangle, const Uploaded& texture, BlendMode blend);

    SDL_Renderer* m_Renderer;
    // SDL's software renderer draws nothing of textured geometry under a clip rect, so there
    // the triangles are cut on the CPU instead (and its quads put in the order it blits fastest).
    bool m_ClipOnCpu = false;
    std::vector<DrawVertex> m_ClippedVertices;
    std::vector<uint32_t> m_ClippedIndices;
    std::vector<DrawVertex> m_QuadVertices;
    std::vector<uint32_t> m_QuadIndices;
    std::vector<Blit> m_Blits;
    std::vector<int> m_Columns;
    std::vector<int> m_Runs;  // where a blit's columns cross into the next run of texels
    std::vector<uint32_t> m_Row;
    SDL_Surface* m_Target = nullptr;
    bool m_Queued = false;  // SDL has drawing queued that must reach the surface before a blit
    std::unordered_map<TextureId, Uploaded> m_Textures;
};

} // namespace eng
