#pragma once
// One point of the challenge bar, standing for one scene: a ring that fills when the scene is
// reached and a star inside it that grows in when the scene is won. A component of the game
// screen's template; the object owns it.
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"

namespace ChallengeLevel {

class ChallengeLevelProgressPointCtrl : public eng::Component {
public:
    // The ring, a filled image; the star, shown by its scale.
    eng::Handle<eng::Image> outFillImage;
    eng::Handle<eng::Image> starImage;

    // Each returns the running animation when animLength > 0; otherwise it sets the end state at
    // once and returns an empty sequence.
    // Animated, the star always comes in: up to 1.3 turned 15 degrees, then back to 1 upright.
    eng::Sequence SetPointInFill(bool isFill, float animLength);
    eng::Sequence SetPointOutFill(float fillAmount, float animLength);
    // A short elastic swell of the whole point.
    eng::Sequence PopPoint();
};

} // namespace ChallengeLevel
