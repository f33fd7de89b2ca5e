/*
 * Checks how a sequence lays out its steps in time, which actions it runs, how it loops, and who
 * controls the steps inside it. The tests build sequences from tweens that change local floats
 * through getter and setter lambdas, advance time with Run or Frame, and compare the floats and
 * the recorded lines. Steps are given to a sequence before it starts; from then on they are
 * driven, completed and killed through it. Most tweens here are linear, so a value can be worked
 * out directly from the elapsed time.
 */
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/tween/TweenTestSupport.h"

using namespace eng;
using vw::test::Recorder;
using vw::test::TweenTest;

namespace {

// Values of named steps, each tweened linearly from 0 to 1; start and complete actions recorded.
struct Steps {
    Recorder& Log;
    // The tweens hold references to these floats. A std::map keeps its elements in place when
    // others are added, so making more steps does not break earlier ones.
    std::map<std::string, float> Values;

    Tween Make(const std::string& name, float duration = 1.0f) {
        // Creates the entry at 0 on first use. Two steps with the same name would share one value.
        float& v = Values[name];
        return Tween::To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, duration)
            .SetEase(Ease::Linear)
            .OnStart(Log.Note(name + ".start"))
            .OnComplete(Log.Note(name + ".complete"));
    }
    Sequence MakeSequence(const std::string& name) {
        return Sequence::Create().OnStart(Log.Note(name + ".start")).OnComplete(Log.Note(name + ".complete"));
    }
};

} // namespace

// Completing a running sequence at once runs the complete actions of its steps and its own, but
// neither start actions nor the plain callbacks placed in it.
TEST_F(TweenTest, CompletingASequenceRunsCompleteActionsOnly) {
    struct Case {
        const char* name;
        std::function<void(Sequence, Steps&)> build;
        // Seconds to run before Complete is called; the expected list holds only the lines logged
        // from that call on.
        float runBefore;
        std::vector<std::string> afterComplete;
    } cases[] = {
        {"append",
         [](Sequence s, Steps& st) { s.Append(st.Make("a")).Append(st.Make("b")); },
         0.5f,
         {"a.complete", "b.complete", "seq.complete", "seq.kill"}},
        {"join",
         [](Sequence s, Steps& st) { s.Append(st.Make("a")).Join(st.Make("b")).Append(st.Make("c")); },
         0.5f,
         {"a.complete", "b.complete", "c.complete", "seq.complete", "seq.kill"}},
        {"insert",
         [](Sequence s, Steps& st) { s.Append(st.Make("a")).Insert(0.2f, st.Make("b")).Insert(2.0f, st.Make("c")); },
         0.5f,
         {"a.complete", "b.complete", "c.complete", "seq.complete", "seq.kill"}},
        {"callbacks",
         [](Sequence s, Steps& st) {
             // cb0 sits at time 0 and has run before Complete is called at 0.5, so its line is cut
             // off. cb1 at 1.0 and cb2 at 1.5 are still ahead and are skipped.
             s.AppendCallback(st.Log.Note("cb0")).Append(st.Make("a")).AppendCallback(st.Log.Note("cb1"))
                 .Append(st.Make("b")).InsertCallback(1.5f, st.Log.Note("cb2"));
         },
         0.5f,
         {"a.complete", "b.complete", "seq.complete", "seq.kill"}},
        {"nested",
         [](Sequence s, Steps& st) {
             // The inner sequence has not begun at 0.5. Its steps still complete in order, then
             // its own action runs, and only then the outer one's.
             Sequence inner = st.MakeSequence("inner");
             inner.Append(st.Make("x")).AppendCallback(st.Log.Note("icb")).Append(st.Make("y"));
             s.Append(st.Make("a")).Append(inner);
         },
         0.5f,
         {"a.complete", "x.complete", "y.complete", "inner.complete", "seq.complete", "seq.kill"}},
        {"step already done",
         [](Sequence s, Steps& st) { s.Append(st.Make("a")).Append(st.Make("b")); },
         1.5f,
         {"b.complete", "seq.complete", "seq.kill"}},
        {"not yet started",
         [](Sequence s, Steps& st) { s.Append(st.Make("a")).AppendCallback(st.Log.Note("cb")); },
         0.0f,
         {"a.complete", "seq.complete", "seq.kill"}},
    };
    for (const Case& c : cases) {
        // The test framework calls SetUp once for the whole test, so the loop calls it again for
        // each case.
        vw::test::TweenTest::SetUp();
        Recorder log;
        Steps steps{log, {}};
        Sequence seq = steps.MakeSequence("seq");
        // Completing also kills the sequence, and this line shows that the kill action comes last.
        seq.OnKill(log.Note("seq.kill"));
        c.build(seq, steps);
        Run(c.runBefore);
        // Marks where the log stands, so that start actions and steps finished earlier are left
        // out. In the case that runs 1.5 s, a.complete falls before this mark.
        size_t before = log.Lines.size();
        seq.Complete();
        std::vector<std::string> after(log.Lines.begin() + static_cast<long>(before), log.Lines.end());
        EXPECT_EQ(after, c.afterComplete) << c.name;
        // Steps that had not started, such as the one inserted at 2.0, must reach their end value
        // too.
        for (const auto& [name, value] : steps.Values)
            EXPECT_FLOAT_EQ(value, 1.0f) << c.name << ": step " << name << " ends at its end value";
        EXPECT_FALSE(seq.IsAlive()) << c.name;
    }
}

