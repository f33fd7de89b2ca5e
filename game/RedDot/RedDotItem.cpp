/*
 * Ties a badge to the registry and drives its dot and pulse. Start registers it and sets the first
 * state, the registry then pushes changes through SetData, and OnDestroy takes it out and stops
 * the tween.
 */
#include "game/RedDot/RedDotItem.h"

#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/RedDot/RedDotSystem.h"

namespace V::RedDot {

void RedDotItem::Start() {
    // redDotTypes must be filled by now: a type added later is not registered, so notifying it
    // would not reach this badge.
    RedDotSystem::I().RegisterRedDot(redDotTypes, this);
    // Forced because the cache starts as false: an unforced false would return early and leave a
    // dot that the template shows.
    SetData(RedDotSystem::I().Check(redDotTypes), true);
}

void RedDotItem::OnDestroy() {
    RedDotSystem::I().UnRegisterRedDot(this);
    scaleAnim.Kill(false);
}

void RedDotItem::SetData(bool bRedDot, bool bForceRefresh) {
    if (!bForceRefresh && bRedDot == bCachedRedDot)
        return;
    if (eng::SceneObject* dot = goRedDot.Get())
        dot->SetActive(bRedDot);
    bCachedRedDot = bRedDot;
}

void RedDotItem::ScaleOne() {
    if (eng::Transform* t = scaleObj.Get())
        t->SetLocalScale({1, 1, 1});
}

void RedDotItem::DoScaleAnim() {
    scaleAnim.Kill(true);
    eng::Transform* target = scaleObj.Get();
    if (!target)
        return;
    // The pulse grows from the current scale, so it is put back to 1 first; from 1.05 it would
    // only run from 1.05 to 1.1.
    ScaleOne();
    eng::Handle<eng::Transform> handle(target);
    auto toOne = [handle] {
        if (eng::Transform* t = handle.Get())
            t->SetLocalScale({1, 1, 1});
    };
    scaleAnim = eng::TransformTweens::Scale(target, 1.1f, 1.5f)
                    .SetEase(animationCurve)
                    .SetLoops(-1, eng::LoopType::Restart)
                    .OnComplete(toOne)
                    .OnKill(toOne);
}

void RedDotItem::KillScaleAnim() {
    scaleAnim.Kill(true);
    // Also resets the scale when no pulse is running and so no kill callback fires.
    ScaleOne();
}

} // namespace V::RedDot
