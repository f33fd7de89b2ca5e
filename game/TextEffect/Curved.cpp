/*
 * Lifts vertices by their place across the rect.
 */
#include "game/TextEffect/Curved.h"

#include "engine/ui/RectTransform.h"

void Curved::ModifyMesh(eng::UIMesh& mesh) {
    auto* rect = GetComponent<eng::RectTransform>();
    if (!IsActiveAndEnabled() || mesh.Vertices.empty() || !rect)
        return;
    const float w = rect->GetRect().width;
    const float px = rect->Pivot().x;
    if (!(w > 0.0f))
        return;
    // Adding w * px measures from the left edge: width 200, pivot 0.5, x 50 gives 0.75.
    for (eng::UIVertex& v : mesh.Vertices)
        v.Position.y += curveForText.Evaluate((v.Position.x + w * px) / w) * curveMultiplier;
}
