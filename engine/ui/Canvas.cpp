#include "engine/ui/Canvas.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace eng {

Canvas* Canvas::Of(const SceneObject* object) {
    for (; object; object = object->Parent())
        if (Canvas* canvas = object->GetComponent<Canvas>(); canvas && canvas->IsEnabled())
            return canvas;
    return nullptr;
}

Canvas* Canvas::ParentCanvas() const {
    SceneObject* object = GetSceneObject();
    return object ? Of(object->Parent()) : nullptr;
}

Canvas* Canvas::RootCanvas() const {
    const Canvas* canvas = this;
    while (Canvas* parent = canvas->ParentCanvas())
        canvas = parent;
    return const_cast<Canvas*>(canvas);
}

const std::string& Canvas::EffectiveSortingLayer() const {
    const Canvas* canvas = this;
    while (!canvas->StartsSortGroup())
        canvas = canvas->ParentCanvas();
    return canvas->SortingLayerName;
}

int Canvas::EffectiveSortingOrder() const {
    const Canvas* canvas = this;
    while (!canvas->StartsSortGroup())
        canvas = canvas->ParentCanvas();
    return canvas->SortingOrder;
}

float Canvas::ScaleFactor() const {
    const Canvas* root = RootCanvas();
    return root->m_ScaleFactor;
}

void Canvas::SetScaleFactor(float factor) {
    if (factor <= 0)
        factor = 1.0f;
    if (factor == m_ScaleFactor)
        return;
    m_ScaleFactor = factor;
    RefreshLayout();
}

Camera* Canvas::ViewCamera() const {
    const Canvas* root = RootCanvas();
    if (root->RenderMode != CanvasRenderMode::ScreenSpaceCamera)
        return nullptr;
    return root->WorldCamera.Get();
}

Vector2 Canvas::WorldToScreen(Vector2 world) const { return WorldToScreenMapping().Apply(world); }

Canvas::ScreenMapping Canvas::WorldToScreenMapping() const {
    ScreenMapping map;
    if (Camera* camera = ViewCamera()) {
        const Vector2 size = Camera::ScreenSize();
        const Vector3 at = camera->GetTransform() ? camera->GetTransform()->Position() : Vector3{};
        map.Through = true;
        map.At = {at.x, at.y};
        map.Half = {size.x * 0.5f, size.y * 0.5f};
        map.PixelsPerUnit = camera->PixelsPerUnit();
    }
    return map;
}

Vector2 Canvas::ScreenToWorld(Vector2 screen) const {
    if (Camera* camera = ViewCamera()) {
        Vector3 w = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
        return {w.x, w.y};
    }
    return screen;
}

RectTransform* Canvas::GetRectTransform() const { return dynamic_cast<RectTransform*>(GetTransform()); }

void Canvas::RefreshLayout() {
    RectTransform* rect = GetRectTransform();
    if (!rect || !IsRootCanvas())
        return;
    // The scaler's settings may have changed since it last ran (set right after it was added).
    if (CanvasScaler* scaler = GetComponent<CanvasScaler>(); scaler && scaler->IsEnabled())
        m_ScaleFactor = scaler->ComputeScaleFactor();
    Vector2 screen = Camera::ScreenSize();
    float scale = m_ScaleFactor;
    Vector3 position{screen.x * 0.5f, screen.y * 0.5f, 0};
    float worldPerUnit = scale;
    if (Camera* camera = ViewCamera()) {
        Vector3 at = camera->GetTransform()->Position();
        position = {at.x, at.y, at.z + PlaneDistance};
        worldPerUnit = scale / camera->PixelsPerUnit();
    }
    if (rect->AnchorMin() != Vector2::Zero())
        rect->SetAnchorMin(Vector2::Zero());
    if (rect->AnchorMax() != Vector2::Zero())
        rect->SetAnchorMax(Vector2::Zero());
    if (rect->Pivot() != Vector2(0.5f, 0.5f))
        rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta(screen / scale);
    Vector3 s{worldPerUnit, worldPerUnit, worldPerUnit};
    Vector3 current = rect->LocalScale();
    if (current.x != s.x || current.y != s.y || current.z != s.z)
        rect->SetLocalScale(s);
    if (rect->LocalEulerAngles().z != 0)
        rect->SetLocalEulerAngles({0, 0, 0});
    Vector3 p = rect->Position();
    if (p.x != position.x || p.y != position.y || p.z != position.z)
        rect->SetPosition(position);
}

} // namespace eng
