#pragma once
// Writes each glyph's place within its line into the second texture coordinate, for a material
// to shade by: u 0 at a glyph's left, 1 at its right; v 0 at the line's bottom, 1 at its top. A
// mesh modifier of the screen templates; the object owns it.
#include <vector>

#include "engine/ui/MeshModifier.h"

class Detail : public eng::MeshModifier {
public:
    // A line of no height keeps its coordinates.
    void ModifyMesh(eng::UIMesh& mesh) override;
};
