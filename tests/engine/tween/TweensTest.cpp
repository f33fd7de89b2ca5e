/*
 * Addresses tweens from outside, by id or by target object, and checks what happens when the
 * target dies first. Kill and Complete return how many tweens they reached, while a Recorder shows
 * which actions ran and in what order. Targets are Box objects held by unique_ptr, so resetting
 * the pointer is the moment of death. A tween whose target is gone runs its kill action but not
 * its complete action, whichever call or frame finds out.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/tween/TweenTestSupport.h"

using namespace eng;
using vw::test::Box;
using vw::test::Recorder;
using vw::test::TweenTest;

namespace {

// Takes v to 1 in one second at an even pace, so v equals the seconds run when it starts at 0. The
// actions log the id with a suffix, and as Note keeps a pointer to the recorder, log must outlive
// the tween as v must.
Tween Named(float& v, const std::string& id, Recorder& log) {
    return Tween::To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetId(id)
        .OnComplete(log.Note(id + ".complete"))
        .OnKill(log.Note(id + ".kill"));
}

} // namespace

TEST_F(TweenTest, KillByIdWithAndWithoutCompleting) {
    float a = 0.0f, b = 0.0f, c = 0.0f, other = 0.0f;
    Recorder log;
    Named(a, "fade", log);
    Named(b, "fade", log);
    Named(other, "other", log);
    Run(0.5f);
    // Two tweens share the id, so one call reaches both and returns 2; the one named "other" is
    // left running.
    EXPECT_EQ(Tweens::Kill("fade"), 2);
    EXPECT_EQ(log.Lines, (std::vector<std::string>{"fade.kill", "fade.kill"}));
    EXPECT_NEAR(a, 0.5f, 1e-4f) << "killed where it was";
    EXPECT_FALSE(Tweens::IsTweening("fade"));
    EXPECT_TRUE(Tweens::IsTweening("other"));

    log.Lines.clear();
    Named(c, "pop", log);
    Run(0.2f);
    // Stopped at 0.2 s with completion asked for: c jumps to 1, and complete is logged before
    // kill.
    EXPECT_EQ(Tweens::Kill("pop", true), 1);
    EXPECT_FLOAT_EQ(c, 1.0f);
    EXPECT_EQ(log.Lines, (std::vector<std::string>{"pop.complete", "pop.kill"}));
    EXPECT_EQ(Tweens::Kill("nothing"), 0);
}

TEST_F(TweenTest, CompleteById) {
    float a = 0.0f;
    Recorder log;
    Named(a, "flash", log);
    // No frame has run yet, so completing has to work on a tween that has not started. Auto-kill
    // then adds the kill entry.
    EXPECT_EQ(Tweens::Complete("flash"), 1);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_EQ(log.Lines, (std::vector<std::string>{"flash.complete", "flash.kill"}));
}

TEST_F(TweenTest, IsTweeningMeansExistsPausedOrNot) {
    float v = 0.0f;
    Recorder log;
    Tween t = Named(v, "anim", log);
    EXPECT_TRUE(Tweens::IsTweening("anim")) << "already before its first frame";
    t.Pause();
    // As long as the whole tween, yet paused time does not count, so it still exists and needs the
    // full second after Play.
    Run(1.0f);
    EXPECT_TRUE(Tweens::IsTweening("anim"));
    t.Play();
    Run(1.0f);
    EXPECT_FALSE(Tweens::IsTweening("anim")) << "completed and auto-killed";

    Tween kept = Named(v, "kept", log).SetAutoKill(false);
    Run(1.5f);
    EXPECT_TRUE(kept.IsComplete());
    EXPECT_TRUE(Tweens::IsTweening("kept"));
}

TEST_F(TweenTest, ByTarget) {
    auto box = std::make_unique<Box>();
    auto other = std::make_unique<Box>();
    float a = 0.0f, b = 0.0f;
    Recorder log;
    Named(a, "a", log).SetTarget(box.get());
    // The target is set on the sequence and not on the step inside it. Complete therefore counts
    // two, the single tween and the sequence, and completing the sequence brings its step b to 1
    // as well.
    Sequence::Create().Append(Named(b, "b", log)).SetTarget(box.get());
    EXPECT_TRUE(Tweens::IsTweening(box.get()));
    EXPECT_FALSE(Tweens::IsTweening(other.get()));
    EXPECT_EQ(Tweens::Complete(box.get()), 2);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 1.0f);
    EXPECT_FALSE(Tweens::IsTweening(box.get()));
    EXPECT_FALSE(Tweens::IsTweening(Handle<Object>())) << "no target matches nothing";
}

TEST_F(TweenTest, ATweenWhoseTargetDiedIsKilledQuietly) {
    auto box = std::make_unique<Box>();
    int writes = 0;
    Recorder log;
    Box* raw = box.get();
    // The getter and setter use a raw pointer, which dangles once the box is gone. The handle
    // passed as target is what lets the tween notice the death before it calls them.
    Tween t = Tween::To(Handle<Object>(raw), [raw] { return raw->Value; },
                        [&writes, raw](float x) { ++writes; raw->Value = x; }, 1.0f, 1.0f)
                  .OnComplete(log.Note("complete"))
                  .OnKill(log.Note("kill"));
    Run(0.3f);
    int before = writes;
    box.reset();
    Frame(0.1f);
    EXPECT_EQ(writes, before) << "nothing is written to a dead object";
    EXPECT_EQ(log.Lines, (std::vector<std::string>{"kill"}));
    EXPECT_FALSE(t.IsAlive());
}

TEST_F(TweenTest, CompletingOrRewindingATweenWhoseTargetDiedOnlyKillsIt) {
    for (bool rewind : {false, true}) {
        auto box = std::make_unique<Box>();
        Box* raw = box.get();
        int writes = 0;
        Recorder log;
        Tween t = Tween::To(Handle<Object>(raw), [raw] { return raw->Value; },
                            [&writes, raw](float x) { ++writes; raw->Value = x; }, 1.0f, 1.0f)
                      .OnComplete(log.Note("complete"))
                      .OnKill(log.Note("kill"));
        Run(0.3f);
        // Paused so that no frame can find the dead target first; the Rewind or Kill(true) call
        // below must check for itself before it reads or writes through raw.
        t.Pause();
        int before = writes;
        box.reset();
        if (rewind)
            t.Rewind();
        else
            t.Kill(true);
        EXPECT_EQ(writes, before) << (rewind ? "rewind" : "kill and complete");
        EXPECT_EQ(log.Lines, (std::vector<std::string>{"kill"})) << (rewind ? "rewind" : "kill and complete");
        EXPECT_FALSE(t.IsAlive());
    }
}

TEST_F(TweenTest, ASequenceStepWhoseTargetDiedEndsQuietlyAndTheSequenceGoesOn) {
    auto unit = std::make_unique<Box>();
    Box* raw = unit.get();
    Recorder log;
    float after = 0.0f;
    Sequence seq = Sequence::Create();
    // The first step loses its target at 0.5 s. It logs its kill without a complete, and the
    // sequence carries on to the second step instead of dying with it.
    seq.Append(Tween::To(Handle<Object>(raw), [raw] { return raw->Value; }, [raw](float x) { raw->Value = x; }, 1.0f, 1.0f)
                   .OnComplete(log.Note("unit.complete"))
                   .OnKill(log.Note("unit.kill")))
        .Append(Tween::To([&] { return after; }, [&](float x) { after = x; }, 1.0f, 1.0f))
        .OnComplete(log.Note("seq.complete"));
    Run(0.5f);
    unit.reset();
    // 2 s covers the rest whether or not the dead step's remaining half second is waited out.
    Run(2.0f);
    EXPECT_EQ(log.Lines, (std::vector<std::string>{"unit.kill", "seq.complete"}));
    EXPECT_FLOAT_EQ(after, 1.0f);
}

TEST_F(TweenTest, ASequenceWhoseTargetDiedIsKilledQuietly) {
    auto screen = std::make_unique<Box>();
    Recorder log;
    int callbacks = 0;
    // The callback is due at 1 s. The target dies at 0.5 s and time runs on to 1.5 s, past that
    // point, so a sequence still alive would have called it.
    Sequence::Create().AppendInterval(1.0f).AppendCallback([&] { ++callbacks; }).SetTarget(screen.get())
        .OnComplete(log.Note("complete")).OnKill(log.Note("kill"));
    Run(0.5f);
    screen.reset();
    Run(1.0f);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(log.Lines, (std::vector<std::string>{"kill"}));
}

TEST_F(TweenTest, ClearDropsEverythingWithoutActions) {
    float v = 0.0f;
    Recorder log;
    Tween t = Named(v, "x", log);
    // Unlike Kill, this runs no kill action, so the log stays empty although the handle is dead.
    TweenManager::Instance().Clear();
    EXPECT_FALSE(t.IsAlive());
    EXPECT_TRUE(log.Lines.empty());
    EXPECT_EQ(TweenManager::Instance().ActiveCount(), 0u);
}
