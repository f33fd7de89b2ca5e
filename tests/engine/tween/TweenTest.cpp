/*
 * Follows single tweens through their life: delay, start, easing, loops, pause, completion and
 * kill, with values, rotations and punches as the animated data. Tests make a tween on local
 * variables, step time by hand with Frame or Run, and compare the variable with the value worked
 * out for that moment. The tweens write to these locals by reference, so no frame may run once a
 * test body has ended; the fixture clears the table in between. Linear ease is set wherever a
 * value in mid-flight is checked by simple proportion.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/Color.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/tween/TweenTestSupport.h"

using namespace eng;
using vw::test::Box;
using vw::test::Recorder;
using vw::test::TweenTest;

namespace {

// The getter and setter both hold a reference to the caller's variable, so it must outlive the
// last frame that moves the tween. No ease is set here, which leaves the default one in force
// unless the caller chains SetEase.
Tween FloatTo(float& value, float end, float duration) {
    return Tween::To([&value] { return value; }, [&value](float v) { value = v; }, end, duration);
}

} // namespace

TEST_F(TweenTest, ReachesItsEndExactlyAndReadsTheStartWhenItStarts) {
    float v = 2.0f;
    bool started = false;
    FloatTo(v, 10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f).OnStart([&] { started = true; });
    Run(0.4f);
    EXPECT_FALSE(started) << "the start action waits for the delay";
    v = 4.0f; // changed during the delay: the tween starts from here
    // This frame brings the time to 0.5 s, the end of the delay, so the start value is read here
    // as 4 and not as the 2 it had at creation. Half a second later the tween is at 4 + 6 * 0.5 =
    // 7.
    Run(0.1f);
    EXPECT_FLOAT_EQ(v, 4.0f);
    EXPECT_TRUE(started);
    Run(0.5f);
    EXPECT_NEAR(v, 7.0f, 1e-4f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(v, 10.0f);
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    float v = 0.0f;
    FloatTo(v, 1.0f, 1.0f);
    // Half time under OutQuad is 1 - (1 - 0.5)^2 = 0.75.
    Frame(0.5f);
    EXPECT_FLOAT_EQ(v, 0.75f);
}

TEST_F(TweenTest, ValueTypesInterpolate) {
    int i = 0;
    Vector3 p{0, 0, 0};
    Color c{0, 0, 0, 0};
    Tween::To([&] { return i; }, [&](int x) { i = x; }, 10, 1.0f).SetEase(Ease::Linear);
    Tween::To([&] { return p; }, [&](Vector3 x) { p = x; }, Vector3{2, 4, 6}, 1.0f).SetEase(Ease::Linear);
    Tween::To([&] { return c; }, [&](Color x) { c = x; }, Color{1, 1, 1, 1}, 1.0f).SetEase(Ease::Linear);
    // At 0.26 the int stands at 2.6, which tells rounding (3) from truncation (2). The vector's y
    // is 4 * 0.26 = 1.04.
    Frame(0.26f);
    EXPECT_EQ(i, 3); // rounded
    EXPECT_NEAR(p.y, 1.04f, 1e-5f);
    EXPECT_NEAR(c.a, 0.26f, 1e-5f);
    Frame(1.0f);
    EXPECT_EQ(i, 10);
    EXPECT_EQ(p, (Vector3{2, 4, 6}));
    EXPECT_EQ(c, Color::White());
}

TEST_F(TweenTest, RelativeAndFromForms) {
    float a = 5.0f, b = 5.0f, c = 5.0f;
    // A relative end is added to the start value: 5 + 3 = 8.
    FloatTo(a, 3.0f, 1.0f).SetRelative();
    FloatTo(b, 1.0f, 1.0f).From();             // from 1 to the current 5
    FloatTo(c, 0.0f, 1.0f).From(2.0f, true);   // from 5 + 2 to the current 5
    EXPECT_FLOAT_EQ(b, 1.0f) << "a from tween jumps to its start at once";
    EXPECT_FLOAT_EQ(c, 7.0f);
    Run(1.0f);
    EXPECT_FLOAT_EQ(a, 8.0f);
    EXPECT_FLOAT_EQ(b, 5.0f);
    EXPECT_FLOAT_EQ(c, 5.0f);
}

TEST_F(TweenTest, LoopTypesEndValues) {
    struct Case {
        LoopType type;
        int loops;
        float afterOneAndHalf; // linear 0 -> 1 over 1 s
        float atEnd;
    } cases[] = {
        {LoopType::Restart, 3, 0.5f, 1.0f},
        {LoopType::Yoyo, 2, 0.5f, 0.0f},
        {LoopType::Yoyo, 3, 0.5f, 1.0f},
        {LoopType::Incremental, 3, 1.5f, 3.0f},
    };
    for (const Case& c : cases) {
        // Drops what is left of the row before, whose setter and actions refer to that pass's own
        // locals.
        TweenManager::Instance().Clear();
        float v = 0.0f;
        int steps = 0;
        bool completed = false;
        FloatTo(v, 1.0f, 1.0f).SetEase(Ease::Linear).SetLoops(c.loops, c.type)
            .OnStepComplete([&] { ++steps; }).OnComplete([&] { completed = true; });
        // One loop and a half: Restart is halfway up again, Yoyo halfway back, both 0.5, while
        // Incremental has kept the first loop's gain and stands at 1.5.
        Run(1.5f);
        EXPECT_NEAR(v, c.afterOneAndHalf, 1e-4f) << "type " << int(c.type) << " loops " << c.loops;
        // The time left plus half a second to spare, so a step counted or a value moved after the
        // end would show.
        Run(c.loops - 1.5f + 0.5f);
        EXPECT_FLOAT_EQ(v, c.atEnd) << "type " << int(c.type) << " loops " << c.loops;
        EXPECT_EQ(steps, c.loops);
        EXPECT_TRUE(completed);
    }
}

TEST_F(TweenTest, OneLongFrameCrossesSeveralLoops) {
    float v = 0.0f;
    int steps = 0;
    FloatTo(v, 1.0f, 0.1f).SetEase(Ease::Linear).SetLoops(4, LoopType::Incremental).OnStepComplete([&] { ++steps; });
    // 0.25 s holds two whole loops of 0.1 s and half of a third, so one update must report two
    // steps and land on 2 + 0.5.
    Frame(0.25f);
    EXPECT_EQ(steps, 2);
    EXPECT_NEAR(v, 2.5f, 1e-4f);
    // Far more time than the two loops left; the surplus must add neither steps nor value.
    Frame(5.0f);
    EXPECT_EQ(steps, 4);
    EXPECT_FLOAT_EQ(v, 4.0f);
}

TEST_F(TweenTest, EndlessLoopsUntilKilled) {
    float v = 0.0f;
    Tween t = FloatTo(v, 1.0f, 0.5f).SetLoops(-1);
    Run(10.0f);
    EXPECT_TRUE(t.IsAlive());
    // 10 s in loops of 0.5 s makes 20.
    EXPECT_EQ(t.CompletedLoops(), 20);
    t.Kill();
    EXPECT_FALSE(t.IsAlive());
}

TEST_F(TweenTest, ScaledTimeStopsAtTimeScaleZeroUnscaledRuns) {
    float scaled = 0.0f, unscaled = 0.0f;
    FloatTo(scaled, 1.0f, 1.0f).SetEase(Ease::Linear);
    // SetUpdate(true) puts this tween on real time, so the five frames below give it 5 * 0.1 = 0.5
    // s while the scaled one gets nothing.
    FloatTo(unscaled, 1.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
    for (int i = 0; i < 5; ++i)
        Frame(0.0f, 0.1f); // time scale 0: game time stands still
    EXPECT_FLOAT_EQ(scaled, 0.0f);
    EXPECT_NEAR(unscaled, 0.5f, 1e-5f);
}

TEST_F(TweenTest, CurveEaseShapesTheTween) {
    // A pulse: out to the end value at half time, back to the start at the end.
    AnimationCurve pulse({{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}});
    float v = 1.0f;
    // The curve's output is the share of the way from 1 to 1.1, so its peak of 1 at half time
    // gives 1.1 and its closing 0 gives the start value, not the end value.
    FloatTo(v, 1.1f, 1.0f).SetEase(pulse).SetLoops(2);
    Run(0.5f);
    EXPECT_NEAR(v, 1.1f, 1e-5f);
    Run(0.5f);
    EXPECT_NEAR(v, 1.0f, 1e-5f);
    Run(0.5f);
    EXPECT_NEAR(v, 1.1f, 1e-5f) << "each loop restarts from the start value";
}

TEST_F(TweenTest, PunchSwingsAndReturnsToItsStart) {
    Vector3 p{1, 2, 0};
    float minY = 10.0f, maxY = -10.0f;
    Tween::Punch([&] { return p; }, [&](Vector3 x) { p = x; }, Vector3{0, -10, 0}, 0.2f, 10, 1.0f)
        .SetEase(Ease::Linear)
        .OnUpdate([&] { minY = std::min(minY, p.y); maxY = std::max(maxY, p.y); });
    // Steps of 0.005 s give 40 frames over the punch. The default 0.1 s would give two, too few to
    // catch the swings in minY and maxY.
    Run(0.2f, 0.005f);
    EXPECT_EQ(p, (Vector3{1, 2, 0}));
    EXPECT_LT(minY, -4.0f) << "it punched downwards";
    EXPECT_GT(maxY, 4.0f) << "elasticity 1 swings back past the start";

    // Elasticity 0 never crosses the start.
    Vector2 q{0, 0};
    float maxQ = 0.0f;
    Tween::Punch([&] { return q; }, [&](Vector2 x) { q = x; }, Vector2{0, -10}, 0.2f, 10, 0.0f)
        .OnUpdate([&] { maxQ = std::max(maxQ, q.y); });
    Run(0.2f, 0.005f);
    EXPECT_EQ(q, (Vector2{0, 0}));
    EXPECT_LE(maxQ, 0.0f);
}

TEST_F(TweenTest, RotationShortestWayOrBeyond360) {
    float fast = 0.0f, beyond = 0.0f, full = 0.0f;
    auto rot = [](float& a, float end, RotateMode mode) {
        return Tween::Rotate([&a] { return a; }, [&a](float x) { a = x; }, end, 1.0f, mode).SetEase(Ease::Linear);
    };
    // From 0 the short way to 350 is -10, so halfway is -5. With FastBeyond360 the number is taken
    // as it stands: 175 halfway to 350, and -180 halfway to -360.
    rot(fast, 350.0f, RotateMode::Fast);
    rot(beyond, 350.0f, RotateMode::FastBeyond360);
    rot(full, -360.0f, RotateMode::FastBeyond360);
    Frame(0.5f);
    EXPECT_NEAR(fast, -5.0f, 1e-4f);
    EXPECT_NEAR(beyond, 175.0f, 1e-4f);
    EXPECT_NEAR(full, -180.0f, 1e-4f);
    Frame(0.5f);
    EXPECT_NEAR(fast, -10.0f, 1e-4f);
    EXPECT_FLOAT_EQ(full, -360.0f);
}

TEST_F(TweenTest, ATweenMadeDuringAnUpdateStartsNextFrame) {
    float a = 0.0f, b = 0.0f;
    // The second tween is made inside the update that completes the first. It must not take a
    // share of that frame's time, so b is still 0 after it and moves 0.1 in the next.
    FloatTo(a, 1.0f, 0.1f).OnComplete([&] { FloatTo(b, 1.0f, 1.0f).SetEase(Ease::Linear); });
    Frame(0.1f);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 0.0f);
    Frame(0.1f);
    EXPECT_NEAR(b, 0.1f, 1e-5f);
}

TEST_F(TweenTest, ATweenMadeInAFramesUpdateEndsItsDurationAfterTheCall) {
    // Frame is split by hand here so that the tween can be made after the frame has begun and
    // before its tween update. That update must leave it at 0; otherwise it would end one frame
    // early, after nine full frames.
    Time::BeginFrame(0.1f); // a frame begins; a component's update makes the tween
    float v = 0.0f;
    bool done = false;
    FloatTo(v, 1.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { done = true; });
    TweenManager::Instance().Update(0.1f, 0.1f); // the same frame's tween phase
    EXPECT_FLOAT_EQ(v, 0.0f);
    Run(0.9f);
    EXPECT_FALSE(done);
    Frame(0.1f);
    EXPECT_TRUE(done) << "ten frames of 0.1 s after the call";
}

TEST_F(TweenTest, PausePlayRewindRestartAndAutoKillOff) {
    float v = 0.0f;
    int starts = 0;
    Tween t = FloatTo(v, 1.0f, 1.0f).SetEase(Ease::Linear).SetAutoKill(false).OnStart([&] { ++starts; });
    Run(0.5f);
    t.Pause();
    // Half a second passes while paused and must not count: after Play the tween still needs its
    // other half second.
    Run(0.5f);
    EXPECT_NEAR(v, 0.5f, 1e-5f);
    EXPECT_FALSE(t.IsPlaying());
    t.Play();
    Run(0.5f);
    EXPECT_FLOAT_EQ(v, 1.0f);
    EXPECT_TRUE(t.IsAlive()) << "auto-kill off keeps a completed tween";
    EXPECT_TRUE(t.IsComplete());

    t.Rewind();
    EXPECT_FLOAT_EQ(v, 0.0f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(v, 0.0f) << "a rewound tween waits for Play";
    t.Restart();
    // The start action has now run twice, once on the first run and once after Restart.
    Run(0.3f);
    EXPECT_NEAR(v, 0.3f, 1e-5f);
    EXPECT_EQ(starts, 2);
}

TEST_F(TweenTest, KillWithCompleteRunsCompleteThenKill) {
    float v = 0.0f;
    Recorder log;
    Tween t = FloatTo(v, 1.0f, 1.0f).SetLoops(-1).OnComplete(log.Note("complete")).OnKill(log.Note("kill"));
    Run(0.3f);
    // Called at 0.3 of a loop: the value has to jump to the loop's end, and the complete action
    // has to run before the kill action.
    t.Kill(true);
    EXPECT_FLOAT_EQ(v, 1.0f) << "an endless tween completes at the end of its current loop";
    EXPECT_EQ(log.Lines, (std::vector<std::string>{"complete", "kill"}));

    float w = 0.0f;
    Recorder plain;
    Tween u = FloatTo(w, 1.0f, 1.0f).SetEase(Ease::Linear).OnComplete(plain.Note("complete")).OnKill(plain.Note("kill"));
    Run(0.3f);
    u.Kill();
    Run(1.0f);
    EXPECT_NEAR(w, 0.3f, 1e-5f);
    EXPECT_EQ(plain.Lines, (std::vector<std::string>{"kill"}));
}

TEST_F(TweenTest, AStaleHandleDoesNothing) {
    float v = 0.0f;
    Tween t = FloatTo(v, 1.0f, 1.0f);
    t.Kill();
    Frame(0.1f); // frees the tween; its slot may be reused
    float w = 0.0f;
    // This tween may sit in the slot the killed one had, so the calls on the old handle below must
    // not reach it. A Complete that got through would put w at 1 instead of 0.5, and a Pause would
    // hold it at 0.
    Tween fresh = FloatTo(w, 1.0f, 1.0f).SetEase(Ease::Linear);
    EXPECT_FALSE(t.IsAlive());
    EXPECT_FALSE(t);
    t.Pause();
    t.Complete();
    t.SetId("stale").OnComplete([] { FAIL(); });
    Frame(0.5f);
    EXPECT_NEAR(w, 0.5f, 1e-5f);
    EXPECT_TRUE(fresh.IsPlaying());
    EXPECT_FALSE(Tweens::IsTweening("stale"));
    // Reading through a dead handle gives a plain zero.
    EXPECT_EQ(t.Duration(), 0.0f);
    EXPECT_FALSE(Tween().IsAlive());
}

TEST_F(TweenTest, KillingItselfFromItsOwnActionIsSafe) {
    float v = 0.0f;
    Tween t;
    // The handle is declared first and assigned afterwards, so the action captures a variable that
    // holds the tween by the time it runs. The kill then happens in the middle of the tween's own
    // update.
    t = FloatTo(v, 1.0f, 1.0f).OnUpdate([&] { t.Kill(); });
    int killed = 0;
    t.OnKill([&] { ++killed; });
    Frame(0.1f);
    // A second frame shows that the kill action is not run again.
    Frame(0.1f);
    EXPECT_FALSE(t.IsAlive());
    EXPECT_EQ(killed, 1);
}
