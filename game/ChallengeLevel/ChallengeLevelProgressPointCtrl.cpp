/*
 * Changes a point's star, ring and overall size, either at once or as sequences that the progress
 * bar inserts into its own timeline. The star's scale belongs to the star and the pop's to the
 * whole point, so both can run together.
 */
#include "game/ChallengeLevel/ChallengeLevelProgressPointCtrl.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UITweens.h"

namespace ChallengeLevel {

eng::Sequence ChallengeLevelProgressPointCtrl::SetPointInFill(bool isFill, float animLength) {
    eng::Image* star = starImage.Get();
    if (!star)
        return {};
    eng::Transform* t = star->GetTransform();
    if (!(animLength > 0)) {
        const float s = isFill ? 1.0f : 0.0f;
        t->SetLocalScale({s, s, s});
        // The angle is reset as well, because an animation stopped midway leaves the star tilted.
        t->SetLocalEulerAngles({0, 0, 0});
        return {};
    }
    // Each half scales and turns together: with 0.2 s the star reaches its peak at 0.1 s and is
    // upright at scale 1 at 0.2 s.
    const float half = animLength / 2;
    return eng::Sequence::Create()
        .SetTarget(eng::Handle<eng::Object>(star->GetSceneObject()))
        .Append(eng::TransformTweens::Scale(t, 1.3f, half))
        .Join(eng::TransformTweens::LocalRotateZ(t, 15.0f, half))
        .Append(eng::TransformTweens::Scale(t, 1.0f, half).SetEase(eng::Ease::InSine))
        .Join(eng::TransformTweens::LocalRotateZ(t, 0.0f, half).SetEase(eng::Ease::InSine));
}

eng::Sequence ChallengeLevelProgressPointCtrl::SetPointOutFill(float fillAmount, float animLength) {
    eng::Image* ring = outFillImage.Get();
    if (!ring)
        return {};
    if (!(animLength > 0)) {
        ring->SetFillAmount(fillAmount);
        return {};
    }
    // No start value is given here; SetBase empties the next ring before the bar asks for this.
    return eng::Sequence::Create()
        .SetTarget(eng::Handle<eng::Object>(ring->GetSceneObject()))
        .Append(eng::UITweens::FillAmount(ring, fillAmount, animLength));
}

eng::Sequence ChallengeLevelProgressPointCtrl::PopPoint() {
    eng::Transform* t = GetTransform();
    if (!t)
        return {};
    return eng::Sequence::Create()
        .SetTarget(eng::Handle<eng::Object>(GetSceneObject()))
        .Append(eng::TransformTweens::PunchScale(t, {0.1f, 0.1f, 0.1f}, 0.5f, 10, 1.0f));
}

} // namespace ChallengeLevel
