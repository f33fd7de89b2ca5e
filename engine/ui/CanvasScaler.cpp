/*
 * Works out one scale factor from the screen size and the settings and hands it to the canvas on
 * the same object. Refresh passes over a canvas that is not a root canvas, while disabling the
 * component sets the factor back to 1.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"

namespace eng {

float CanvasScaler::ScaleFactorFor(Vector2 screen, Vector2 reference, ScreenMatchMode mode, float match) {
    if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0)
        return 1.0f;
    // With a 1080x1920 reference, a 1080x2400 screen gives w = 1 and h = 1.25: Expand returns 1,
    // Shrink returns 1.25, and a match of 0.5 returns the square root of 1.25, about 1.118.
    float w = screen.x / reference.x, h = screen.y / reference.y;
    switch (mode) {
    case ScreenMatchMode::Expand:
        return std::min(w, h);
    case ScreenMatchMode::Shrink:
        return std::max(w, h);
    case ScreenMatchMode::MatchWidthOrHeight:
    default: {
        // Blending the logarithms keeps a 0.5 match halfway between doubling and halving.
        float blended = Mathf::LerpUnclamped(std::log2(w), std::log2(h), Mathf::Clamp01(match));
        return std::exp2(blended);
    }
    }
}

float CanvasScaler::ComputeScaleFactor() const {
    if (UiScaleMode == CanvasScaleMode::ConstantPixelSize)
        return ScaleFactor;
    return ScaleFactorFor(Camera::ScreenSize(), ReferenceResolution, MatchMode, MatchWidthOrHeight);
}

void CanvasScaler::Refresh() {
    if (Canvas* canvas = GetComponent<Canvas>(); canvas && canvas->IsRootCanvas())
        canvas->SetScaleFactor(ComputeScaleFactor());
}

void CanvasScaler::OnDisable() {
    if (Canvas* canvas = GetComponent<Canvas>())
        canvas->SetScaleFactor(1.0f);
}

} // namespace eng
