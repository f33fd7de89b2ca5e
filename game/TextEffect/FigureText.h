#pragma once
// Paints a text in diagonal stripes: bands 5 units wide every 10 units along x + y take the
// figure colour, the rest the base colour, vertex by vertex. A mesh modifier of the screen
// templates; the object owns it.
#include "engine/core/Color.h"
#include "engine/ui/MeshModifier.h"

class FigureText : public eng::MeshModifier {
public:
    eng::Color figureColor = eng::Color::White();
    eng::Color baseColor{0, 0, 0, 1};

    void ModifyMesh(eng::UIMesh& mesh) override;
};
