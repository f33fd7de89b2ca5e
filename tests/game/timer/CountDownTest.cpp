// The play timer and the named count-downs, stepped by the engine's frames through their own
// driver objects: what the watches count, when end actions run, and watches that come and go
// while the count-downs step.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "game/Service/CountDownService.h"
#include "game/Service/TimerSystem.h"

namespace {

// A frame time that sums without rounding, so "exactly the frame times" can be checked.
constexpr float Dt = 0.125f;

class CountDowns : public ::testing::Test {
protected:
    // The engine comes first because the service's driver object lives in its scene and is stepped
    // by its frames; TearDown goes the other way round.
    void SetUp() override {
        engine = std::make_unique<eng::Engine>();
        service = std::make_unique<CountDownService>();
        service->Init();
    }
    void TearDown() override {
        service.reset();
        engine.reset();
    }
    // Eight frames make one second, so a time divided by 0.125 gives the number of frames it
    // lasts.
    void Frames(int n) { engine->RunFrames(n, Dt); }
    // A watch whose end action counts its runs into `ends`.
    void Watch(const std::string& id, float seconds) {
        // The id is captured by value because the action runs long after this call has returned.
        service->CreateCountDownWatch(seconds, [this, id] { ends.push_back(id); }, id);
    }

    std::unique_ptr<eng::Engine> engine;
    std::unique_ptr<CountDownService> service;
    // Holds one id per run of an end action, in the order they ran, so a watch that fires twice
    // shows up twice.
    std::vector<std::string> ends;
};

TEST_F(CountDowns, AStartedWatchFiresOnceWhenItsTimeIsUsedUp) {
    Watch("ChallengeLevel", 3.0f);
    Frames(5);
    EXPECT_EQ(service->GetLeftTimeInSecond("ChallengeLevel"), 3) << "created stopped";
    service->StartCountDown("ChallengeLevel");
    // Three seconds last 24 frames. After 23 the watch has 0.125 s left and must not have fired,
    // although its reading is already 0; a reading of 0 therefore does not mean finished.
    Frames(23);
    EXPECT_TRUE(ends.empty());
    EXPECT_EQ(service->GetLeftTimeInSecond("ChallengeLevel"), 0) << "0.125 s left truncates to 0";
    Frames(1);
    EXPECT_EQ(ends, std::vector<std::string>{"ChallengeLevel"});
    Frames(20);
    EXPECT_EQ(ends.size(), 1u) << "a finished watch stops";
    EXPECT_EQ(service->GetLeftTimeInSecond("ChallengeLevel"), 0);
    // Finishing only stops a watch. Its id stays taken until StopAndRemoveWatch is called.
    EXPECT_TRUE(service->IsCountDownExist("ChallengeLevel"));
}

TEST_F(CountDowns, TimeLeftAndWatchStates) {
    struct Case {
        const char* What;
        float Time;
        int FramesBeforeRead;
        int ExpectedSeconds;
        size_t ExpectedEnds;
    };
    // Readings are cut toward zero, not rounded down: 0.05 s minus a frame is -0.075 and reads 0,
    // while -2 s minus a frame is -2.125 and reads -2.
    const Case cases[] = {
        {"no time fires on the first step", 0.0f, 1, 0, 1},
        {"negative time fires on the first step", -2.0f, 1, -2, 1},
        {"2.9 s left reads 2", 2.9f, 0, 2, 0},
        {"2.875 s left after a step reads 2", 3.0f, 1, 2, 0},
        {"a frame past the end reads 0", 0.05f, 1, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        ends.clear();
        Watch("w", c.Time);
        service->StartCountDown("w");
        Frames(c.FramesBeforeRead);
        EXPECT_EQ(service->GetLeftTimeInSecond("w"), c.ExpectedSeconds);
        EXPECT_EQ(ends.size(), c.ExpectedEnds);
        // Frees the id, since the next case creates "w" again and a duplicate would throw.
        service->StopAndRemoveWatch("w");
    }
    // Zero and negative seconds are valid readings, as the cases above show, so an unknown id
    // needs a value of its own.
    EXPECT_EQ(service->GetLeftTimeInSecond("nobody"), ICountDownService::NoCountDown);
    EXPECT_EQ(ICountDownService::NoCountDown, -2147483648LL);
    EXPECT_FALSE(service->IsCountDownExist("nobody"));
    // Unknown ids are ignored by every other operation.
    service->StartCountDown("nobody");
    service->PauseCountDown("nobody");
    service->ResetCountDown("nobody");
    service->SetCountDown("nobody", 5);
    service->StopAndRemoveWatch("nobody");
    EXPECT_FALSE(service->IsCountDownExist("nobody"));
}

TEST_F(CountDowns, ResetPauseAndSetKeepOrChangeCounting) {
    Watch("a", 1.0f);
    service->StartCountDown("a");
    // Ten frames are 1.25 s, so the watch fires on the eighth and the last two find it stopped.
    Frames(10);
    ASSERT_EQ(ends.size(), 1u);
    // A finished watch gets its full time back but stays stopped until started.
    service->ResetCountDown("a");
    Frames(5);
    EXPECT_EQ(service->GetLeftTimeInSecond("a"), 1);
    service->StartCountDown("a");
    // Uses up 0.625 s and leaves 0.375 s, the amount added to the ten seconds below.
    Frames(5);
    service->PauseCountDown("a");
    // Only three more frames of counting would end the watch, so twenty clearly show that the
    // pause holds.
    Frames(20);
    EXPECT_EQ(ends.size(), 1u) << "a paused watch keeps its time";
    // Set to left + 10 s, then start: it counts on from the new value.
    service->SetCountDown("a", 0.375f + 10.0f);
    service->StartCountDown("a");
    // 10.375 s minus 1.25 s leaves 9.125 s, which reads 9.
    Frames(10);
    EXPECT_EQ(service->GetLeftTimeInSecond("a"), 9);
    // The watch needs 83 frames in all and gets 105, so the count of two also shows that it does
    // not fire again.
    Frames(95);
    EXPECT_EQ(ends.size(), 2u);
}

TEST_F(CountDowns, ARemovedWatchNeverFires) {
    Watch("a", 0.5f);
    service->StartCountDown("a");
    // Half a second lasts four frames, so the watch is removed halfway and would have fired during
    // the frames that follow.
    Frames(2);
    service->StopAndRemoveWatch("a");
    Frames(20);
    EXPECT_TRUE(ends.empty());
    EXPECT_FALSE(service->IsCountDownExist("a"));
    // The id is free again.
    Watch("a", 0.1f);
    service->StartCountDown("a");
    Frames(1);
    EXPECT_EQ(ends.size(), 1u);
}

TEST_F(CountDowns, ADuplicateIdIsRefusedWithoutAGhostWatch) {
    Watch("a", 1.0f);
    bool ghostRan = false;
    EXPECT_THROW(service->CreateCountDownWatch(0.1f, [&] { ghostRan = true; }, "a"), std::invalid_argument);
    service->StartCountDown("a");
    // A watch of 0.1 s would run out within the first of these frames, so a refused watch that was
    // still counted would be noticed at once.
    Frames(5);
    EXPECT_EQ(service->GetLeftTimeInSecond("a"), 0) << "the first watch is unchanged: 0.375 s left";
    Frames(5);
    EXPECT_EQ(ends, std::vector<std::string>{"a"});
    EXPECT_FALSE(ghostRan) << "the refused watch never counts";
}

TEST_F(CountDowns, EndActionsMayRemoveAndCreateWatches) {
    // "first" ends and removes "second" (later in the walk) and creates "third".
    bool secondRan = false, thirdRan = false;
    // The test sets `frame` by hand before each step, which lets the end action record the step it
    // ran in.
    int thirdFrame = -1, frame = 0;
    service->CreateCountDownWatch(0.1f, [&] {
        // "second" would run out in this same frame, so only its removal can keep its action from
        // running.
        service->StopAndRemoveWatch("second");
        // The inner action refers to the test's own variables and not to the outer closure, so it
        // stays valid after "first" and its action are gone.
        service->CreateCountDownWatch(0.05f, [&] { thirdRan = true; thirdFrame = frame; }, "third");
        service->StartCountDown("third");
        // Its own watch may go too.
        service->StopAndRemoveWatch("first");
    }, "first");
    service->CreateCountDownWatch(0.1f, [&] { secondRan = true; }, "second");
    service->StartCountDown("first");
    service->StartCountDown("second");
    frame = 1;
    Frames(1);
    EXPECT_FALSE(secondRan) << "removed earlier in the same step";
    // With 0.05 s it would fire as soon as it was counted, so a run in this frame would mean that
    // the walk had picked up the new watch.
    EXPECT_FALSE(thirdRan) << "a watch made during the step first counts on the next frame";
    EXPECT_FALSE(service->IsCountDownExist("first"));
    frame = 2;
    Frames(1);
    EXPECT_TRUE(thirdRan);
    EXPECT_EQ(thirdFrame, 2);
}

TEST_F(CountDowns, AnEndActionCannotKeepItsOwnWatchCounting) {
    Watch("a", 0.1f);
    // The action starts its own watch again while it runs. The service stops the watch after the
    // action, so that start has no effect.
    service->CreateCountDownWatch(0.1f, [this] { service->StartCountDown("b"); }, "b");
    service->StartCountDown("b");
    Frames(1);
    // Had "b" gone on counting, these frames would bring it to about -1.275 s and a reading of -1;
    // the 0 shows that it stopped.
    Frames(10);
    EXPECT_EQ(service->GetLeftTimeInSecond("b"), 0) << "started inside its action, stopped right after";
    // "a" was created but never started, so its action must not have run either.
    EXPECT_TRUE(ends.empty());
}

TEST_F(CountDowns, DeInitEmptiesEverything) {
    Watch("a", 1.0f);
    service->DeInit();
    EXPECT_FALSE(service->IsCountDownExist("a"));
    // The driver object is still there after DeInit; only the watches are gone.
    ASSERT_NE(service->Mono(), nullptr);
    EXPECT_EQ(service->Mono()->GetSceneObject()->Name(), "CountDownMono");
}

TEST(PlayTimer, CountsWholeSecondsFromEachStart) {
    // Declared before the timer so that it is destroyed after it.
    eng::Engine engine;
    TimerSystem timer;
    timer.Init();
    ASSERT_NE(timer.Mono(), nullptr);
    EXPECT_EQ(timer.Mono()->GetSceneObject()->Name(), "TimerSystem");
    engine.RunFrames(30, 0.1f);
    EXPECT_EQ(timer.TimerTime(), 0) << "not counting before the first start";
    timer.StartTimer();
    // 59.99 s of counting reads 59.
    engine.RunFrames(5999, 0.01f);
    EXPECT_EQ(timer.TimerTime(), 59);
    timer.PauseTimer();
    engine.RunFrames(100, 0.1f);
    EXPECT_EQ(timer.TimerTime(), 59);
    timer.StartTimer();
    // Starting after a pause begins again from zero and does not resume at 59.
    EXPECT_EQ(timer.TimerTime(), 0);
    engine.RunFrames(25, 0.1f);
    EXPECT_EQ(timer.TimerTime(), 2);
    // Reset also stops the counting: the 2.5 s that follow leave the reading at 0.
    timer.ResetTimer();
    engine.RunFrames(25, 0.1f);
    EXPECT_EQ(timer.TimerTime(), 0);
}

} // namespace
