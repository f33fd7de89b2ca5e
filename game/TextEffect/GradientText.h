#pragma once
// Shades a text from topColor at its highest glyph to bottomColor at its lowest, multiplied
// into each glyph's own tint (so a typed-in or faded text keeps its alpha). A mesh modifier on
// the text's object; the object owns it.
#include "engine/core/Color.h"
#include "engine/ui/MeshModifier.h"

class GradientText : public eng::MeshModifier {
public:
    eng::Color topColor = eng::Color::White();
    eng::Color bottomColor = eng::Color::White();

    void ModifyMesh(eng::UIMesh& mesh) override;
};
