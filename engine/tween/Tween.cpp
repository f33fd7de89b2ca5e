/*
 * Turns calls on a handle into changes of the tween core that TweenManager holds. The factories
 * build a core, hand it to the manager and keep only the key it returns. Later calls look the core
 * up again through Core, and a null result is how they learn that the tween is gone. Settings and
 * queries work on any live tween, while the control methods go through RootCore, which refuses a
 * step of a sequence. Settings return a copy of the handle even when there was nothing to set, so
 * a chain never breaks.
 */
#include "engine/tween/Tween.h"

#include <limits>
#include <memory>

#include "engine/core/Log.h"
#include "engine/tween/PunchTweenCore.h"
#include "engine/tween/RotationTweenCore.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTweenCore.h"

namespace eng {

// Defined here rather than in the header, so that callers of Tween::To need not see ValueTweenCore
// or TweenManager.
template <class T>
Tween Tween::Make(std::function<T()> getter, std::function<void(T)> setter, T endValue, float duration) {
    auto core = std::make_unique<ValueTweenCore<T>>(std::move(getter), std::move(setter), endValue, duration);
    return Tween(TweenManager::Instance().Add(std::move(core)));
}

// Tween::To in the header links only against these instantiations. A new value type needs a line
// here and in the From list, an entry in the static_assert of Tween::To, and a branch in both
// SetRelative and From.
template Tween Tween::Make<float>(std::function<float()>, std::function<void(float)>, float, float);
template Tween Tween::Make<int>(std::function<int()>, std::function<void(int)>, int, float);
template Tween Tween::Make<Vector2>(std::function<Vector2()>, std::function<void(Vector2)>, Vector2, float);
template Tween Tween::Make<Vector3>(std::function<Vector3()>, std::function<void(Vector3)>, Vector3, float);
template Tween Tween::Make<Color>(std::function<Color()>, std::function<void(Color)>, Color, float);

Tween Tween::Punch(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 punch,
                   float duration, int vibrato, float elasticity) {
    auto core = std::make_unique<PunchTweenCore<Vector3>>(std::move(getter), std::move(setter), punch, duration,
                                                          vibrato, elasticity);
    return Tween(TweenManager::Instance().Add(std::move(core)));
}

Tween Tween::Punch(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 punch,
                   float duration, int vibrato, float elasticity) {
    auto core = std::make_unique<PunchTweenCore<Vector2>>(std::move(getter), std::move(setter), punch, duration,
                                                          vibrato, elasticity);
    return Tween(TweenManager::Instance().Add(std::move(core)));
}

Tween Tween::Rotate(std::function<float()> getter, std::function<void(float)> setter, float endAngle,
                    float duration, RotateMode mode) {
    auto core = std::make_unique<RotationTweenCore>(std::move(getter), std::move(setter), endAngle, duration, mode);
    return Tween(TweenManager::Instance().Add(std::move(core)));
}

// The pointer is looked up for every call and must not be kept: the manager owns the core and may
// free it later.
TweenCore* Tween::Core() const { return TweenManager::Instance().Find(m_Key); }

// Null means either that the tween is gone, which is silent, or that it is a step, which is
// logged. Moving a step on its own would put it out of line with the timeline that drives it.
TweenCore* Tween::RootCore(const char* operation) const {
    TweenCore* core = Core();
    if (core && core->Parent) {
        Log::Warning(std::string("Tween::") + operation + " on a step of a sequence does nothing; control the sequence");
        return nullptr;
    }
    return core;
}

Tween Tween::SetId(std::string id) const {
    if (TweenCore* core = Core())
        core->Id = std::move(id);
    return *this;
}

Tween Tween::SetTarget(Handle<Object> target) const {
    if (TweenCore* core = Core())
        core->Target = target;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    // Negative values become 0, and so does NaN, because the comparison is false for it.
    if (TweenCore* core = Core())
        core->Delay = seconds > 0.0f ? seconds : 0.0f;
    return *this;
}

Tween Tween::SetEase(Ease ease) const {
    if (TweenCore* core = Core()) {
        core->EaseType = ease;
        core->EaseParam = Easing::DefaultOvershoot;
        core->EasePeriod = 0.0f;
        // EaseValue prefers a curve whenever there is one, so an earlier curve has to go or the
        // new ease would have no effect.
        core->EaseCurve.reset();
    }
    return *this;
}

Tween Tween::SetEase(Ease ease, float overshootOrAmplitude, float period) const {
    if (TweenCore* core = Core()) {
        core->EaseType = ease;
        core->EaseParam = overshootOrAmplitude;
        core->EasePeriod = period;
        core->EaseCurve.reset();
    }
    return *this;
}

// Takes its own copy, so the caller's curve may change or go away afterwards. The ease type stays
// stored but is not used while the curve is set.
Tween Tween::SetEase(const AnimationCurve& curve) const {
    if (TweenCore* core = Core())
        core->EaseCurve = std::make_shared<const AnimationCurve>(curve);
    return *this;
}

Tween Tween::SetLoops(int loops, LoopType type) const {
    if (TweenCore* core = Core()) {
        // Brings the count into the range the core works with: 0 becomes 1, and anything below -1,
        // such as -5, becomes -1 for endless.
        if (loops == 0 || loops < -1)
            loops = loops == 0 ? 1 : -1;
        // Both are set because completing an endless tween overwrites Loops; Rewind restores it
        // from InitialLoops.
        core->Loops = core->InitialLoops = loops;
        core->Loop = type;
    }
    return *this;
}

// The flag lives in the typed core, so the type is found by trying each in turn. A core that
// matches none of them is left unchanged, without a log.
Tween Tween::SetRelative(bool relative) const {
    if (TweenCore* core = Core()) {
        if (auto* f = dynamic_cast<ValueTweenCore<float>*>(core)) f->Relative = relative;
        else if (auto* i = dynamic_cast<ValueTweenCore<int>*>(core)) i->Relative = relative;
        else if (auto* v2 = dynamic_cast<ValueTweenCore<Vector2>*>(core)) v2->Relative = relative;
        else if (auto* v3 = dynamic_cast<ValueTweenCore<Vector3>*>(core)) v3->Relative = relative;
        else if (auto* c = dynamic_cast<ValueTweenCore<Color>*>(core)) c->Relative = relative;
    }
    return *this;
}

namespace {

// Passes the end value given at creation as the start value. Returns false when the core is not of
// type T, which lets the caller try the next type.
template <class T>
bool ApplyFromEnd(TweenCore* core, bool relative) {
    auto* value = dynamic_cast<ValueTweenCore<T>*>(core);
    if (!value)
        return false;
    value->ApplyFrom(value->EndParam, relative);
    return true;
}

} // namespace

Tween Tween::From(bool relative) const {
    TweenCore* core = Core();
    // Once the tween has started its start and end are settled, so turning it round is ignored.
    if (!core || core->Started)
        return *this;
    // The || chain stops at the first type that matches; if none does, nothing happens and nothing
    // is logged.
    ApplyFromEnd<float>(core, relative) || ApplyFromEnd<int>(core, relative) ||
        ApplyFromEnd<Vector2>(core, relative) || ApplyFromEnd<Vector3>(core, relative) ||
        ApplyFromEnd<Color>(core, relative);
    return *this;
}

// The type must match exactly, as nothing is converted: From(1) on a float tween deduces int and
// ends in the error below, while From(1.0f) works.
template <class T>
Tween Tween::From(T fromValue, bool relative) const {
    TweenCore* core = Core();
    if (!core || core->Started)
        return *this;
    if (auto* value = dynamic_cast<ValueTweenCore<T>*>(core))
        value->ApplyFrom(fromValue, relative);
    else
        Log::Error("Tween::From: the start value's type does not match the tween's");
    return *this;
}

template Tween Tween::From<float>(float, bool) const;
template Tween Tween::From<int>(int, bool) const;
template Tween Tween::From<Vector2>(Vector2, bool) const;
template Tween Tween::From<Vector3>(Vector3, bool) const;
template Tween Tween::From<Color>(Color, bool) const;

Tween Tween::SetUpdate(bool unscaled) const {
    if (TweenCore* core = Core())
        core->Unscaled = unscaled;
    return *this;
}

Tween Tween::SetAutoKill(bool autoKill) const {
    if (TweenCore* core = Core())
        core->AutoKill = autoKill;
    return *this;
}

Tween Tween::OnStart(std::function<void()> action) const {
    if (TweenCore* core = Core())
        core->OnStart = std::move(action);
    return *this;
}

Tween Tween::OnUpdate(std::function<void()> action) const {
    if (TweenCore* core = Core())
        core->OnUpdate = std::move(action);
    return *this;
}

Tween Tween::OnStepComplete(std::function<void()> action) const {
    if (TweenCore* core = Core())
        core->OnStepComplete = std::move(action);
    return *this;
}

Tween Tween::OnComplete(std::function<void()> action) const {
    if (TweenCore* core = Core())
        core->OnComplete = std::move(action);
    return *this;
}

Tween Tween::OnKill(std::function<void()> action) const {
    if (TweenCore* core = Core())
        core->OnKill = std::move(action);
    return *this;
}

// Only lifts a pause. A completed tween stays at its end, because Advance skips it; Restart is
// what runs it again.
void Tween::Play() const {
    if (TweenCore* core = RootCore("Play"))
        core->Playing = true;
}

void Tween::Pause() const {
    if (TweenCore* core = RootCore("Pause"))
        core->Playing = false;
}

void Tween::Restart() const {
    if (TweenCore* core = RootCore("Restart"))
        core->Restart();
}

void Tween::Rewind() const {
    if (TweenCore* core = RootCore("Rewind"))
        core->Rewind();
}

void Tween::Complete() const {
    if (TweenCore* core = RootCore("Complete"))
        core->Complete();
}

void Tween::Kill(bool complete) const {
    if (TweenCore* core = RootCore("Kill"))
        core->Kill(complete);
}

bool Tween::IsAlive() const { return Core() != nullptr; }

// Also true while the delay is still running, since only the pause and completion flags count.
bool Tween::IsPlaying() const {
    TweenCore* core = Core();
    return core && core->Playing && !core->Completed;
}

bool Tween::IsComplete() const {
    TweenCore* core = Core();
    return core && core->Completed;
}

float Tween::Duration(bool includeLoops) const {
    TweenCore* core = Core();
    if (!core)
        return 0.0f;
    return includeLoops ? static_cast<float>(core->LoopsDuration()) : core->Duration;
}

// With a duration of 2, a position of 5 and two loops completed, the answer is 5 with loops and 5
// - 2 * 2 = 1 without.
float Tween::Elapsed(bool includeLoops) const {
    TweenCore* core = Core();
    if (!core)
        return 0.0f;
    if (includeLoops)
        return static_cast<float>(core->Position);
    // After the last loop the subtraction below would give 0: three loops of 2 seconds end at 6 -
    // 3 * 2. The full duration is reported instead.
    if (core->Completed)
        return core->Duration;
    return static_cast<float>(core->Position - static_cast<double>(core->CompletedLoops) * core->Duration);
}

int Tween::CompletedLoops() const {
    TweenCore* core = Core();
    return core ? core->CompletedLoops : 0;
}

// The view points into the core's own string, so copy it if it must outlast the tween or a later
// SetId.
std::string_view Tween::Id() const {
    TweenCore* core = Core();
    return core ? std::string_view(core->Id) : std::string_view();
}

} // namespace eng
