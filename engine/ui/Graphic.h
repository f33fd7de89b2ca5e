#pragma once
// The base of everything the UI draws: colour, material, whether it catches ray casts, and the
// mesh it builds in its rect. The renderer asks for the mesh every frame it draws the graphic.
// A component on an object with a RectTransform; the object owns it.
#include <memory>

#include "engine/core/Color.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Component.h"
#include "engine/ui/UIParts.h"
#include "engine/ui/Material.h"
#include "engine/ui/UIMesh.h"

namespace eng {

class Canvas;
class RectTransform;

class Graphic : public Component {
public:
    Graphic() { AddPartBits(UIPart::Graphic); }
    // Whether ray casts stop at it. A fully transparent graphic still catches touches.
    bool RaycastTarget = true;

    eng::Color GetColor() const { return m_Color; }
    void SetColor(eng::Color color) { m_Color = color; }
    float Alpha() const { return m_Color.a; }
    void SetAlpha(float alpha) { m_Color.a = alpha; }

    // Null draws with the default material (alpha blending).
    const std::shared_ptr<eng::Material>& GetMaterial() const { return m_Material; }
    void SetMaterial(std::shared_ptr<eng::Material> material) { m_Material = std::move(material); }

    RectTransform* GetRectTransform() const;
    // The canvas it is drawn in (nearest enabled canvas at or above it).
    Canvas* GetCanvas() const;

    // The triangles in the graphic's own space with its colour, after the mesh modifiers on its
    // object. The renderer places, tints and clips them.
    void BuildMesh(UIMesh& mesh) const;
    // The texture the mesh samples (the white texture for plain colour).
    virtual TextureId MainTexture() const { return WhiteTexture; }
    BlendMode Blend() const;

    // True when `worldPoint` lies on the graphic for ray casts: by default anywhere in its rect.
    virtual bool ContainsWorldPoint(Vector2 worldPoint) const;

protected:
    // Fills the mesh in the rect (own space). The base draws the rect in the graphic's colour.
    virtual void PopulateMesh(UIMesh& mesh) const;

private:
    eng::Color m_Color = eng::Color::White();
    std::shared_ptr<eng::Material> m_Material;
};

} // namespace eng
