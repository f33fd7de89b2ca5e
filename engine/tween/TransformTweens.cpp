/*
 * Builds tweens of a Transform's position, scale and local z angle out of the generic factories of
 * Tween. Whole-vector moves and scales pass getter and setter lambdas to Tween::To, single axes go
 * through AxisTo, and the rotation and punches use Tween::Rotate and Tween::Punch. Nothing is
 * written to the transform here: the lambdas run later, when the tween is evaluated. They capture
 * the raw pointer, so every tween made here must also be bound to the transform as its target.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/scene/Transform.h"

namespace eng {

// The setters write through the raw pointer: a tween bound to its transform is killed before any
// write once the transform is gone.

namespace {

using Getter = Vector3 (Transform::*)() const;
using Setter = void (Transform::*)(Vector3);

// One axis of a vector property: the other two axes are read again at every write, so another
// tween or the game may move them meanwhile.
Tween AxisTo(Transform* t, Getter get, Setter set, float Vector3::*axis, float end, float duration) {
    // The member pointers are captured by value, so one helper serves position, local position and
    // scale. With MoveY to 5 on a transform at (1, 2, 3), the start is 2; if x has become 4
    // meanwhile, a write of 3.5 gives (4, 3.5, 3).
    return Tween::To(
        t, [t, get, axis] { return (t->*get)().*axis; },
        [t, get, set, axis](float value) {
            Vector3 v = (t->*get)();
            v.*axis = value;
            (t->*set)(v);
        },
        end, duration);
}

} // namespace

// Writes all three axes at every step, so it competes with an axis tween running on the same
// position; MoveX, MoveY and MoveZ can run together.
Tween TransformTweens::Move(Transform* t, Vector3 end, float duration) {
    return Tween::To(t, [t] { return t->Position(); }, [t](Vector3 v) { t->SetPosition(v); }, end, duration);
}

Tween TransformTweens::MoveX(Transform* t, float end, float duration) {
    return AxisTo(t, &Transform::Position, &Transform::SetPosition, &Vector3::x, end, duration);
}

Tween TransformTweens::MoveY(Transform* t, float end, float duration) {
    return AxisTo(t, &Transform::Position, &Transform::SetPosition, &Vector3::y, end, duration);
}

Tween TransformTweens::MoveZ(Transform* t, float end, float duration) {
    return AxisTo(t, &Transform::Position, &Transform::SetPosition, &Vector3::z, end, duration);
}

Tween TransformTweens::LocalMove(Transform* t, Vector3 end, float duration) {
    return Tween::To(t, [t] { return t->LocalPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); }, end,
                     duration);
}

Tween TransformTweens::LocalMoveX(Transform* t, float end, float duration) {
    return AxisTo(t, &Transform::LocalPosition, &Transform::SetLocalPosition, &Vector3::x, end, duration);
}

Tween TransformTweens::LocalMoveY(Transform* t, float end, float duration) {
    return AxisTo(t, &Transform::LocalPosition, &Transform::SetLocalPosition, &Vector3::y, end, duration);
}

Tween TransformTweens::LocalMoveZ(Transform* t, float end, float duration) {
    return AxisTo(t, &Transform::LocalPosition, &Transform::SetLocalPosition, &Vector3::z, end, duration);
}

Tween TransformTweens::Scale(Transform* t, Vector3 end, float duration) {
    return Tween::To(t, [t] { return t->LocalScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, end, duration);
}

// Every axis ends at the same value, each from its own start: (1, 2, 4) with an end of 2 becomes
// (2, 2, 2), so proportions are not kept.
Tween TransformTweens::Scale(Transform* t, float uniformEnd, float duration) {
    return Scale(t, Vector3{uniformEnd, uniformEnd, uniformEnd}, duration);
}

Tween TransformTweens::ScaleX(Transform* t, float end, float duration) {
    return AxisTo(t, &Transform::LocalScale, &Transform::SetLocalScale, &Vector3::x, end, duration);
}

Tween TransformTweens::ScaleY(Transform* t, float end, float duration) {
    return AxisTo(t, &Transform::LocalScale, &Transform::SetLocalScale, &Vector3::y, end, duration);
}

// Tween::Rotate takes no target, so the chained SetTarget does the binding; without it the lambdas
// could use the pointer after the transform is gone.
Tween TransformTweens::LocalRotateZ(Transform* t, float endDegrees, float duration, RotateMode mode) {
    return Tween::Rotate(
               [t] { return t->LocalEulerAngles().z; },
               [t](float z) {
                   // Only z is replaced; x and y are read afresh, so changes made to them
                   // meanwhile survive.
                   Vector3 e = t->LocalEulerAngles();
                   e.z = z;
                   t->SetLocalEulerAngles(e);
               },
               endDegrees, duration, mode)
        .SetTarget(t);
}

// Bound by SetTarget for the same reason as the rotation, since Tween::Punch has no target
// parameter either.
Tween TransformTweens::PunchScale(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Tween::Punch([t] { return t->LocalScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, punch,
                        duration, vibrato, elasticity)
        .SetTarget(t);
}

Tween TransformTweens::PunchPosition(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Tween::Punch([t] { return t->LocalPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); }, punch,
                        duration, vibrato, elasticity)
        .SetTarget(t);
}

} // namespace eng
