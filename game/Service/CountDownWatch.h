#pragma once
// One named count-down of the count-down service, which owns it. Plain field updates; the
// service's per-frame step does the counting.
#include <functional>

class CountDownWatch {
public:
    float totalTime = 0.0f;
    // May go below zero by up to one frame's time.
    float timeLeft = 0.0f;
    std::function<void()> onCountDownEnd;
    bool isCounting = false;
    // Set when the service drops the watch, so a frame step already under way skips it.
    bool isRemoved = false;

    void SetCountDownWatch(float time, std::function<void()> action, bool start) {
        totalTime = time;
        timeLeft = time;
        onCountDownEnd = std::move(action);
        isCounting = start;
    }
    void StartCount() { isCounting = true; }
    void PauseCount() { isCounting = false; }
    void ResetCountDown() { timeLeft = totalTime; }
    float GetLeftTime() const { return timeLeft; }
    void SetLeftTime(float time) { timeLeft = time; }
};
