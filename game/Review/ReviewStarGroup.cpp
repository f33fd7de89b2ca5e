/*
 * Animates a row of five rating stars with tweens that share one id, so starting either animation
 * first stops whatever the other left running. Awake wires the taps but does not start the blink;
 * a caller does that through PlayLoopStarsAnim.
 */
#include "game/Review/ReviewStarGroup.h"

#include "engine/scene/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITweens.h"

void ReviewStarGroup::Awake() {
    eng::Handle<ReviewStarGroup> self(this);
    for (int i = 0; i < 5; ++i)
        if (starsBtn[i])
            starsBtn[i]->onClick.AddListener([self, i] {
                if (ReviewStarGroup* group = self.Get())
                    group->PlayStarsAnim(i);
            });
}

void ReviewStarGroup::PlayLoopStarsAnim() {
    eng::Tweens::Kill(TweenId, false);
    for (eng::Image* star : starsImage) {
        if (!star)
            continue;
        star->SetColor({0, 0, 0, 0});
        // An earlier tap may have shrunk this star to 0; without the reset it would blink unseen.
        star->GetTransform()->SetLocalScale({1, 1, 1});
        eng::Sequence::Create()
            .AppendInterval(0.8f)
            .Append(eng::UITweens::Color(star, {1, 1, 1, 1}, 0.8f))
            .Append(eng::UITweens::Color(star, {0, 0, 0, 0}, 0.8f))
            .SetLoops(-1)
            .SetId(TweenId);
    }
}

void ReviewStarGroup::PlayStarsAnim(int index) {
    // The blink repeats without end, so it has to stop before the colours are set, or it would go
    // on fading the stars.
    eng::Tweens::Kill(TweenId, true);
    for (int j = 0; j < 5; ++j) {
        eng::Image* star = starsImage[j];
        if (!star)
            continue;
        star->SetColor({1, 1, 1, 1});
        // With index 2, stars 0 to 2 scale to 1 and stars 3 and 4 to 0.
        eng::TransformTweens::Scale(star->GetTransform(), j <= index ? 1.0f : 0.0f, 0.1f)
            .SetEase(eng::Ease::OutBack)
            .SetId(TweenId);
    }
}
