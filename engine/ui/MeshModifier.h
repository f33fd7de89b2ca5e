#pragma once
// A component that edits the triangles of the graphic on its object just before they are drawn
// (outlines, shadows, per-glyph effects on a text's glyph quads). Enabled modifiers run in the
// order they were added. The object owns it.
#include "engine/scene/Component.h"
#include "engine/ui/UIMesh.h"
#include "engine/ui/UIParts.h"

namespace eng {

class MeshModifier : public Component {
public:
    MeshModifier() { AddPartBits(UIPart::MeshModifier); }
    // The mesh is in the graphic's own space (around its pivot), before placement and clipping.
    // A text's mesh names a texture per triangle (TriangleTextures): a modifier that adds
    // triangles to it adds their textures too.
    virtual void ModifyMesh(UIMesh& mesh) = 0;
};

} // namespace eng
