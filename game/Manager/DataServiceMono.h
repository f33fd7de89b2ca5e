#pragma once
// The persistent component that tells the data service of focus loss and pause. Created by the
// data service at start-up on the object "DataManager" kept across scene loads; the scene owns
// and destroys it. The once-until-focus-returns latch is the data service's.
#include <functional>

#include "engine/scene/Component.h"

class DataServiceMono : public eng::Component {
public:
    std::function<void(bool hasFocus)> OnFocus;
    std::function<void(bool paused)> OnPause;

protected:
    void OnApplicationFocus(bool hasFocus) override {
        if (OnFocus)
            OnFocus(hasFocus);
    }
    void OnApplicationPause(bool paused) override {
        if (OnPause)
            OnPause(paused);
    }
};
