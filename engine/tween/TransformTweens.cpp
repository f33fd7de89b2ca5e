#include "engine/tween/TransformTweens.h"

#include "engine/scene/Transform.h"

namespace eng {

// The setters write through the raw pointer: a tween bound to its transform is killed before any
// write once the transform is gone.

Tween TransformTweens::Move(Transform* t, Vector3 end, float duration) {
    return Tween::To(t, [t] { return t->Position(); }, [t](Vector3 v) { t->SetPosition(v); }, end, duration);
}

Tween TransformTweens::MoveX(Transform* t, float end, float duration) {
    return Tween::To(
        t, [t] { return t->Position().x; },
        [t](float x) {
            Vector3 p = t->Position();
            p.x = x;
            t->SetPosition(p);
        },
        end, duration);
}

Tween TransformTweens::MoveY(Transform* t, float end, float duration) {
    return Tween::To(
        t, [t] { return t->Position().y; },
        [t](float y) {
            Vector3 p = t->Position();
            p.y = y;
            t->SetPosition(p);
        },
        end, duration);
}

Tween TransformTweens::MoveZ(Transform* t, float end, float duration) {
    return Tween::To(
        t, [t] { return t->Position().z; },
        [t](float z) {
            Vector3 p = t->Position();
            p.z = z;
            t->SetPosition(p);
        },
        end, duration);
}

Tween TransformTweens::LocalMove(Transform* t, Vector3 end, float duration) {
    return Tween::To(t, [t] { return t->LocalPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); }, end,
                     duration);
}

Tween TransformTweens::LocalMoveX(Transform* t, float end, float duration) {
    return Tween::To(
        t, [t] { return t->LocalPosition().x; },
        [t](float x) {
            Vector3 p = t->LocalPosition();
            p.x = x;
            t->SetLocalPosition(p);
        },
        end, duration);
}

Tween TransformTweens::LocalMoveY(Transform* t, float end, float duration) {
    return Tween::To(
        t, [t] { return t->LocalPosition().y; },
        [t](float y) {
            Vector3 p = t->LocalPosition();
            p.y = y;
            t->SetLocalPosition(p);
        },
        end, duration);
}

Tween TransformTweens::LocalMoveZ(Transform* t, float end, float duration) {
    return Tween::To(
        t, [t] { return t->LocalPosition().z; },
        [t](float z) {
            Vector3 p = t->LocalPosition();
            p.z = z;
            t->SetLocalPosition(p);
        },
        end, duration);
}

Tween TransformTweens::Scale(Transform* t, Vector3 end, float duration) {
    return Tween::To(t, [t] { return t->LocalScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, end, duration);
}

Tween TransformTweens::Scale(Transform* t, float uniformEnd, float duration) {
    return Scale(t, Vector3{uniformEnd, uniformEnd, uniformEnd}, duration);
}

Tween TransformTweens::ScaleX(Transform* t, float end, float duration) {
    return Tween::To(
        t, [t] { return t->LocalScale().x; },
        [t](float x) {
            Vector3 s = t->LocalScale();
            s.x = x;
            t->SetLocalScale(s);
        },
        end, duration);
}

Tween TransformTweens::ScaleY(Transform* t, float end, float duration) {
    return Tween::To(
        t, [t] { return t->LocalScale().y; },
        [t](float y) {
            Vector3 s = t->LocalScale();
            s.y = y;
            t->SetLocalScale(s);
        },
        end, duration);
}

Tween TransformTweens::LocalRotateZ(Transform* t, float endDegrees, float duration, RotateMode mode) {
    return Tween::Rotate(
               [t] { return t->LocalEulerAngles().z; },
               [t](float z) {
                   Vector3 e = t->LocalEulerAngles();
                   e.z = z;
                   t->SetLocalEulerAngles(e);
               },
               endDegrees, duration, mode)
        .SetTarget(t);
}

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
