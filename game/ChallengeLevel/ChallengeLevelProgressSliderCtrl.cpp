/*
 * Fills the link between two points, at once for a length of zero or less and otherwise as a
 * sequence that the bar places between the star and the next ring.
 */
#include "game/ChallengeLevel/ChallengeLevelProgressSliderCtrl.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/UITweens.h"

namespace ChallengeLevel {

eng::Sequence ChallengeLevelProgressSliderCtrl::SetSliderFill(float fillAmount, float animLength) {
    eng::Image* fill = fillImage.Get();
    if (!fill)
        return {};
    if (!(animLength > 0)) {
        fill->SetFillAmount(fillAmount);
        return {};
    }
    return eng::Sequence::Create()
        .SetTarget(eng::Handle<eng::Object>(fill->GetSceneObject()))
        .Append(eng::UITweens::FillAmount(fill, fillAmount, animLength));
}

} // namespace ChallengeLevel
