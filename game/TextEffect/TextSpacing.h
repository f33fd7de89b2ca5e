#pragma once
// Spaces the letters of a text apart by spacing_x per letter and its lines by spacing_y. A
// glyph that begins no more than 10 units right of its line's start opens a new line. A mesh
// modifier of the screen templates; the object owns it.
#include <vector>

#include "engine/ui/MeshModifier.h"

class TextSpacing : public eng::MeshModifier {
public:
    float spacing_x = 0.0f;
    float spacing_y = 0.0f;

    void ModifyMesh(eng::UIMesh& mesh) override;

private:
    // The glyphs' left edges, kept between rebuilds.
    std::vector<float> mVertexList;
};
