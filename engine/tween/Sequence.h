#pragma once
// A handle to a sequence: tweens, intervals and callbacks on one timeline, itself a tween (it can
// loop, be nested, killed and completed). Build it in the frame it is made; it starts the next.
// TweenManager owns the sequence and its steps; killing the sequence kills its steps.
#include <functional>
#include <string>

#include "engine/tween/Tween.h"

namespace eng {

class SequenceCore;

class Sequence : public Tween {
public:
    Sequence() = default;
    static Sequence Create();

    // After everything placed so far.
    Sequence Append(Tween step) const;
    // At the same time as the step (or callback) placed last.
    Sequence Join(Tween step) const;
    Sequence Insert(float at, Tween step) const;
    Sequence AppendInterval(float seconds) const;
    // Moves everything placed so far later by `seconds`.
    Sequence PrependInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> callback) const;
    Sequence InsertCallback(float at, std::function<void()> callback) const;

    // The settings of Tween, returning the sequence for chaining. A sequence's ease shapes its
    // timeline and is Linear unless set.
    Sequence SetId(std::string id) const { return Wrap(Tween::SetId(std::move(id))); }
    Sequence SetTarget(Handle<Object> target) const { return Wrap(Tween::SetTarget(target)); }
    Sequence SetDelay(float seconds) const { return Wrap(Tween::SetDelay(seconds)); }
    Sequence SetEase(Ease ease) const { return Wrap(Tween::SetEase(ease)); }
    Sequence SetEase(const AnimationCurve& curve) const { return Wrap(Tween::SetEase(curve)); }
    Sequence SetLoops(int loops, LoopType type = LoopType::Restart) const { return Wrap(Tween::SetLoops(loops, type)); }
    Sequence SetUpdate(bool unscaled) const { return Wrap(Tween::SetUpdate(unscaled)); }
    Sequence SetAutoKill(bool autoKill) const { return Wrap(Tween::SetAutoKill(autoKill)); }
    Sequence OnStart(std::function<void()> a) const { return Wrap(Tween::OnStart(std::move(a))); }
    Sequence OnUpdate(std::function<void()> a) const { return Wrap(Tween::OnUpdate(std::move(a))); }
    Sequence OnStepComplete(std::function<void()> a) const { return Wrap(Tween::OnStepComplete(std::move(a))); }
    Sequence OnComplete(std::function<void()> a) const { return Wrap(Tween::OnComplete(std::move(a))); }
    Sequence OnKill(std::function<void()> a) const { return Wrap(Tween::OnKill(std::move(a))); }

private:
    explicit Sequence(SlotKey key) : Tween(key) {}
    Sequence Wrap(const Tween&) const { return *this; }
    // The sequence's core if steps may still be added to it.
    SequenceCore* Editable(const char* operation) const;
    void Place(double at, Tween step, const char* operation) const;
};

} // namespace eng
