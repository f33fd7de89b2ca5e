/*
 * Stretches the rect over its parent in Awake, then narrows its anchors to the safe area, and does
 * so again from LateUpdate when the area differs from the one last recorded.
 */
#include "packages/com.vortan.ui/Runtime/Component/SafeArea.h"

#include "engine/platform/Screen.h"
#include "engine/scene/SceneObject.h"

namespace Vortan::UI::Component {

namespace {
bool Same(const eng::Rect& a, const eng::Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
} // namespace

void SafeArea::Awake() {
    // Null when the object has a plain transform; the anchors are then left alone.
    auto* rect = dynamic_cast<eng::RectTransform*>(GetTransform());
    rectTrans = rect;
    if (rect) {
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        // With no offset and no extra size, the rect's edges lie exactly on its anchors, so later
        // updates need only move the anchors.
        rect->SetAnchoredPosition({0, 0});
        rect->SetSizeDelta({0, 0});
    }
    AdaptAnchorsValue();
}

void SafeArea::AdaptAnchorsValue() {
    eng::RectTransform* rect = rectTrans.Get();
    const eng::Rect area = eng::Screen::SafeArea();
    safeArea = area;
    const float w = static_cast<float>(eng::Screen::DisplayWidth());
    const float h = static_cast<float>(eng::Screen::DisplayHeight());
    if (!rect || w <= 0 || h <= 0)
        return;
    // On a 1000 x 2000 display, an area at (0, 100) of 1000 x 1800 gives anchors (0, 0.05) and (1,
    // 0.95).
    rect->SetAnchorMin({area.x / w, area.y / h});
    rect->SetAnchorMax({(area.x + area.width) / w, (area.y + area.height) / h});
}

void SafeArea::LateUpdate() {
    if (!Same(eng::Screen::SafeArea(), safeArea))
        AdaptAnchorsValue();
}

} // namespace Vortan::UI::Component
