#pragma once
// The play timer's per-frame driver on the persistent object "TimerSystem". The timer creates
// it and points it at itself; the scene owns and destroys it, and the timer unhooks it when the
// timer goes first.
#include "engine/scene/Component.h"
#include "game/Service/ITimerSystemService.h"

class TimerSystemServiceMono : public eng::Component {
public:
    ITimerSystemService* TimerSystemService = nullptr;

protected:
    void Update() override {
        if (TimerSystemService)
            TimerSystemService->Update();
    }
};
