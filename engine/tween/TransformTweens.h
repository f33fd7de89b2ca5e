#pragma once
// Tween shortcuts for a scene object's Transform: world and local position (whole or one axis),
// scale, local rotation about z, punches of scale and position. Each tween is bound to the
// transform, so it dies quietly with its object. Static; the tweens belong to TweenManager.
#include "engine/core/Vector3.h"
#include "engine/tween/RotateMode.h"
#include "engine/tween/Tween.h"

namespace eng {

class Transform;

class TransformTweens {
public:
    static Tween Move(Transform* transform, Vector3 end, float duration);
    static Tween MoveX(Transform* transform, float end, float duration);
    static Tween MoveY(Transform* transform, float end, float duration);
    static Tween MoveZ(Transform* transform, float end, float duration);
    static Tween LocalMove(Transform* transform, Vector3 end, float duration);
    static Tween LocalMoveX(Transform* transform, float end, float duration);
    static Tween LocalMoveY(Transform* transform, float end, float duration);
    static Tween LocalMoveZ(Transform* transform, float end, float duration);

    // Local scale.
    static Tween Scale(Transform* transform, Vector3 end, float duration);
    static Tween Scale(Transform* transform, float uniformEnd, float duration);
    static Tween ScaleX(Transform* transform, float end, float duration);
    static Tween ScaleY(Transform* transform, float end, float duration);

    // The local z angle in degrees; FastBeyond360 turns by the whole difference (0 to -360: a turn).
    static Tween LocalRotateZ(Transform* transform, float endDegrees, float duration,
                              RotateMode mode = RotateMode::Fast);

    // Punches of the local scale and the local position; they end where they started.
    static Tween PunchScale(Transform* transform, Vector3 punch, float duration, int vibrato = 10,
                            float elasticity = 1.0f);
    static Tween PunchPosition(Transform* transform, Vector3 punch, float duration, int vibrato = 10,
                               float elasticity = 1.0f);
};

} // namespace eng
