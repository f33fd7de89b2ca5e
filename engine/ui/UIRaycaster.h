#pragma once
// The question the event system asks each frame: which graphics are under this screen point,
// top-most first? A graphic counts when it is a ray-cast target, every canvas group above it
// (up to one that ignores its parents) blocks ray casts, the point lies in its rect (turned
// with it) and no mask around it clips the point away. Transparent graphics count. Stateless
// apart from its buffers; whoever asks owns it.
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/ui/UICollector.h"

namespace eng {

struct UIRaycastResult {
    Graphic* Target = nullptr;
    SceneObject* Object = nullptr;
    Canvas* Root = nullptr;
    Vector2 ScreenPosition;
    Vector2 WorldPosition;
    int SortingLayer = 0;
    int SortingOrder = 0;
    // Place in draw order (higher draws later, on top).
    int Depth = 0;
};

class UIRaycaster {
public:
    // Screen pixels with the origin at the bottom-left, y up (as pointer positions are).
    std::vector<UIRaycastResult> RaycastAll(Scene& scene, Vector2 screenPoint);
    std::vector<UIRaycastResult> RaycastAll(SceneObject& root, Vector2 screenPoint);

    // For callers that already collected the UI this frame.
    static std::vector<UIRaycastResult> Raycast(const UICollector& collected, Vector2 screenPoint);

private:
    UICollector m_Collector;
};

} // namespace eng
