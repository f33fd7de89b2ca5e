#pragma once
// Squeezes the button on its object while it is pressed and springs it back on release, both
// with an elastic ease under the tween id "buttonClickAnim". A component of the screen
// templates; the object owns it, the running sequence belongs to the tweens.
#include "engine/core/Handle.h"
#include "engine/input/EventHandlers.h"
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"

class ButtonClickAnim : public eng::Component, public eng::IPointerDownHandler, public eng::IPointerUpHandler {
public:
    static constexpr const char* TweenId = "buttonClickAnim";

    float MinScale = 1.0f;
    float ShakeStrength = 0.05f;
    float ShakeTime = 0.6f; // seconds

    void OnPointerDown(eng::PointerEventData& eventData) override;
    void OnPointerUp(eng::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void OnDisable() override { sequence.Kill(false); }
    void OnDestroy() override { sequence.Kill(false); }

private:
    bool Interactable() const;
    void ScaleTo(float scale, bool settleAtEnd);

    eng::Sequence sequence;
    eng::Handle<eng::Button> btn;
};
