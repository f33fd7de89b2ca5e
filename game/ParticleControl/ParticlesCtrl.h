#pragma once
// The driver on the persistent "Particles" object: runs the particle player's per-frame step.
// Every particle instance is created as a child of its object; the scene owns it.
#include <functional>
#include "engine/scene/Component.h"

namespace Vortan::Particle {

class ParticlesCtrl : public eng::Component {
public:
    std::function<void()> updateAction;

protected:
    void Update() override {
        if (updateAction)
            updateAction();
    }
};

} // namespace Vortan::Particle
