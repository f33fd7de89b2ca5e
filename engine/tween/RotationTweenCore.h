#pragma once
// A rotation about the view axis, in degrees: the shortest way round, or the full amount in
// FastBeyond360 mode. Owned by TweenManager.
#include "engine/core/Mathf.h"
#include "engine/tween/RotateMode.h"
#include "engine/tween/ValueTweenCore.h"

namespace eng {

class RotationTweenCore : public ValueTweenCore<float> {
public:
    RotationTweenCore(std::function<float()> getter, std::function<void(float)> setter, float endAngle,
                      float duration, RotateMode mode)
        : ValueTweenCore<float>(std::move(getter), std::move(setter), endAngle, duration), Mode(mode) {}

    RotateMode Mode;

protected:
    void Startup() override {
        if (FromApplied)
            return;
        Start = Getter();
        if (Relative)
            Change = EndParam;
        else if (Mode == RotateMode::Fast)
            Change = Mathf::DeltaAngle(Start, EndParam);
        else
            Change = EndParam - Start;
        End = Start + Change;
    }
};

} // namespace eng
