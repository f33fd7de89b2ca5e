#pragma once
// A timeline of tweens, intervals and callbacks placed at times. It owns the order of its steps;
// TweenManager owns the step cores themselves and frees them with the sequence.
#include <functional>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace eng {

class SequenceCore : public TweenCore {
public:
    struct Item {
        double Start = 0.0;
        double Length = 0.0;
        TweenCore* Step = nullptr;             // null: a plain callback
        std::function<void()> Callback;
        bool Done = false;                     // reached its end in this pass of the timeline
    };

    SequenceCore() { EaseType = Ease::Linear; }

    bool IsSequence() const override { return true; }
    // Places `step` at `at`; a step's delay and loops count in its length.
    void AddStep(double at, TweenCore* step);
    void AddCallback(double at, std::function<void()> callback);
    void AddInterval(double length);
    void Prepend(double length);
    double LastStart() const { return m_LastStart; }
    double Length() const { return m_Length; }

    void ResetForReplay() override;
    void CollectChildren(std::vector<TweenCore*>& out) const override;

protected:
    void Startup() override;
    void Evaluate(int loopIndex, float t, TweenGotoMode mode) override;
    void BeginLoop(int loopIndex) override;
    void KillChildren() override;

private:
    void ApplyTime(double local, TweenGotoMode mode);
    void ResetItems();

    std::vector<Item> m_Items;
    double m_Length = 0.0;
    double m_LastStart = 0.0;
    double m_LocalTime = 0.0;
};

} // namespace eng
