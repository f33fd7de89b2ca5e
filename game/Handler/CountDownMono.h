#pragma once
// The count-downs' per-frame driver on the persistent object "CountDownMono". The count-down
// service creates it and points it at itself; the scene owns and destroys it, and the service
// unhooks it when the service goes first.
#include "engine/scene/Component.h"
#include "game/Service/ICountDownService.h"

class CountDownMono : public eng::Component {
public:
    ICountDownService* CountDownService = nullptr;

protected:
    void Update() override {
        if (CountDownService)
            CountDownService->Update();
    }
};
