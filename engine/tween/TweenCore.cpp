/*
 * Moves a tween along its timeline, through delay, loops and completion. Advance spends frame time
 * on the delay first and gives the rest to GotoPosition, which starts the tween, ends the loops it
 * crosses and evaluates the current one. A sequence drives its steps through GotoLocal and
 * SeekBack instead. Startup, Evaluate, BeginLoop and KillChildren are where a derived core such as
 * SequenceCore does its own work. User actions run in the middle of this and may kill the tween,
 * so Killed is checked again after them.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/tween/TweenManager.h"

namespace eng {

namespace {
// Frame steps summed in floats miss loop ends by a hair; this much short still counts as there.
constexpr double kEpsilon = 1e-5;
} // namespace

float TweenCore::EaseValue(float t) const {
    if (EaseCurve)
        return EaseCurve->EvaluateNormalized(t);
    return Easing::Evaluate(EaseType, t, EaseParam, EasePeriod);
}

double TweenCore::LoopsDuration() const {
    if (Loops < 0)
        return std::numeric_limits<double>::infinity();
    return static_cast<double>(Duration) * Loops;
}

void TweenCore::Fire(const std::function<void()>& action) {
    if (!action)
        return;
    // The action may set a new action on its own tween, which would destroy the function while it
    // runs; the copy keeps it alive.
    std::function<void()> copy = action;
    copy();
}

void TweenCore::EvaluateAt(int loopIndex, double t, TweenGotoMode mode) {
    float p = static_cast<float>(std::clamp(t, 0.0, 1.0));
    // Odd loops of a yoyo run backwards: a quarter into loop 1 evaluates at 0.75.
    if (Loop == LoopType::Yoyo && (loopIndex % 2) == 1)
        p = 1.0f - p;
    Evaluate(loopIndex, p, mode);
}

void TweenCore::Advance(float dt) {
    if (Killed || !Playing || Completed)
        return;
    if (DelayElapsed < Delay) {
        DelayElapsed += dt;
        if (DelayElapsed + static_cast<float>(kEpsilon) < Delay)
            return;
        // Time beyond the delay is not lost: with a delay of 0.5, 0.4375 elapsed and a step of
        // 0.125, the tween itself moves by 0.0625.
        dt = std::max(0.0f, DelayElapsed - Delay);
        DelayElapsed = Delay;
    }
    GotoPosition(Position + dt, TweenGotoMode::Play);
}

void TweenCore::GotoPosition(double target, TweenGotoMode mode) {
    if (Killed || Completed)
        return;
    // Startup waits until the first move, after the delay. ResetForReplay leaves Started set, so a
    // replay does not run it again.
    if (!Started) {
        Started = true;
        Startup();
    }
    if (mode == TweenGotoMode::Play && !StartFired) {
        StartFired = true;
        Fire(OnStart);
        if (Killed)
            return;
    }
    const bool endless = Loops < 0;
    const double total = LoopsDuration();
    // This path only goes forward; going back is left to SeekBack and Rewind.
    target = std::max(target, Position);
    if (target + kEpsilon >= total)
        target = total;

    bool finished = false;
    // An endless tween of zero length does one loop per call, as it would otherwise never leave
    // this loop.
    if (Duration <= 0.0f) {
        // A zero-length tween ends each loop the moment it runs.
        int last = endless ? CompletedLoops + 1 : Loops;
        while (CompletedLoops < last) {
            EvaluateAt(CompletedLoops, 1.0, mode);
            if (Killed)
                return;
            ++CompletedLoops;
            if (mode != TweenGotoMode::Silent) {
                Fire(OnStepComplete);
                if (Killed)
                    return;
            }
            if (CompletedLoops < last)
                BeginLoop(CompletedLoops);
        }
        finished = !endless;
        target = 0.0;
    } else {
        while (true) {
            if (!endless && CompletedLoops >= Loops) {
                finished = true;
                break;
            }
            // One step may cross several loops. With a duration of 1 and five loops, going from
            // 0.75 to 2.5 ends loops 0 and 1 at their full value, then evaluates loop 2 at 0.5.
            double loopEnd = static_cast<double>(CompletedLoops + 1) * Duration;
            if (target + kEpsilon < loopEnd)
                break;
            EvaluateAt(CompletedLoops, 1.0, mode);
            if (Killed)
                return;
            ++CompletedLoops;
            Position = loopEnd;
            if (mode != TweenGotoMode::Silent) {
                Fire(OnStepComplete);
                if (Killed)
                    return;
            }
            if (!endless && CompletedLoops >= Loops) {
                finished = true;
                break;
            }
            BeginLoop(CompletedLoops);
            if (Killed)
                return;
        }
        if (!finished) {
            double loopStart = static_cast<double>(CompletedLoops) * Duration;
            EvaluateAt(CompletedLoops, (target - loopStart) / Duration, mode);
            if (Killed)
                return;
        }
    }
    Position = std::max(Position, target);
    if (mode == TweenGotoMode::Play) {
        Fire(OnUpdate);
        if (Killed)
            return;
    }
    if (finished && !Completed) {
        Completed = true;
        if (mode != TweenGotoMode::Silent) {
            Fire(OnComplete);
            if (Killed)
                return;
        }
        // A finished step stays alive, because its sequence may still seek it back or replay it.
        if (Parent == nullptr && AutoKill)
            Kill(false);
    }
}

// Local time counts from the step's place in the sequence and includes its delay. Completing
// passes over the delay.
void TweenCore::GotoLocal(double local, TweenGotoMode mode) {
    if (Killed || Completed)
        return;
    if (local + kEpsilon < Delay && mode != TweenGotoMode::Complete)
        return;
    GotoPosition(std::max(0.0, local - Delay), mode);
}

void TweenCore::SeekBack(double local) {
    if (Killed || !Started)
        return;
    double pos = std::max(0.0, local - Delay);
    if (Duration <= 0.0f) {
        if (local < Delay) {
            EvaluateAt(0, 0.0, TweenGotoMode::Silent);
            CompletedLoops = 0;
            Completed = false;
            Position = 0.0;
        }
        return;
    }
    int loops = std::max(Loops, 1);
    pos = std::min(pos, static_cast<double>(Duration) * loops);
    // The very end belongs to the last loop: with a duration of 2 and three loops, position 6
    // gives 3, cut to 2, evaluated at (6 - 4) / 2 = 1.
    int loop = std::min(static_cast<int>(std::floor(pos / Duration)), loops - 1);
    EvaluateAt(loop, (pos - static_cast<double>(loop) * Duration) / Duration, TweenGotoMode::Silent);
    Position = pos;
    CompletedLoops = loop;
    Completed = false;
}

void TweenCore::Complete() {
    if (Killed || Completed)
        return;
    if (TargetDead()) {
        Kill(false);
        return;
    }
    // An endless tween has no end to jump to, so the current loop is made its last.
    if (Loops < 0)
        Loops = CompletedLoops + 1;
    DelayElapsed = Delay;
    GotoPosition(LoopsDuration(), TweenGotoMode::Complete);
}

void TweenCore::Kill(bool complete) {
    if (Killed)
        return;
    if (complete) {
        Complete();
        if (Killed)
            return;
    }
    // Set before the children and the kill action run, so a Kill called from that action returns
    // at once.
    Killed = true;
    KillChildren();
    Fire(OnKill);
    TweenManager::Instance().NoteRootsChanged();
}

void TweenCore::ResetForReplay() {
    Position = 0.0;
    CompletedLoops = 0;
    Completed = false;
    StartFired = false;
    DelayElapsed = 0.0f;
}

void TweenCore::Rewind() {
    if (Killed)
        return;
    if (TargetDead()) {
        Kill(false);
        return;
    }
    // Before the start there is no start value to go back to, so nothing is written.
    if (Started)
        EvaluateAt(0, 0.0, TweenGotoMode::Silent);
    Loops = InitialLoops;
    ResetForReplay();
    Playing = false;
}

void TweenCore::Restart() {
    if (Killed)
        return;
    // Rewind also clears the elapsed delay, so the delay runs again.
    Rewind();
    Playing = true;
}

} // namespace eng
