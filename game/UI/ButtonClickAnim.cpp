/*
 * Pointer down and up each kill the running sequence and, if the button is interactable, start a
 * new one through ScaleTo. The single sequence member keeps the two from pulling at the scale
 * together.
 */
#include "game/UI/ButtonClickAnim.h"

#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"

void ButtonClickAnim::Awake() { btn = GetComponent<eng::Button>(); }

// A missing button counts as not interactable, so nothing animates.
bool ButtonClickAnim::Interactable() const {
    eng::Button* button = btn.Get();
    return button && button->Interactable();
}

void ButtonClickAnim::ScaleTo(float scale, bool settleAtEnd) {
    eng::Transform* transform = GetTransform();
    eng::Tween squeeze = eng::TransformTweens::Scale(transform, scale, ShakeTime).SetEase(eng::Ease::OutElastic);
    sequence = eng::Sequence::Create().Append(squeeze).SetId(TweenId);
    if (settleAtEnd) {
        // The callback holds a handle and a copied scale rather than this, so it can run after the
        // component is gone.
        eng::Handle<eng::Transform> target(transform);
        const float minScale = MinScale;
        sequence.OnComplete([target, minScale] {
            if (eng::Transform* t = target.Get())
                t->SetLocalScale({minScale, minScale, minScale});
        });
    }
}

void ButtonClickAnim::OnPointerDown(eng::PointerEventData&) {
    // A release spring still running jumps to its end first.
    sequence.Kill(true);
    // Aims below the resting size: with the defaults, 1 - 0.05 = 0.95.
    if (Interactable())
        ScaleTo(MinScale - ShakeStrength, false);
}

void ButtonClickAnim::OnPointerUp(eng::PointerEventData&) {
    // The squeeze stops where it stands and the spring starts from there.
    sequence.Kill(false);
    if (Interactable())
        ScaleTo(MinScale, true);
}