TEST_F(TweenTest, SequencePlacesStepsByAppendJoinInsertAndIntervals) {
    Recorder log;
    Steps steps{log, {}};
    float clock = 0.0f;
    std::map<std::string, float> startedAt;
    auto at = [&](const std::string& name, float duration) {
        // The name is captured by copy, since the action runs long after the string passed to this
        // lambda is gone.
        return steps.Make(name, duration).OnStart([&, name] { startedAt[name] = clock; });
    };
    // Before the last call a and b start at 0, the interval ends at 1.5, c runs from 1.5 to 2.5
    // and d starts at 0.5. PrependInterval then shifts everything by 0.25: a and b to 0.25, d to
    // 0.75, c to 1.75 and the end to 2.75.
    Sequence seq = Sequence::Create()
                       .Append(at("a", 1.0f))
                       .Join(at("b", 0.5f))
                       .AppendInterval(0.5f)
                       .Append(at("c", 1.0f))
                       .Insert(0.5f, at("d", 0.25f))
                       .PrependInterval(0.25f);
    EXPECT_FLOAT_EQ(seq.Duration(), 2.75f);
    for (int i = 0; i < 300; ++i) {
        // Advanced before the frame, so a start action reads the time at the end of its step. That
        // can be up to one step of 0.01 late, hence the tolerance of 0.011.
        clock += 0.01f;
        Frame(0.01f);
    }
    EXPECT_NEAR(startedAt["a"], 0.25f, 0.011f);
    EXPECT_NEAR(startedAt["b"], 0.25f, 0.011f);
    EXPECT_NEAR(startedAt["d"], 0.75f, 0.011f);
    EXPECT_NEAR(startedAt["c"], 1.75f, 0.011f);
    EXPECT_FALSE(seq.IsAlive());
}

