/*
 * Drives the gift bar by setting the coloured picture's fill; a missing picture gives an empty
 * tween or no change.
 */
#include "game/EndScreen/GiftCtrl.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UITweens.h"

void GiftCtrl::Awake() {
    if (!ColoredGiftImage && ColoredGift)
        ColoredGiftImage = ColoredGift->GetSceneObject()->GetComponent<eng::Image>();
}

eng::Tween GiftCtrl::ChangePercent(float from, float to, float duration) {
    if (from >= 1.0f) {
        if (eng::RectTransform* gift = ColoredGift.Get())
            return eng::TransformTweens::Scale(gift, 1.0f, 0.1f);
        return {};
    }
    eng::Image* image = ColoredGiftImage.Get();
    if (!image)
        return {};
    // The fill jumps to `from` as soon as this is called, before the tween plays. From 0.8 to 1.2,
    // it runs from 0.8 to 1.
    image->SetFillAmount(from);
    return eng::UITweens::FillAmount(image, std::min(to, 1.0f), duration);
}

void GiftCtrl::SetColoredGift(float fill) {
    if (eng::Image* image = ColoredGiftImage.Get())
        image->SetFillAmount(fill);
}
