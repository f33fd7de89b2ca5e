#pragma once
// The bar's link between two points: it fills once the player moves on from the first of them.
// A component of the game screen's template; the object owns it.
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"

namespace ChallengeLevel {

class ChallengeLevelProgressSliderCtrl : public eng::Component {
public:
    eng::Handle<eng::Image> fillImage;

    // Animated when animLength > 0 (the running sequence is returned); otherwise at once, with an
    // empty sequence.
    eng::Sequence SetSliderFill(float fillAmount, float animLength);
};

} // namespace ChallengeLevel
