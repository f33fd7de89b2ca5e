#pragma once
// The ease formulas: progress 0..1 in, eased progress out (0 at 0 and 1 at 1 for every ease;
// Back and Elastic overshoot in between). Stateless; used by tweens and by anyone who needs a curve.
#include "engine/tween/Ease.h"

namespace eng {

class Easing {
public:
    // Back's default overshoot; Elastic reads the same parameter as its amplitude.
    static constexpr float DefaultOvershoot = 1.70158f;

    // `overshootOrAmplitude` is Back's overshoot or Elastic's amplitude; `period` is Elastic's
    // period (0 picks 0.3, or 0.45 for InOutElastic). Other eases ignore both.
    static float Evaluate(Ease ease, float t, float overshootOrAmplitude = DefaultOvershoot,
                          float period = 0.0f);
};

} // namespace eng
