#include "engine/ui/Graphic.h"

#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/MeshModifier.h"
#include "engine/ui/RectTransform.h"

namespace eng {

RectTransform* Graphic::GetRectTransform() const { return RectTransform::Of(GetTransform()); }

Canvas* Graphic::GetCanvas() const { return Canvas::Of(GetSceneObject()); }

BlendMode Graphic::Blend() const {
    if (m_Material && m_Material->Blend == MaterialBlend::Additive)
        return BlendMode::Additive;
    return BlendMode::Alpha;
}

void Graphic::PopulateMesh(UIMesh& mesh) const {
    RectTransform* rt = GetRectTransform();
    if (!rt)
        return;
    Rect r = rt->GetRect();
    mesh.AddRectQuad(r.Min(), r.Max(), {0, 0}, {1, 1}, m_Color);
}

void Graphic::BuildMesh(UIMesh& mesh) const {
    mesh.Clear();
    PopulateMesh(mesh);
    if (SceneObject* object = GetSceneObject(); object && (object->PartBits() & UIPart::MeshModifier))
        for (MeshModifier* modifier : object->GetComponents<MeshModifier>())
            if (modifier->IsEnabled())
                modifier->ModifyMesh(mesh);
}

bool Graphic::ContainsWorldPoint(Vector2 worldPoint) const {
    RectTransform* rt = GetRectTransform();
    if (!rt)
        return false;
    // A graphic scaled to nothing covers nothing (its inverse would be taken as the identity).
    const Matrix2D toWorld = rt->LocalToWorldMatrix();
    if (std::fabs(toWorld.Determinant()) < 1e-12f)
        return false;
    Vector2 local = toWorld.Inverse().TransformPoint(worldPoint);
    Rect r = rt->GetRect();
    // Edges count as inside on every side, so a touch on a button's border still hits it.
    return local.x >= r.XMin() && local.x <= r.XMax() && local.y >= r.YMin() && local.y <= r.YMax();
}

} // namespace eng
