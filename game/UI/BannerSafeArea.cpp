/*
 * Turns the screen's safe area and the suggested banner height into the rect's offsets, first on
 * waking and then whenever AdaptSafeArea is called. The bottom inset is the larger of the safe
 * area's and the banner's, not their sum.
 */
#include "game/UI/BannerSafeArea.h"

#include "engine/core/Log.h"
#include "engine/core/StringFormat.h"
#include "engine/platform/Screen.h"
#include "game/GamePlay/BoardServices.h"
#include "game/Service/IADService.h"
#include "game/UI/SafeAreaMath.h"

namespace {

std::string Text(eng::Vector2 v) { return eng::Format("({0:F2}, {1:F2})", v.x, v.y); }

} // namespace

void BannerSafeArea::Awake() {
    adService = FindMainService<IADService>();
    rectTransform = GetComponent<eng::RectTransform>();
    if (eng::RectTransform* rect = rectTransform.Get())
        SafeAreaMath::Stretch(*rect);
    AdaptSafeArea();
}

void BannerSafeArea::AdaptSafeArea() {
    eng::RectTransform* rect = rectTransform.Get();
    const float scale = SafeAreaMath::RootScale(GetSceneObject());
    // The negated test also turns away a NaN scale, which must not reach the divisions below.
    if (!rect || !(scale > 0.0f))
        return;
    const eng::Rect safe = eng::Screen::SafeArea();
    const float W = static_cast<float>(eng::Screen::DisplayWidth());
    const float H = static_cast<float>(eng::Screen::DisplayHeight());
    const float banner = adService ? static_cast<float>(adService->GetSuggestBannerHeight()) : 0.0f;
    // On a 1000 x 2000 screen at scale 2, a safe area at (0, 40) sized 1000 x 1900 with a banner
    // of 100 gives offsetMax (0, -30) and offsetMin (0, 50).
    const eng::Vector2 offsetMax{(safe.x + safe.width - W) / scale, (safe.y + safe.height - H) / scale};
    const eng::Vector2 offsetMin{safe.x / scale, (safe.y > banner ? safe.y : banner) / scale};
    rect->SetOffsetMax(offsetMax);
    rect->SetOffsetMin(offsetMin);
    eng::Log::Info(eng::Format("OffsetMin: {0}", Text(offsetMin)));
    eng::Log::Info(eng::Format("OffsetMax: {0}", Text(offsetMax)));
}
