#pragma once
// The triangles of one graphic: a vertex list and an index list (three per triangle). A graphic
// fills it each time it is drawn; mesh modifiers edit it before the renderer places and clips it.
#include <cstdint>
#include <vector>

#include "engine/core/Matrix2D.h"
#include "engine/render/Texture.h"
#include "engine/ui/UIVertex.h"

namespace eng {

class UIMesh {
public:
    std::vector<UIVertex> Vertices;
    std::vector<uint32_t> Indices;
    // A texture per triangle, for meshes that sample several (a text whose glyphs sit on more
    // than one atlas page). Empty: every triangle uses the graphic's texture.
    std::vector<TextureId> TriangleTextures;
    // A second texture coordinate per vertex that a mesh modifier may fill for a material to
    // read (a text's per-glyph shading). Empty when none did; the renderer does not read it.
    std::vector<Vector2> UV1;

    void Clear() { Vertices.clear(); Indices.clear(); TriangleTextures.clear(); UV1.clear(); }
    size_t VertexCount() const { return Vertices.size(); }
    size_t TriangleCount() const { return Indices.size() / 3; }

    uint32_t AddVertex(const UIVertex& v) {
        Vertices.push_back(v);
        return static_cast<uint32_t>(Vertices.size() - 1);
    }
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c) { Indices.insert(Indices.end(), {a, b, c}); }
    // Four corners in order bottom-left, top-left, top-right, bottom-right; two triangles.
    void AddQuad(const UIVertex& bl, const UIVertex& tl, const UIVertex& tr, const UIVertex& br) {
        uint32_t i = AddVertex(bl);
        AddVertex(tl);
        AddVertex(tr);
        AddVertex(br);
        AddTriangle(i, i + 1, i + 2);
        AddTriangle(i + 2, i + 3, i);
    }
    // An axis-aligned quad with a uv rectangle (uvMin at the bottom-left corner).
    void AddRectQuad(Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax, Color tint) {
        AddQuad({{min.x, min.y}, tint, {uvMin.x, uvMin.y}}, {{min.x, max.y}, tint, {uvMin.x, uvMax.y}},
                {{max.x, max.y}, tint, {uvMax.x, uvMax.y}}, {{max.x, min.y}, tint, {uvMax.x, uvMin.y}});
    }
    void Transform(const Matrix2D& m) {
        for (UIVertex& v : Vertices)
            v.Position = m.TransformPoint(v.Position);
    }
    void MultiplyTint(Color c) {
        for (UIVertex& v : Vertices)
            v.Tint = v.Tint * c;
    }
};

} // namespace eng
