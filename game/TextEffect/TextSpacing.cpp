/*
 * Records each glyph's left edge before any corner moves, then walks the glyphs in mesh order,
 * tracking line and column to work out each shift.
 */
#include "game/TextEffect/TextSpacing.h"

#include <algorithm>

#include "game/TextEffect/GlyphQuads.h"

void TextSpacing::ModifyMesh(eng::UIMesh& mesh) {
    const size_t quads = GlyphQuads::Count(mesh);
    if (!IsActiveAndEnabled() || quads == 0 || (spacing_x == 0.0f && spacing_y == 0.0f))
        return;
    mVertexList.clear();
    for (size_t q = 0; q < quads; ++q) {
        float left = GlyphQuads::Corner(mesh, q, 0).Position.x;
        for (int corner = 1; corner < 4; ++corner)
            left = std::min(left, GlyphQuads::Corner(mesh, q, corner).Position.x);
        mVertexList.push_back(left);
    }
    float lineStartX = mVertexList[0];
    int line = 1;
    int column = 2;
    for (size_t q = 1; q < quads; ++q) {
        const float left = mVertexList[q];
        // In a line starting at x = 0, a glyph at 8 gives -8 and wraps; one at 12 gives -12 and
        // stays.
        if (lineStartX - left >= -10.0f) {
            lineStartX = left;
            ++line;
            column = 1;
        }
        const eng::Vector2 shift{static_cast<float>(column - 1) * spacing_x, -static_cast<float>(line - 1) * spacing_y};
        for (int corner = 0; corner < 4; ++corner)
            GlyphQuads::Corner(mesh, q, corner).Position += shift;
        ++column;
    }
}
