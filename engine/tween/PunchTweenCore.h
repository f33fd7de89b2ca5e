#pragma once
// A punch: the value swings out by `Punch`, back past its start (as far as `Elasticity` lets it)
// and settles, `Vibrato` half-swings in all, ending exactly where it started. Owned by TweenManager.
#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/Mathf.h"
#include "engine/tween/TweenCore.h"

namespace eng {

template <class T>
class PunchTweenCore : public TweenCore {
public:
    PunchTweenCore(std::function<T()> getter, std::function<void(T)> setter, T punch, float duration,
                   int vibrato, float elasticity)
        : Getter(std::move(getter)), Setter(std::move(setter)), Punch(punch),
          Vibrato(std::max(vibrato, 1)), Elasticity(Mathf::Clamp01(elasticity)) {
        Duration = duration;
    }

    std::function<T()> Getter;
    std::function<void(T)> Setter;
    T Punch;
    int Vibrato;
    float Elasticity;
    T Start{};

protected:
    void Startup() override { Start = Getter(); }

    void Evaluate(int, float t, TweenGotoMode) override {
        float e = EaseValue(t);
        if (e <= 0.0f || e >= 1.0f) {
            Setter(Start);
            return;
        }
        float swing = std::sin(Mathf::PI * static_cast<float>(Vibrato) * e);
        if (swing < 0.0f)
            swing *= Elasticity;
        Setter(Start + Punch * (swing * (1.0f - e)));
    }
};

} // namespace eng
