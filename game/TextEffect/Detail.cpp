/*
 * Splits the glyphs into lines in one pass, then gives each line's vertices coordinates scaled to
 * that line's own height.
 */
#include "game/TextEffect/Detail.h"

#include <algorithm>

#include "game/TextEffect/GlyphQuads.h"

void Detail::ModifyMesh(eng::UIMesh& mesh) {
    const size_t quads = GlyphQuads::Count(mesh);
    if (!IsActiveAndEnabled() || quads == 0)
        return;
    mesh.UV1.resize(mesh.Vertices.size());
    // A glyph whose top-left corner lies left of the one before starts a new line.
    size_t lineStart = 0;
    // Covers glyphs from lineStart up to but not including end, so it must run before lineStart
    // moves on. With bottom 0 and top 40, a vertex at y 10 gets v 0.25.
    auto finishLine = [&](size_t end) {
        float top = GlyphQuads::Corner(mesh, lineStart, 0).Position.y;
        float bottom = GlyphQuads::Corner(mesh, lineStart, 2).Position.y;
        for (size_t q = lineStart; q < end; ++q) {
            top = std::max(top, GlyphQuads::Corner(mesh, q, 0).Position.y);
            bottom = std::min(bottom, GlyphQuads::Corner(mesh, q, 2).Position.y);
        }
        const float height = top - bottom;
        if (!(height > 0.0f))
            return;
        static constexpr float u[4] = {0, 1, 1, 0};
        for (size_t q = lineStart; q < end; ++q)
            for (int corner = 0; corner < 4; ++corner) {
                const size_t i = GlyphQuads::Index(q, corner);
                mesh.UV1[i] = {u[corner], (mesh.Vertices[i].Position.y - bottom) / height};
            }
    };
    for (size_t q = 1; q < quads; ++q)
        if (GlyphQuads::Corner(mesh, q, 0).Position.x < GlyphQuads::Corner(mesh, q - 1, 0).Position.x) {
            finishLine(q);
            lineStart = q;
        }
    // The loop closes a line only when the next one begins, so the last is closed here.
    finishLine(quads);
}
