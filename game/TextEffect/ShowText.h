#pragma once
// Reveals a text glyph by glyph: the first P of its glyphs show, the rest are transparent.
// Animating P from 0 to 1 types the text out. A mesh modifier of the screen templates; the
// object owns it.
#include "engine/ui/MeshModifier.h"

class ShowText : public eng::MeshModifier {
public:
    float P() const { return p; }
    // Kept within 0..1; the text shows the change the next time it is drawn.
    void SetP(float value);

    void ModifyMesh(eng::UIMesh& mesh) override;

private:
    float p = 1.0f;
};
