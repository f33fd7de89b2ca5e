#pragma once
// The gift picture of the level end screens: a grey gift with a coloured one over it whose fill
// is the gift bar. A component of the end screens' templates; the object owns it.
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

class GiftCtrl : public eng::Component {
public:
    eng::Handle<eng::RectTransform> BlackGift;
    eng::Handle<eng::RectTransform> ColoredGift;
    eng::Handle<eng::Image> ColoredGiftImage;

    // From a full bar the coloured gift only pops to full size; otherwise the fill runs from
    // `from` to min(`to`, 1) over `duration`.
    eng::Tween ChangePercent(float from, float to, float duration);
    void SetColoredGift(float fill);

protected:
    void Awake() override;
};
