#pragma once
// A tween of one value read and written through a getter and a setter. Made by Tween::To and
// owned by TweenManager like every core.
#include <functional>

#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenValue.h"

namespace eng {

template <class T>
class ValueTweenCore : public TweenCore {
public:
    ValueTweenCore(std::function<T()> getter, std::function<void(T)> setter, T endValue, float duration)
        : Getter(std::move(getter)), Setter(std::move(setter)), EndParam(endValue) {
        Duration = duration;
    }

    std::function<T()> Getter;
    std::function<void(T)> Setter;
    T EndParam;
    T Start{};
    T End{};
    T Change{};
    bool Relative = false;
    bool FromApplied = false;

    // "From" form: the tween runs from `from` (or current + `from`) to the current value, and the
    // value jumps to its start right now, so a delayed tween never shows its end first.
    void ApplyFrom(T from, bool relative) {
        End = Getter();
        Start = relative ? End + from : from;
        Change = End - Start;
        FromApplied = true;
        Setter(Start);
    }

protected:
    void Startup() override {
        if (FromApplied)
            return;
        Start = Getter();
        End = Relative ? Start + EndParam : EndParam;
        Change = End - Start;
    }

    void Evaluate(int loopIndex, float t, TweenGotoMode) override {
        float e = EaseValue(t);
        T value = e == 1.0f ? End : (e == 0.0f ? Start : TweenValue<T>::Lerp(Start, Change, e));
        if (Loop == LoopType::Incremental && loopIndex > 0)
            value = value + TweenValue<T>::Times(Change, loopIndex);
        Setter(value);
    }
};

} // namespace eng
