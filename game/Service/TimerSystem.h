#pragma once
// The level play timer (ITimerSystemService). It counts the scaled frame time, so a paused game
// pauses the timer too. The locator owns the service; its driver object belongs to the scene.
#include "engine/core/Handle.h"
#include "game/Handler/TimerSystemServiceMono.h"
#include "game/Service/AbstractService.h"
#include "game/Service/ITimerSystemService.h"

class TimerSystem : public Vortan::VFramework::AbstractService, public ITimerSystemService {
public:
    ~TimerSystem() override;

    // Creates the persistent object "TimerSystem" with its driver.
    void Init() override;
    // One frame, then Init.
    eng::Task<void> InitAsync(Vortan::VFramework::IProgress* progress) override;

    int TimerTime() const override { return static_cast<int>(mTime); }
    void Update() override;
    void StartTimer() override;
    // Back to 0, stopped.
    void ResetTimer();
    // Stopped where it stands.
    void PauseTimer() { canTick = false; }

    // The driver, null before Init or once its object is gone.
    TimerSystemServiceMono* Mono() const { return m_Mono.Get(); }

private:
    eng::Handle<TimerSystemServiceMono> m_Mono;
    float mTime = 0.0f;
    bool canTick = false;
};
