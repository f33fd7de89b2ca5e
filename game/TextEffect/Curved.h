#pragma once
// Bends a line of text along a curve: each vertex rises by the curve at its place across the
// text rect (0 at the left edge, 1 at the right), times the multiplier. A mesh modifier of the
// screen templates; the object owns it.
#include "engine/tween/AnimationCurve.h"
#include "engine/ui/MeshModifier.h"

class Curved : public eng::MeshModifier {
public:
    eng::AnimationCurve curveForText = eng::AnimationCurve::Linear(0, 0, 1, 10);
    float curveMultiplier = 1.0f;

    // A rect of no width leaves the mesh as it is.
    void ModifyMesh(eng::UIMesh& mesh) override;
};
