/*
 * Starts a linear turn whose restart cannot be seen, since -360 degrees looks like 0.
 */
#include "game/UI/RotateHalo.h"

#include "engine/tween/TransformTweens.h"

void RotateHalo::Awake() {
    eng::TransformTweens::LocalRotateZ(GetTransform(), -360.0f, 18.0f, eng::RotateMode::FastBeyond360)
        .SetEase(eng::Ease::Linear)
        .SetLoops(-1, eng::LoopType::Restart);
}
