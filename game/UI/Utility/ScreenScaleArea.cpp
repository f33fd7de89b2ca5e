/*
 * Compares the shape of the parent's area with the preferred one and moves one pair of opposite
 * edges by equal amounts, which keeps the rect centred. The scale type decides which pair moves.
 */
#include "game/UI/Utility/ScreenScaleArea.h"

#include "engine/ui/RectTransform.h"
#include "game/UI/SafeAreaMath.h"

namespace Utility {

void ScreenScaleArea::Adapt() {
    auto* rectTransform = GetComponent<eng::RectTransform>();
    if (!rectTransform)
        return;
    // Stretching first makes the rect read below the parent's full area, and clears the offsets of
    // an earlier call.
    SafeAreaMath::Stretch(*rectTransform);
    const eng::Rect rect = rectTransform->GetRect();
    const float w = rect.width, h = rect.height, pw = preferWidth, ph = preferHeight;
    if (!(w > 0.0f) || !(h > 0.0f) || !(pw > 0.0f) || !(ph > 0.0f))
        return;
    const float shape = h / w, preferred = ph / pw;
    if (shape == preferred)
        return;
    // f: how far top and bottom move in; e: how far left and right move in (negative: out).
    const float f = (h - ph * w / pw) / 2.0f;
    // For 1080 x 2400 and a preferred 1080 x 1920, f is 240 and e is -135. ScaleToFit insets top
    // and bottom to 1080 x 1920; ScaleToFill widens the sides to 1350 x 2400.
    const float e = (w - h / ph * pw) / 2.0f;
    const bool taller = shape > preferred;
    bool insetVertically = false;
    switch (screenScaleType) {
    case ScreenScaleType::ScaleToFit: insetVertically = taller; break;
    case ScreenScaleType::ScaleToFill: insetVertically = !taller; break;
    default: return;
    }
    if (insetVertically) {
        rectTransform->SetOffsetMin({0, f});
        rectTransform->SetOffsetMax({0, -f});
    } else {
        rectTransform->SetOffsetMin({e, 0});
        rectTransform->SetOffsetMax({-e, 0});
    }
}

} // namespace Utility
