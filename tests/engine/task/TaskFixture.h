#pragma once
// Drives a bare Scheduler the way the frame driver does: begin the frame, run the task phase,
// then the end-of-frame phase. Unhandled task errors fail the test unless a test expects them.
#include <gtest/gtest.h>

#include <exception>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/task/Scheduler.h"
#include "tests/engine/UnhandledErrors.h"

namespace eng::test {

class TaskTest : public ::testing::Test {
protected:
    TaskTest() {
        Time::Reset();
        scheduler.SetUnhandledExceptionHandler(CollectUnhandled(unhandled, expectUnhandled, "unhandled task error"));
    }
    ~TaskTest() override { Time::Reset(); }

    void Frame(float dt = 1.0f / 60.0f) {
        Time::BeginFrame(dt);
        scheduler.ResumeTasks();
        scheduler.ResumeEndOfFrame();
    }
    void Frames(int count, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i)
            Frame(dt);
    }

    Scheduler scheduler;
    std::vector<std::string> unhandled;
    bool expectUnhandled = false;
};

// Counts its own destruction, to show that a coroutine frame was really destroyed.
struct FrameProbe {
    int* Destroyed;
    ~FrameProbe() { ++*Destroyed; }
};

} // namespace eng::test
