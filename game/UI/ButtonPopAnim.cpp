/*
 * Keeps one looping scale tween, replaced on each start and killed on each stop, with the scale
 * reset to 1 both times.
 */
#include "game/UI/ButtonPopAnim.h"

#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"

void ButtonPopAnim::SetScaleOne() {
    if (eng::Transform* t = GetTransform())
        t->SetLocalScale({1, 1, 1});
}

void ButtonPopAnim::StartPop() {
    // Covers a start that comes before Awake has stored the transform.
    if (!btnTrans)
        btnTrans = GetTransform();
    // The tween grows from the current scale, so an interrupted pulse must be reset first.
    SetScaleOne();
    btnPopAnim.Kill(false);
    eng::Handle<eng::Transform> target(btnTrans);
    btnPopAnim = eng::TransformTweens::Scale(btnTrans, 1.1f, 1.5f)
                     .SetEase(btnPopCurve)
                     .SetLoops(-1, eng::LoopType::Restart)
                     .OnComplete([target] {
                         if (eng::Transform* t = target.Get())
                             t->SetLocalScale({1, 1, 1});
                     });
}

void ButtonPopAnim::StopPop() {
    btnPopAnim.Kill(true);
    SetScaleOne();
}
