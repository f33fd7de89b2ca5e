/*
 * Works out canvas scale and anchors for screen rects. The safe inset is in pixels and the banner
 * strip in canvas units, so each is divided by its own full height and the two are compared as
 * fractions.
 */
#include "game/UI/SafeAreaMath.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "game/UI/UIForms/ADShowUIForm.h"
#include "packages/com.vortan.ui/Runtime/UIManager.h"

float SafeAreaMath::RootScale(const eng::SceneObject* object) {
    eng::Canvas* canvas = eng::Canvas::Of(object);
    eng::Canvas* root = canvas ? canvas->RootCanvas() : nullptr;
    return root ? root->ScaleFactor() : 1.0f;
}

void SafeAreaMath::Stretch(eng::RectTransform& rect) {
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetAnchoredPosition({0, 0});
    rect.SetOffsetMin({0, 0});
    rect.SetOffsetMax({0, 0});
}

void SafeAreaMath::KeepAboveBanner(eng::RectTransform& root, eng::RectTransform& safe) {
    const float H = static_cast<float>(eng::Screen::DisplayHeight());
    // Both heights are divisors below; written as negations, the tests also turn away NaN.
    if (!(H > 0.0f) || !(root.GetRect().height > 0.0f))
        return;
    float bottom = eng::Screen::SafeArea().y / H;
    auto* ui = Vortan::UI::UIManager::I();
    ADBannerUIForm* banner = ui ? ui->GetUI<ADBannerUIForm>() : nullptr;
    // With a strip of 150 in a root of 1500 and an inset fraction of 0.04, the bottom becomes 0.1.
    if (banner && banner->IsShow() && banner->GetSceneObject()->ActiveInHierarchy())
        if (eng::RectTransform* strip = banner->strip.Get())
            bottom = std::max(bottom, strip->GetRect().height / root.GetRect().height);
    // Called each frame, so the anchor is written only when it really moved.
    if (std::abs(safe.AnchorMin().y - bottom) > 1e-4f)
        safe.SetAnchorMin({safe.AnchorMin().x, bottom});
}
