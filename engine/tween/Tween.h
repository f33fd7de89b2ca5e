#pragma once
// A handle to a tween (or, through Sequence, a sequence). Cheap to copy and safe to keep: once the
// tween is killed or freed the handle is stale, every call on it does nothing and IsAlive is false.
// TweenManager owns the tween itself.
//
//   Tween::To(target, getter, setter, end, duration)  value tweens (float, int, Vector2/3, Color)
//   Tween::Punch / Tween::Rotate                      punches and rotations about the view axis
//   settings (SetId ... OnKill) return the handle for chaining; control (Play ... Kill) and queries
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Color.h"
#include "engine/core/Handle.h"
#include "engine/core/SlotMap.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/RotateMode.h"

namespace eng {

class TweenCore;

class Tween {
public:
    Tween() = default;

    // A tween of the value behind `getter` and `setter` to `endValue`. The start value is read when
    // the tween starts (after its delay). The value type follows the getter: float, int, Vector2,
    // Vector3 or Color.
    template <class Getter, class Setter>
    static Tween To(Getter getter, Setter setter, std::invoke_result_t<Getter&> endValue, float duration) {
        using T = std::decay_t<std::invoke_result_t<Getter&>>;
        static_assert(std::is_same_v<T, float> || std::is_same_v<T, int> || std::is_same_v<T, Vector2> ||
                          std::is_same_v<T, Vector3> || std::is_same_v<T, Color>,
                      "a tween animates a float, int, Vector2, Vector3 or Color");
        return Make<T>(std::function<T()>(std::move(getter)), std::function<void(T)>(std::move(setter)),
                       endValue, duration);
    }
    // The same, bound to `target`: when the target is gone the tween is killed quietly.
    template <class Getter, class Setter>
    static Tween To(Handle<Object> target, Getter getter, Setter setter,
                    std::invoke_result_t<Getter&> endValue, float duration) {
        return To(std::move(getter), std::move(setter), endValue, duration).SetTarget(target);
    }

    // Swings the value out by `punch` and back, `vibrato` half-swings, going back past the start
    // by `elasticity` (0..1) of each swing; ends where it started.
    static Tween Punch(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 punch,
                       float duration, int vibrato = 10, float elasticity = 1.0f);
    static Tween Punch(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 punch,
                       float duration, int vibrato = 10, float elasticity = 1.0f);
    // An angle in degrees about the view axis.
    static Tween Rotate(std::function<float()> getter, std::function<void(float)> setter, float endAngle,
                        float duration, RotateMode mode = RotateMode::Fast);

    // Settings. Call them before the tween starts (the frame after it was made); loops, delay
    // and duration of a step are read when it is put in a sequence.
    Tween SetId(std::string id) const;
    Tween SetTarget(Handle<Object> target) const;
    Tween SetDelay(float seconds) const;
    Tween SetEase(Ease ease) const;
    // `overshootOrAmplitude`: Back's overshoot or Elastic's amplitude; `period`: Elastic's period.
    Tween SetEase(Ease ease, float overshootOrAmplitude, float period = 0.0f) const;
    Tween SetEase(const AnimationCurve& curve) const;
    // `loops` -1 loops for ever.
    Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;
    // The end value is an offset from the start value.
    Tween SetRelative(bool relative = true) const;
    // Turns the tween round: it runs from its end value (an offset from the current value when
    // `relative`) to the current value, which jumps to the start at once.
    Tween From(bool relative = false) const;
    // The same with an explicit start value; the end is the current value. T matches the tween's type.
    template <class T>
    Tween From(T fromValue, bool relative = false) const;
    // Unscaled: runs in real time, also while the time scale is 0.
    Tween SetUpdate(bool unscaled) const;
    // Off: the tween stays alive after it completes, so it can be rewound and played again.
    Tween SetAutoKill(bool autoKill) const;
    Tween OnStart(std::function<void()> action) const;
    Tween OnUpdate(std::function<void()> action) const;
    Tween OnStepComplete(std::function<void()> action) const;
    Tween OnComplete(std::function<void()> action) const;
    // Runs whenever the tween ends: completed, killed, or its target gone.
    Tween OnKill(std::function<void()> action) const;

    // Control. A tween inside a sequence is controlled through its sequence; these do nothing on it.
    void Play() const;
    void Pause() const;
    void Restart() const;
    void Rewind() const;
    // Jumps to the end: complete actions run, start actions and a sequence's plain callbacks do not.
    void Complete() const;
    // With `complete`, completes first: the complete action runs, then the kill action.
    void Kill(bool complete = false) const;

    // Queries; a stale handle answers false, 0 or "".
    bool IsAlive() const;
    explicit operator bool() const { return IsAlive(); }
    bool IsPlaying() const;
    bool IsComplete() const;
    // Seconds, without the delay; with `includeLoops`, all loops (infinity when endless).
    float Duration(bool includeLoops = true) const;
    float Elapsed(bool includeLoops = true) const;
    int CompletedLoops() const;
    std::string_view Id() const;
    SlotKey Key() const { return m_Key; }
    friend bool operator==(const Tween& a, const Tween& b) { return a.m_Key == b.m_Key; }

protected:
    explicit Tween(SlotKey key) : m_Key(key) {}
    TweenCore* Core() const;
    // The core if it is alive and not a step of a sequence; logs when it is a step.
    TweenCore* RootCore(const char* operation) const;

private:
    template <class T>
    static Tween Make(std::function<T()> getter, std::function<void(T)> setter, T endValue, float duration);

    SlotKey m_Key;
};

} // namespace eng
