#pragma once
// The level play timer: a stopwatch that a level start restarts and a level end reads in whole
// seconds. Registered seventh at start-up; the locator owns it.
#include "game/Service/ICanInitAsync.h"
#include "game/Service/IService.h"

class ITimerSystemService : public virtual Vortan::VFramework::IService,
                            public virtual Vortan::VFramework::ICanInitAsync {
public:
    // The counted time cut toward zero to whole seconds.
    virtual int TimerTime() const = 0;
    // Adds the frame time while the timer runs; its driver calls it once per frame.
    virtual void Update() = 0;
    // Back to 0 and running.
    virtual void StartTimer() = 0;
};