TEST_F(TweenTest, LaterStepsStartFromWhereEarlierOnesLeftTheValue) {
    float v = 0.0f;
    auto to = [&](float end) { return Tween::To([&] { return v; }, [&](float x) { v = x; }, end, 1.0f).SetEase(Ease::Linear); };
    // The second step takes its start value when it begins, not when it is built: it goes from 10
    // to 10 - 4 = 6. Halfway through, at 1.5 s, the value is 8.
    Sequence::Create().Append(to(10.0f)).Append(to(-4.0f).SetRelative());
    Run(1.5f);
    EXPECT_NEAR(v, 8.0f, 1e-4f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(v, 6.0f);
}

TEST_F(TweenTest, CallbackAtTimeZeroRunsAtTheNextUpdateBeforeTheCompleteAction) {
    Recorder log;
    Sequence::Create().InsertCallback(0.0f, log.Note("callback")).OnComplete(log.Note("complete"));
    // Building the sequence must not run the callback, even though its time is 0.
    EXPECT_TRUE(log.Lines.empty());
    Frame(0.016f);
    EXPECT_EQ(log.Lines, (std::vector<std::string>{"callback", "complete"}));
}

TEST_F(TweenTest, EndlessSequenceRepeatsItsCallbackUntilKilled) {
    int bursts = 0;
    Sequence s = Sequence::Create().AppendInterval(2.0f).AppendCallback([&] { ++bursts; }).SetLoops(-1);
    Run(1.9f);
    EXPECT_EQ(bursts, 0);
    // The total is now 6.1 s, past the ends of the loops at 2, 4 and 6, so the callback has run
    // three times.
    Run(4.2f);
    EXPECT_EQ(bursts, 3);

    int none = 0;
    Sequence stopped = Sequence::Create().AppendInterval(2.0f).AppendCallback([&] { ++none; }).SetLoops(-1);
    Run(1.5f);
    // Killed 0.5 s before its first callback is due; the three seconds that follow would have run
    // it.
    stopped.Kill();
    Run(3.0f);
    EXPECT_EQ(none, 0);
    // With endless loops it does not end by itself, and its callback refers to a local of this
    // test.
    s.Kill();
}

TEST_F(TweenTest, SequenceLoopsRestartOrYoyoTheirSteps) {
    float r = 0.0f, y = 0.0f;
    auto step = [](float& v) { return Tween::To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 1.0f).SetEase(Ease::Linear); };
    int rStarts = 0;
    Sequence::Create().Append(step(r).OnStart([&] { ++rStarts; })).SetLoops(2, LoopType::Restart);
    Sequence::Create().Append(step(y)).SetLoops(2, LoopType::Yoyo);
    // Both are halfway through their second loop and read 0.5: one climbs again from 0, the other
    // is on its way back from 1.
    Run(1.5f);
    EXPECT_NEAR(r, 0.5f, 1e-4f);
    EXPECT_NEAR(y, 0.5f, 1e-4f);
    // Past the end at 2 s the two differ: Restart ends at 1 and Yoyo back at 0. The start action
    // of the restarted step has run once per loop.
    Run(0.6f);
    EXPECT_FLOAT_EQ(r, 1.0f);
    EXPECT_FLOAT_EQ(y, 0.0f);
    EXPECT_EQ(rStarts, 2);
}

TEST_F(TweenTest, StepsAreControlledThroughTheirSequence) {
    float v = 0.0f;
    Tween step = Tween::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f).SetEase(Ease::Linear).SetId("step");
    Sequence seq = Sequence::Create().Append(step).SetId("seq");
    // Has to exist before the two calls below, whose warning it must catch.
    LogCapture capture;
    // Neither call takes effect on a step inside a sequence. It stays alive and keeps moving,
    // reaching 0.5 after half a second.
    step.Kill();
    step.Pause();
    Run(0.5f);
    EXPECT_TRUE(step.IsAlive());
    EXPECT_NEAR(v, 0.5f, 1e-4f);
    EXPECT_TRUE(capture.Contains("step of a sequence", LogLevel::Warning));
    EXPECT_FALSE(Tweens::IsTweening("step")) << "ids are looked up among top-level tweens";
    EXPECT_TRUE(Tweens::IsTweening("seq"));
    seq.Kill();
    EXPECT_FALSE(step.IsAlive()) << "killing a sequence kills its steps";
}

TEST_F(TweenTest, SequenceMisuseIsAProgrammerError) {
    float v = 0.0f;
    Tween step = Tween::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f);
    Sequence a = Sequence::Create().Append(step);
    LogCapture capture;
    // The step was already given to the first sequence, so the second one refuses it.
    EXPECT_THROW(Sequence::Create().Append(step), AssertionError) << "a step belongs to one sequence";
    Sequence started = Sequence::Create().AppendInterval(1.0f);
    // One frame is enough to start the sequence, and a started sequence accepts no more steps.
    Frame(0.1f);
    float w = 0.0f;
    EXPECT_THROW(started.Append(Tween::To([&] { return w; }, [&](float x) { w = x; }, 1.0f, 1.0f)), AssertionError);
    // A stale handle is not misuse: it does nothing.
    a.Kill();
    // The sequence is dead and a frame has passed, so the handle used next refers to nothing
    // alive.
    Frame(0.1f);
    EXPECT_NO_THROW(a.AppendInterval(1.0f));
}
