/*
 * Checks in which frame a suspended task wakes after waiting for the next frame, a number of
 * frames, a scaled or unscaled delay, a polled condition or the end of a frame. The tests start a
 * coroutine that writes the frame count, a flag or a line of text into locals passed by reference,
 * then step frames by hand and compare. Start runs a body up to its first real suspension, so what
 * a task records before any frame is stepped carries frame 0. An initial -1 marks a task that has
 * not got past its wait.
 */
#include <gtest/gtest.h>

#include "tests/engine/task/TaskFixture.h"

namespace eng::test {
namespace {

// Records once before the first wait and once after each one, so waits = 3 gives four entries.
Task<void> RecordFrames(std::vector<int>& frames, int waits) {
    frames.push_back(Time::FrameCount());
    for (int i = 0; i < waits; ++i) {
        co_await Scheduler::NextFrame();
        frames.push_back(Time::FrameCount());
    }
}

Task<void> DelayThenRecord(double seconds, bool unscaled, int& resumedAt) {
    if (unscaled)
        co_await Scheduler::DelayUnscaled(seconds);
    else
        co_await Scheduler::Delay(seconds);
    resumedAt = Time::FrameCount();
}

TEST_F(TaskTest, NextFrameResumesExactlyOneFrameLater) {
    std::vector<int> frames;
    scheduler.Start(RecordFrames(frames, 3));
    Frames(5);
    EXPECT_EQ(frames, (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(TaskTest, WaitsStillPendingAndWaitsBegunThisFrameBothSurviveTheTaskPhase) {
    int longAt = -1;
    std::vector<int> frames;
    scheduler.Start(DelayThenRecord(0.5, false, longAt));
    scheduler.Start(RecordFrames(frames, 4));
    // 0.125 is exact in binary, so four steps reach 0.5 in frame 4. Meanwhile the other task
    // queues a new wait inside each task phase, which must not disturb the delay still pending.
    Frames(6, 0.125f);
    EXPECT_EQ(frames, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(longAt, 4);
    EXPECT_EQ(scheduler.WaitingCount(), 0u);
}

TEST_F(TaskTest, NextFrameAwaitedBeforeTheTaskPhaseDoesNotResumeInTheSameFrame) {
    // Started from an Update: the frame has begun but its task phase has not run yet.
    Frames(4);
    Time::BeginFrame(1.0f / 60.0f);
    std::vector<int> frames;
    scheduler.Start(RecordFrames(frames, 1));
    // The wait was queued when the frame count was already 5, so this phase has to leave it
    // queued. Only the next frame, 6, may resume it.
    scheduler.ResumeTasks();
    EXPECT_EQ(frames, (std::vector<int>{5}));
    Frame();
    EXPECT_EQ(frames, (std::vector<int>{5, 6}));
}

TEST_F(TaskTest, FramesWaitsTheGivenNumberOfFrames) {
    struct Case {
        int Frames;
        int ResumedAt;
    };
    // Zero and negative counts do not suspend: the body runs to its end inside Start and records
    // frame 0.
    for (Case c : {Case{0, 0}, Case{-2, 0}, Case{1, 1}, Case{3, 3}}) {
        Time::Reset();
        int resumedAt = -1;
        // The lambda takes parameters instead of captures because parameters are kept in the
        // coroutine frame, while captures would die with the temporary closure at the end of this
        // statement.
        scheduler.Start([](int n, int& at) -> Task<void> {
            co_await Scheduler::Frames(n);
            at = Time::FrameCount();
        }(c.Frames, resumedAt));
        Frames(5);
        EXPECT_EQ(resumedAt, c.ResumedAt) << "Frames(" << c.Frames << ")";
    }
}

TEST_F(TaskTest, DelayResumesInTheFirstFrameWhoseGameTimeReachesIt) {
    struct Case {
        float Dt;
        double Delay;
        int ResumedAt;
    };
    const Case cases[] = {
        {0.25f, 1.0, 4},        // lands exactly on a frame
        {0.25f, 0.9, 4},        // between frames: the next one
        {0.25f, 1.1, 5},
        {0.25f, 0.0, 1},        // no delay still waits for the task phase
        {1.0f / 60.0f, 1.0, 60} // summed float steps must not miss the 60th frame
    };
    for (const Case& c : cases) {
        Time::Reset();
        int resumedAt = -1;
        scheduler.Start(DelayThenRecord(c.Delay, false, resumedAt));
        // The cap makes a delay that never ends fail with -1 instead of hanging the test.
        for (int i = 0; i < 100 && resumedAt < 0; ++i)
            Frame(c.Dt);
        EXPECT_EQ(resumedAt, c.ResumedAt) << "dt " << c.Dt << ", delay " << c.Delay;
    }
}

TEST_F(TaskTest, ZeroTimeScaleHoldsADelayButNotAnUnscaledOne) {
    int scaled = -1, unscaled = -1;
    scheduler.Start(DelayThenRecord(0.5, false, scaled));
    scheduler.Start(DelayThenRecord(0.5, true, unscaled));
    Time::SetTimeScale(0.0f);
    // At scale 0 game time stands still, while the unscaled clock reaches 0.5 after two steps of
    // 0.25.
    Frames(10, 0.25f);
    EXPECT_EQ(scaled, -1);
    EXPECT_EQ(unscaled, 2);
    Time::SetTimeScale(1.0f);
    // Game time moves again from frame 11, so the held delay gets its 0.25 + 0.25 by frame 12.
    Frames(2, 0.25f);
    EXPECT_EQ(scaled, 12);
}

TEST_F(TaskTest, WaitUntilAndWaitWhileTestOncePerFrame) {
    int value = 0, calls = 0, untilAt = -1, whileAt = -1;
    scheduler.Start([](int& v, int& n, int& at) -> Task<void> {
        co_await Scheduler::WaitUntil([&] { ++n; return v >= 3; });
        at = Time::FrameCount();
    }(value, calls, untilAt));
    scheduler.Start([](int& v, int& at) -> Task<void> {
        co_await Scheduler::WaitWhile([&] { return v < 2; });
        at = Time::FrameCount();
    }(value, whileAt));
    EXPECT_EQ(calls, 1); // tested once when awaited
    for (int frame = 1; frame <= 5; ++frame) {
        // Set before the frame is stepped, so the conditions see a value equal to the frame
        // number: v >= 3 first holds in frame 3, and v < 2 first fails in frame 2.
        value = frame;
        Frame();
    }
    EXPECT_EQ(untilAt, 3);
    EXPECT_EQ(whileAt, 2);
    EXPECT_EQ(calls, 4); // at the await, then frames 1, 2 and 3
}

TEST_F(TaskTest, AConditionAlreadyMetDoesNotWait) {
    bool ran = false;
    scheduler.Start([](bool& r) -> Task<void> {
        co_await Scheduler::WaitUntil([] { return true; });
        co_await Scheduler::WaitWhile([] { return false; });
        r = true;
    }(ran));
    // No frame was stepped, so the flag is set only if both waits went straight through.
    EXPECT_TRUE(ran);
}

TEST_F(TaskTest, EndOfFrameResumesAfterTheTaskPhaseOfTheSameFrame) {
    std::vector<std::string> log;
    // The phases are called one by one here, so that a line can be logged between them.
    Time::BeginFrame(0.1f);
    scheduler.Start([](std::vector<std::string>& l) -> Task<void> {
        co_await Scheduler::EndOfFrame();
        l.push_back("end " + std::to_string(Time::FrameCount()));
        co_await Scheduler::EndOfFrame(); // awaited inside the phase: next frame's
        l.push_back("end " + std::to_string(Time::FrameCount()));
    }(log));
    scheduler.ResumeTasks();
    log.push_back("tasks");
    scheduler.ResumeEndOfFrame();
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"tasks", "end 1", "end 2"}));
}

} // namespace
} // namespace eng::test
