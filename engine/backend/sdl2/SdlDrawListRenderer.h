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

private:
    struct Uploaded {
        SDL_Texture* Texture = nullptr;
        uint64_t Version = 0;
        int Width = 0, Height = 0;
    };
    SDL_Texture* TextureFor(TextureId id);
    // The triangles of `cmd` cut to its clip rect, into m_Clipped*.
    void ClipOnCpu(const DrawList& list, const DrawCommand& cmd);
    // m_Clipped* rewritten into m_Quad* with rect-shaped triangle pairs in SDL's quad order.
    void OrderQuadsForSoftware();

    SDL_Renderer* m_Renderer;
    // SDL's software renderer draws nothing of textured geometry under a clip rect, so there
    // the triangles are cut on the CPU instead (and its quads put in the order it blits fastest).
    bool m_ClipOnCpu = false;
    std::vector<DrawVertex> m_ClippedVertices;
    std::vector<uint32_t> m_ClippedIndices;
    std::vector<DrawVertex> m_QuadVertices;
    std::vector<uint32_t> m_QuadIndices;
    std::vector<uint8_t> m_Upload;
    std::unordered_map<TextureId, Uploaded> m_Textures;
};

} // namespace eng
