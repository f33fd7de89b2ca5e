/*
 * Recolours the mesh by measuring each vertex along x + y against bands counted down from a
 * starting sum.
 */
#include "game/TextEffect/FigureText.h"

#include <cmath>
#include <vector>

#include "game/TextEffect/GlyphQuads.h"

void FigureText::ModifyMesh(eng::UIMesh& mesh) {
    if (!IsActiveAndEnabled() || mesh.Vertices.empty())
        return;
    // In reading order, glyph by glyph; any vertices past the last whole glyph follow as they are.
    std::vector<eng::UIVertex*> vertices;
    const size_t quads = GlyphQuads::Count(mesh);
    for (size_t q = 0; q < quads; ++q)
        for (int corner = 0; corner < 4; ++corner)
            vertices.push_back(&GlyphQuads::Corner(mesh, q, corner));
    for (size_t i = quads * 4; i < mesh.Vertices.size(); ++i)
        vertices.push_back(&mesh.Vertices[i]);

    float X = vertices[0]->Position.x, Y = vertices[0]->Position.y;
    for (size_t i = 1; i < vertices.size(); ++i) {
        const eng::Vector2 p = vertices[i]->Position;
        if (p.x > X)
            X = p.x;
        else if (p.y > Y)
            Y = p.y;
    }
    const float S = X + Y;
    for (eng::UIVertex* v : vertices) {
        v->Tint = baseColor;
        // Without a positive sum there are no bands, and the text stays in the base colour.
        if (!(S > 0.0f))
            continue;
        const float along = std::fabs(v->Position.x + v->Position.y);
        // With S = 25 the bands are 20 to 25, 10 to 15 and 0 to 5, ends included: 12 takes the
        // figure colour, 17 the base.
        for (float c = S; c > 0.0f; c -= 10.0f)
            if (c - 5.0f <= along && along <= c)
                v->Tint = figureColor;
    }
}
