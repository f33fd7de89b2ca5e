/*
 * Hides the tail of a text by zeroing the tint of its glyph corners, leaving their positions as
 * they are.
 */
#include "game/TextEffect/ShowText.h"

#include <algorithm>
#include <cmath>

#include "game/TextEffect/GlyphQuads.h"

void ShowText::SetP(float value) { p = std::clamp(value, 0.0f, 1.0f); }

void ShowText::ModifyMesh(eng::UIMesh& mesh) {
    const size_t quads = GlyphQuads::Count(mesh);
    if (!IsActiveAndEnabled() || mesh.Vertices.empty())
        return;
    // Rounds down: 10 glyphs at p = 0.37 give 3.7, so 3 show.
    const auto shown = static_cast<size_t>(std::floor(p * static_cast<float>(quads)));
    for (size_t q = shown; q < quads; ++q)
        for (int corner = 0; corner < 4; ++corner)
            GlyphQuads::Corner(mesh, q, corner).Tint = eng::Color(0, 0, 0, 0);
}
