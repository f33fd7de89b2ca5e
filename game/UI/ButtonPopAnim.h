#pragma once
// Makes the object pulse (scale 1 to 1.1 over 1.5 s along its curve, endlessly) to draw the
// eye; it starts each time the object is shown when playOnEnable is set. A component of the
// screen templates; the object owns it, the running tween belongs to the tweens.
#include "engine/scene/Component.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Tween.h"

class ButtonPopAnim : public eng::Component {
public:
    eng::AnimationCurve btnPopCurve = eng::AnimationCurve::EaseInOut(0, 0, 1, 1);
    bool playOnEnable = true;

    // Starts the pulse again from scale 1.
    void StartPop();
    // Ends the pulse at scale 1.
    void StopPop();

    eng::Tween PopTween() const { return btnPopAnim; }

protected:
    void Awake() override { btnTrans = GetTransform(); }
    void OnEnable() override {
        if (playOnEnable)
            StartPop();
    }
    void OnDisable() override { StopPop(); }

private:
    void SetScaleOne();

    eng::Transform* btnTrans = nullptr;
    eng::Tween btnPopAnim;
};
