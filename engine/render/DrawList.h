#pragma once
// One frame's geometry, backend-neutral: coloured, textured triangles in screen pixels (origin at
// the top-left, y down; uv (0,0) at a texture's top-left) grouped into commands by texture, clip
// rect and blend mode. The UI fills it each frame; a renderer consumes it. Owned by whoever draws.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/render/Texture.h"

namespace eng {

enum class BlendMode : uint8_t { Alpha = 0, Additive = 1, Premultiplied = 2 };

struct DrawVertex {
    Vector2 Position;
    Vector2 UV;
    // RGBA8, r in the lowest byte.
    uint32_t Rgba = 0xFFFFFFFFu;

    static uint32_t Pack(Color c) {
        return static_cast<uint32_t>(c.R8()) | static_cast<uint32_t>(c.G8()) << 8 |
               static_cast<uint32_t>(c.B8()) << 16 | static_cast<uint32_t>(c.A8()) << 24;
    }
    static Color Unpack(uint32_t rgba) {
        return Color::FromBytes(rgba & 0xFF, (rgba >> 8) & 0xFF, (rgba >> 16) & 0xFF, rgba >> 24);
    }
};

// A scissor rect in whole pixels (x, y of its top-left corner).
struct ClipRect {
    int X = 0, Y = 0, Width = 0, Height = 0;
    friend bool operator==(const ClipRect&, const ClipRect&) = default;
};

struct DrawCommand {
    TextureId Texture = WhiteTexture;
    BlendMode Blend = BlendMode::Alpha;
    bool HasClip = false;
    ClipRect Clip;
    uint32_t IndexOffset = 0;
    uint32_t IndexCount = 0;
};

class DrawList {
public:
    std::vector<DrawVertex> Vertices;
    std::vector<uint32_t> Indices;
    std::vector<DrawCommand> Commands;

    void Clear();

    // Later geometry is clipped to `rect` (pixels, y down) intersected with the current clip.
    void PushClipRect(const Rect& rect);
    void PopClipRect();
    bool HasClip() const { return !m_Clips.empty(); }
    const ClipRect& CurrentClip() const { return m_Clips.back(); }

    // Corners in order top-left, top-right, bottom-right, bottom-left; uv likewise.
    void AddQuad(const Vector2 (&corners)[4], const Vector2 (&uvs)[4], Color color, TextureId texture = WhiteTexture,
                 BlendMode blend = BlendMode::Alpha);
    // An axis-aligned rect (pixels, y down) showing uvMin..uvMax of the texture.
    void AddRect(const Rect& rect, Color color, TextureId texture = WhiteTexture, Vector2 uvMin = {0, 0},
                 Vector2 uvMax = {1, 1}, BlendMode blend = BlendMode::Alpha);
    // Indices count from the first of `vertices`; three per triangle.
    void AddTriangles(std::span<const DrawVertex> vertices, std::span<const uint32_t> indices,
                      TextureId texture = WhiteTexture, BlendMode blend = BlendMode::Alpha);

    size_t TriangleCount() const { return Indices.size() / 3; }

private:
    // The command that takes the next triangles: the last one when its state matches, else a new one.
    DrawCommand& CommandFor(TextureId texture, BlendMode blend);
    std::vector<ClipRect> m_Clips;
};

} // namespace eng
