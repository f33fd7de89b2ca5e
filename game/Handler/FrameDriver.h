#pragma once
// A per-frame driver: a component on a persistent object of its own that steps one service
// each frame. The service creates it (Create) and points it at itself; the scene owns and
// destroys it, and the service unhooks it (Service = nullptr) when the service goes first.
#include <string>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

template <class TService>
class FrameDriver : public eng::Component {
public:
    TService* Service = nullptr;

    // A new persistent object `name` with a driver of type TDriver stepping `service`.
    template <class TDriver>
    static eng::Handle<TDriver> Create(const std::string& name, TService* service) {
        eng::Scene& scene = eng::Scene::Current();
        eng::SceneObject* go = scene.CreateObject(name);
        scene.DontDestroyOnLoad(go);
        auto* driver = go->AddComponent<TDriver>();
        driver->Service = service;
        return driver;
    }

protected:
    void Update() override {
        if (Service)
            Service->Update();
    }
};
