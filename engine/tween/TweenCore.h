#pragma once
// The settings and play state of one tween or sequence. TweenManager owns every core and frees it
// after it was killed (at the end of its update); callers hold Tween handles, never cores.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/SlotMap.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Easing.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenGotoMode.h"

namespace eng {

class SequenceCore;

class TweenCore {
public:
    virtual ~TweenCore() = default;

    // Settings.
    std::string Id;
    Handle<Object> Target;
    float Delay = 0.0f;
    float Duration = 0.0f;
    int Loops = 1; // -1: endless
    LoopType Loop = LoopType::Restart;
    Ease EaseType = DefaultEase;
    float EaseParam = Easing::DefaultOvershoot;
    float EasePeriod = 0.0f;
    std::shared_ptr<const AnimationCurve> EaseCurve;
    bool Unscaled = false;
    bool AutoKill = true;
    std::function<void()> OnStart, OnUpdate, OnStepComplete, OnComplete, OnKill;

    // Play state.
    SlotKey Key;
    SequenceCore* Parent = nullptr;
    bool Playing = true;
    bool Killed = false;
    bool Started = false;    // start values captured
    bool StartFired = false; // start action ran
    bool Completed = false;
    float DelayElapsed = 0.0f;
    double Position = 0.0; // time after the delay, across loops
    int CompletedLoops = 0;
    int InitialLoops = 1; // what Restart goes back to after Complete ended an endless tween
    int CreatedFrame = 0; // Time::FrameCount() when made
    bool Fresh = true;    // not yet seen by an update

    virtual bool IsSequence() const { return false; }
    bool TargetDead() const { return !Target.IsNull() && !Target.IsAlive(); }
    float EaseValue(float t) const;
    // Duration of all loops (an endless tween: infinity).
    double LoopsDuration() const;

    // A top-level tween's frame: pause and delay honoured.
    void Advance(float dt);
    // Forward to `position` (after the delay, across loops); never goes backwards.
    void GotoPosition(double position, TweenGotoMode mode);
    // A tween inside a sequence: `local` counts from the tween's place, its delay included.
    void GotoLocal(double local, TweenGotoMode mode);
    // A tween inside a sequence played backwards: writes the value at `local`, runs no action.
    void SeekBack(double local);

    void Complete();
    // Completing first runs the complete actions, then the kill action.
    void Kill(bool complete);
    // Back to the start values and paused; the next Play runs it again from its delay.
    void Rewind();
    void Restart();
    // Forget the play state so a sequence's next loop replays this tween (start values kept).
    virtual void ResetForReplay();
    virtual void CollectChildren(std::vector<TweenCore*>&) const {}

protected:
    // Captures the start values, the first time the tween runs.
    virtual void Startup() {}
    // Writes the state at progress t (0..1, already turned round for a backwards yoyo loop).
    virtual void Evaluate(int loopIndex, float t, TweenGotoMode mode) = 0;
    // Called when loop `loopIndex` (counted from 0) is about to play.
    virtual void BeginLoop(int) {}
    virtual void KillChildren() {}

    void EvaluateAt(int loopIndex, double t, TweenGotoMode mode);
    // Runs an action through a copy, so the action may replace or kill its own tween.
    static void Fire(const std::function<void()>& action);
};

} // namespace eng
