/*
 * Builds an entrance and an exit timeline for an offer card by inserting each tween at an absolute
 * time, so that neighbouring steps overlap. A null card or button only loses its own step; the
 * others keep their times. No starting pose is set here, so the caller puts the card out of place
 * and the buttons at scale 0 before Entry.
 */
#include "game/UI/OfferPanelAnim.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "game/UI/ButtonPopAnim.h"
#include "game/UI/ScreenSteps.h"

using ScreenSteps::ScaleTo;

namespace {

} // namespace

eng::Sequence OfferPanelAnim::Entry(eng::SceneObject* owner, eng::Transform* card, eng::Button* continueButton,
                                    eng::Button* quitButton) {
    eng::Sequence s = eng::Sequence::Create().SetTarget(eng::Handle<eng::Object>(owner));
    if (card)
        s.Insert(0, eng::TransformTweens::LocalMove(card, {0, 0, 0}, 0.8f).SetEase(eng::Ease::OutBack));
    if (continueButton)
        s.Insert(0.8f, ScaleTo(continueButton, 1, 0.5f, eng::Ease::OutBack));
    if (quitButton)
        s.Insert(1.0f, ScaleTo(quitButton, 1, 0.5f, eng::Ease::OutBack));
    // The callback runs 2.5 s later, when the button may be gone, so it holds a handle and looks
    // the button up again.
    eng::Handle<eng::Button> pulsed = continueButton;
    s.InsertCallback(2.5f, [pulsed] {
        if (eng::Button* b = pulsed.Get())
            if (auto* pop = b->GetSceneObject()->GetComponent<ButtonPopAnim>())
                pop->StartPop();
    });
    return s;
}

eng::Sequence OfferPanelAnim::Exit(eng::SceneObject* owner, eng::Transform* card, eng::Vector3 below,
                                   eng::Button* continueButton, eng::Button* quitButton, std::function<void()> closed) {
    eng::Sequence s = eng::Sequence::Create().SetTarget(eng::Handle<eng::Object>(owner));
    if (quitButton)
        s.Insert(0, ScaleTo(quitButton, 0, 0.5f, eng::Ease::InBack));
    if (continueButton)
        s.Insert(0.2f, ScaleTo(continueButton, 0, 0.5f, eng::Ease::InBack));
    if (card)
        s.Insert(0.7f, eng::TransformTweens::LocalMove(card, below, 0.5f).SetEase(eng::Ease::InBack));
    // Set at the card's landing, 0.7 + 0.5 = 1.2 s, and inserted even when every part is null, so
    // the caller still hears of the close.
    s.InsertCallback(1.2f, [closed = std::move(closed)] {
        if (closed)
            closed();
    });
    return s;
}
