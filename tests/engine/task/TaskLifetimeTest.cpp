/*
 * Checks how tasks end and how results travel: tasks return, throw, are stopped, lose their owner,
 * have a token fired or are cleared with the scheduler, and values or exceptions pass through
 * nested tasks and WhenAll. The tests start coroutines, step frames, then read the TaskHandle, the
 * scheduler's counts and locals the coroutine wrote to. A FrameProbe local inside a coroutine
 * shows when its frame is destroyed, which can come later than the call that stopped the task.
 * Where no frame is stepped before a check, the work must have finished inside Start.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/task/CancellationTokenSource.h"
#include "engine/task/HasDestroyToken.h"
#include "tests/engine/task/TaskFixture.h"

namespace eng::test {
namespace {

// Waits a frame at a time for ever, counting its resumptions; its probe shows the frame's end.
Task<void> Forever(int& resumes, int& destroyed) {
    // The loop has no exit, so this destructor can run only when the suspended frame itself is
    // destroyed.
    FrameProbe probe{&destroyed};
    for (;;) {
        co_await Scheduler::NextFrame();
        // Counted after the wait, so a task that was only started still shows 0.
        ++resumes;
    }
}

struct Owner : Object {};

// An owner that offers a token of its own. The test passes only the owner's handle to Start, so
// the scheduler has to find the token through the object.
struct OwnerWithToken : Object, HasDestroyToken {
    CancellationTokenSource Source;
    CancellationToken GetDestroyToken() const override { return Source.Token(); }
};

TEST_F(TaskTest, ATaskWhoseOwnerIsGoneNeverResumesAndItsFrameIsDestroyed) {
    int resumes = 0, destroyed = 0;
    auto owner = std::make_unique<Owner>();
    TaskHandle handle = scheduler.Start(Forever(resumes, destroyed), Handle<Object>(owner.get()));
    Frames(2);
    EXPECT_EQ(resumes, 2);
    // Frees the owner while the task is suspended. The next three frames must drop the task
    // without running its body, so the count stays at 2 and the probe fires once.
    owner.reset();
    Frames(3);
    EXPECT_EQ(resumes, 2);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(handle.Status(), TaskStatus::Cancelled);
    EXPECT_EQ(scheduler.RunningCount(), 0u);
}

TEST_F(TaskTest, AnOwnersDestroyTokenStopsTheTaskBeforeTheOwnerIsFreed) {
    int resumes = 0, destroyed = 0;
    OwnerWithToken owner;
    TaskHandle handle = scheduler.Start(Forever(resumes, destroyed), Handle<Object>(&owner));
    Frame();
    // The owner stays alive to the end of the test, so it is the token, not a dead handle, that
    // ends the task.
    owner.Source.Cancel();
    Frames(2);
    EXPECT_EQ(resumes, 1);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(handle.Status(), TaskStatus::Cancelled);
}

TEST_F(TaskTest, AnOwnerGoneBeforeStartMeansTheTaskNeverRuns) {
    int resumes = 0, destroyed = 0;
    Handle<Object> stale;
    {
        Owner owner;
        // The handle is taken while the owner lives and kept past its scope, so it is stale by the
        // time Start sees it.
        stale = Handle<Object>(&owner);
    }
    // Start still returns a handle for a task it refuses to run, and that handle reads Cancelled.
    TaskHandle handle = scheduler.Start(Forever(resumes, destroyed), stale);
    EXPECT_EQ(handle.Status(), TaskStatus::Cancelled);
    EXPECT_EQ(destroyed, 0); // its body never began, so its probe was never made
    EXPECT_EQ(scheduler.RunningCount(), 0u);
}

TEST_F(TaskTest, AFiredTokenEndsTheTaskWhereItWaits) {
    int resumes = 0, destroyed = 0;
    CancellationTokenSource source;
    // The empty second argument means no owner, which leaves the token as the only thing that can
    // end this task.
    TaskHandle handle = scheduler.Start(Forever(resumes, destroyed), {}, source.Token());
    Frame();
    source.Cancel();
    Frames(2);
    EXPECT_EQ(resumes, 1);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(handle.Status(), TaskStatus::Cancelled);
}

TEST_F(TaskTest, StopEndsTheTaskAtOnceAndStoppingItselfEndsAtItsNextWait) {
    int resumes = 0, destroyed = 0;
    TaskHandle handle = scheduler.Start(Forever(resumes, destroyed));
    Frame();
    handle.Stop();
    // Checked before another frame is stepped: stopping a suspended task destroys its frame within
    // the call.
    EXPECT_EQ(destroyed, 1);
    EXPECT_TRUE(handle.IsDone());
    Frames(2);
    EXPECT_EQ(resumes, 1);

    int after = 0, selfDestroyed = 0;
    TaskHandle self;
    // The body begins inside Start, before the returned handle is assigned to self. It takes the
    // handle by reference and waits a frame first, so that me refers to this task when Stop is
    // called.
    self = scheduler.Start([](TaskHandle& me, int& a, int& d) -> Task<void> {
        FrameProbe probe{&d};
        co_await Scheduler::NextFrame();
        me.Stop();
        ++a; // runs on to its next wait, which is never resumed
        co_await Scheduler::NextFrame();
        ++a;
    }(self, after, selfDestroyed));
    // Frame 1 runs the part after the first wait and suspends again; frames 2 and 3 would raise
    // the count to 2 if the stopped task were still resumed.
    Frames(3);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(selfDestroyed, 1);
    EXPECT_EQ(self.Status(), TaskStatus::Cancelled);
}

TEST_F(TaskTest, StatusTellsHowATaskEnded) {
    // Has to be set before the frame in which the second task throws, or the fixture fails the
    // test for an unhandled error.
    expectUnhandled = true;
    TaskHandle ok = scheduler.Start([]() -> Task<void> { co_await Scheduler::NextFrame(); }());
    TaskHandle bad = scheduler.Start([]() -> Task<void> {
        co_await Scheduler::NextFrame();
        throw std::runtime_error("pour failed");
    }());
    EXPECT_EQ(ok.Status(), TaskStatus::Running);
    // A handle that never referred to a task reads as Cancelled, not as Running or Faulted.
    EXPECT_EQ(TaskHandle().Status(), TaskStatus::Cancelled);
    // Created before the frame is stepped, so that it is listening when the error is logged.
    LogCapture log;
    Frame();
    EXPECT_EQ(ok.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(bad.Status(), TaskStatus::Faulted);
    EXPECT_TRUE(log.Contains("pour failed", LogLevel::Error));
    EXPECT_EQ(unhandled, (std::vector<std::string>{"pour failed"}));
}

// Each level waits a frame before it goes deeper, so Level(3) passes depths 3, 2, 1 and 0 in
// frames 1 to 4 and throws in the last. The exception leaves through each awaiting level, so no +
// 1 is applied.
Task<int> Level(int depth) {
    co_await Scheduler::NextFrame();
    if (depth == 0)
        throw std::runtime_error("deepest level failed");
    co_return co_await Level(depth - 1) + 1;
}

TEST_F(TaskTest, AnExceptionReachesTheAwaiterThroughEveryLevel) {
    std::string caught;
    int frames = -1;
    scheduler.Start([](std::string& c, int& f) -> Task<void> {
        try {
            co_await Level(3);
        } catch (const std::runtime_error& e) {
            c = e.what();
            f = Time::FrameCount();
        }
    }(caught, frames));
    Frames(6);
    EXPECT_EQ(caught, "deepest level failed");
    EXPECT_EQ(frames, 4); // one frame per level
    // The task caught the exception itself, so it must not also be reported to the scheduler's
    // handler.
    EXPECT_TRUE(unhandled.empty());
}

// Never waits for a frame. Each level runs when awaited and adds one to the result below it, so
// Depth(3) is 0 + 1 + 1 + 1 = 3.
Task<int> Depth(int n) {
    if (n == 0)
        co_return 0;
    co_return co_await Depth(n - 1) + 1;
}

TEST_F(TaskTest, NestedTasksPassValuesAtAnyDepth) {
    // Symmetric transfer keeps the stack flat; a resume-inside-resume chain this deep would overflow.
    int result = -1;
    // The whole chain of 20000 levels runs and unwinds inside this call; the result is read
    // without stepping a frame.
    scheduler.Start([](int& r) -> Task<void> { r = co_await Depth(20000); }(result));
    EXPECT_EQ(result, 20000);
}

TEST_F(TaskTest, ALazyTaskDoesNotRunUntilAwaited) {
    bool ran = false;
    auto make = [](bool& r) -> Task<int> {
        r = true;
        co_return 7;
    };
    Task<int> lazy = make(ran);
    EXPECT_FALSE(ran);
    int got = 0;
    // The task is awaited through a reference, so the local lazy keeps owning it while it runs.
    scheduler.Start([](Task<int>& t, int& g) -> Task<void> { g = co_await t; }(lazy, got));
    EXPECT_TRUE(ran);
    EXPECT_EQ(got, 7);
}

TEST_F(TaskTest, WhenAllEndsWithItsSlowestTaskAndKeepsEveryValue) {
    auto after = [](int frames, int value) -> Task<int> {
        co_await Scheduler::Frames(frames);
        co_return value;
    };
    // A void task takes a place in the result too, as std::monostate, so the positions match the
    // arguments.
    std::tuple<int, std::monostate, int> values{};
    std::vector<int> listed;
    int tupleAt = -1, vectorAt = -1;
    scheduler.Start([](auto& a, auto& v, int& at) -> Task<void> {
        // The three tasks need three frames, one frame and none. The awaiter resumes once, in
        // frame 3, and the values that were ready earlier are kept until then.
        v = co_await Scheduler::WhenAll(a(3, 10), []() -> Task<void> { co_await Scheduler::NextFrame(); }(),
                                        Scheduler::FromResult(30));
        at = Time::FrameCount();
    }(after, values, tupleAt));
    std::vector<Task<int>> tasks;
    tasks.push_back(after(2, 1));
    tasks.push_back(after(1, 2));
    // The vector is taken by value and moved in, so the tasks live in the coroutine frame and not
    // in the test's local.
    scheduler.Start([](std::vector<Task<int>> t, std::vector<int>& l, int& at) -> Task<void> {
        // The second task finishes first, in frame 1, yet the values come back in the order of the
        // list: 1, then 2.
        l = co_await Scheduler::WhenAll(std::move(t));
        at = Time::FrameCount();
    }(std::move(tasks), listed, vectorAt));
    Frames(5);
    EXPECT_EQ(std::get<0>(values), 10);
    EXPECT_EQ(std::get<2>(values), 30);
    EXPECT_EQ(tupleAt, 3);
    EXPECT_EQ(listed, (std::vector<int>{1, 2}));
    EXPECT_EQ(vectorAt, 2);
}

TEST_F(TaskTest, WhenAllLetsEveryTaskFinishThenRethrows) {
    bool slowFinished = false;
    std::string caught;
    int caughtAt = -1;
    scheduler.Start([](bool& slow, std::string& c, int& at) -> Task<void> {
        try {
            // The first task throws in frame 1 and the other ends in frame 3. The exception is
            // held back until then, which is why it is caught in frame 3 with the slow task
            // finished.
            co_await Scheduler::WhenAll(
                []() -> Task<void> {
                    co_await Scheduler::NextFrame();
                    throw std::runtime_error("first failed");
                }(),
                [](bool& s) -> Task<void> {
                    co_await Scheduler::Frames(3);
                    s = true;
                }(slow));
        } catch (const std::exception& e) {
            c = e.what();
            at = Time::FrameCount();
        }
    }(slowFinished, caught, caughtAt));
    Frames(4);
    EXPECT_TRUE(slowFinished);
    EXPECT_EQ(caught, "first failed");
    EXPECT_EQ(caughtAt, 3);
}

TEST_F(TaskTest, WhenAllOfNothingOrFinishedTasksDoesNotWait) {
    bool done = false;
    scheduler.Start([](bool& d) -> Task<void> {
        // With an empty list no task could ever finish and wake the awaiter, so this must complete
        // by itself.
        co_await Scheduler::WhenAll(std::vector<Task<void>>{});
        co_await Scheduler::WhenAll(Scheduler::CompletedTask(), Scheduler::CompletedTask());
        d = true;
    }(done));
    EXPECT_TRUE(done);
}

TEST_F(TaskTest, AStoppedTasksOldWaitsNeverResumeTheTasksThatTakeItsPlace) {
    // A stopped task's waits stay queued until the phase reaches them; tasks started after it
    // (taking its place in the scheduler) must not be resumed through them, nor its condition asked.
    int oldResumes = 0, oldDestroyed = 0, newResumes = 0, newDestroyed = 0;
    bool conditionAsked = false;
    TaskHandle waiting = scheduler.Start([](bool& asked, int& d) -> Task<void> {
        FrameProbe probe{&d};
        co_await Scheduler::WaitUntil([&asked] {
            asked = true;
            return false;
        });
    }(conditionAsked, oldDestroyed));
    TaskHandle ticking = scheduler.Start(Forever(oldResumes, oldDestroyed));
    waiting.Stop();
    ticking.Stop();
    // Both stopped tasks count into the same variable, so 2 means both frames are gone before the
    // new tasks start.
    EXPECT_EQ(oldDestroyed, 2);
    TaskHandle a = scheduler.Start(Forever(newResumes, newDestroyed));
    TaskHandle b = scheduler.Start(Forever(newResumes, newDestroyed));
    // WaitUntil tests its condition once when awaited, so the flag was already set inside Start.
    // It is cleared here so that only a later test of the condition can set it.
    conditionAsked = false;
    Frames(3);
    EXPECT_EQ(oldResumes, 0);
    EXPECT_FALSE(conditionAsked);
    // Two tasks over three frames give 6; an old wait that resumed a new task would give more.
    EXPECT_EQ(newResumes, 6);
    EXPECT_EQ(waiting.Status(), TaskStatus::Cancelled);
    EXPECT_TRUE(a.IsRunning() && b.IsRunning());
    // One pending wait for each new task, so the two old waits have left the queue.
    EXPECT_EQ(scheduler.WaitingCount(), 2u);
}

TEST_F(TaskTest, ATaskStoppedByATaskItStartedEndsWhenItSuspends) {
    // The outer task is still running when the inner one stops it: its frame goes only once it
    // has suspended, and it is never resumed again.
    int after = 0, outerDestroyed = 0, innerDone = 0;
    TaskHandle outer;
    outer = scheduler.Start([](Scheduler& s, TaskHandle& me, int& a, int& d, int& done) -> Task<void> {
        FrameProbe probe{&d};
        co_await Scheduler::NextFrame();
        // Start runs the inner body at once, inside the outer task's own resumption, so Stop
        // reaches a coroutine that is not suspended.
        s.Start([](TaskHandle& target, int& finished) -> Task<void> {
            target.Stop();
            ++finished;
            co_return;
        }(me, done));
        ++a; // still runs: nothing frees a frame that is running
        EXPECT_EQ(d, 0);
        co_await Scheduler::NextFrame();
        ++a;
    }(scheduler, outer, after, outerDestroyed, innerDone));
    Frames(3);
    EXPECT_EQ(innerDone, 1);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(outerDestroyed, 1);
    EXPECT_EQ(outer.Status(), TaskStatus::Cancelled);
    EXPECT_EQ(scheduler.RunningCount(), 0u);
}

TEST_F(TaskTest, ATaskThatStartsTasksWhichEndAtOnceGoesOnRunning) {
    // Tasks ending inside another one's resumption end alone; the one that started them runs on.
    int resumes = 0;
    std::vector<TaskHandle> started;
    TaskHandle outer = scheduler.Start([](Scheduler& s, std::vector<TaskHandle>& out, int& r) -> Task<void> {
        for (;;) {
            // The started task is complete already, so it begins and ends within this call, while
            // the outer one is in the middle of its body.
            out.push_back(s.Start(Scheduler::CompletedTask()));
            co_await Scheduler::NextFrame();
            ++r;
        }
    }(scheduler, started, resumes));
    Frames(2);
    EXPECT_EQ(resumes, 2);
    EXPECT_EQ(outer.Status(), TaskStatus::Running);
    // One task was started inside Start and one in each of the two frames. ASSERT stops here if
    // the count is wrong, before the statuses are read.
    ASSERT_EQ(started.size(), 3u);
    for (const TaskHandle& handle : started)
        EXPECT_EQ(handle.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(scheduler.RunningCount(), 1u);
}

TEST_F(TaskTest, ClearingTheSchedulerDestroysWaitingTasks) {
    int resumes = 0, destroyed = 0;
    TaskHandle a = scheduler.Start(Forever(resumes, destroyed));
    TaskHandle b = scheduler.Start(Forever(resumes, destroyed));
    // Both frames are destroyed within this call, while the handles stay usable and read
    // Cancelled.
    scheduler.Clear();
    EXPECT_EQ(destroyed, 2);
    EXPECT_EQ(a.Status(), TaskStatus::Cancelled);
    // Steps on after clearing to show that no queued wait outlives its task.
    Frames(2);
    EXPECT_EQ(resumes, 0);
}

} // namespace
} // namespace eng::test
