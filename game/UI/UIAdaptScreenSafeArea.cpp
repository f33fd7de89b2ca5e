/*
 * Turns the safe area from display pixels into anchor fractions, so the rect follows its parent's
 * size.
 */
#include "game/UI/UIAdaptScreenSafeArea.h"

#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"

void UIAdaptScreenSafeArea::Fit() {
    auto* rectTrans = GetComponent<eng::RectTransform>();
    const float W = static_cast<float>(eng::Screen::DisplayWidth());
    const float H = static_cast<float>(eng::Screen::DisplayHeight());
    if (!rectTrans || !(W > 0.0f) || !(H > 0.0f))
        return;
    const eng::Rect safe = eng::Screen::SafeArea();
    rectTrans->SetAnchorMin({0, 0});
    rectTrans->SetAnchorMax({1, 1});
    rectTrans->SetAnchoredPosition({0, 0});
    rectTrans->SetSizeDelta({0, 0});
    // On a 1080 by 2400 display with a safe area at y 60, 2220 high, the vertical anchors become
    // 0.025 and 0.95.
    rectTrans->SetAnchorMin({safe.x / W, safe.y / H});
    rectTrans->SetAnchorMax({(safe.x + safe.width) / W, (safe.y + safe.height) / H});
}
