#pragma once
// On each pooled particle instance: when its system stops, runs the caller's after-play action
// and hands the system back to its pool. The instance's object owns it.
#include <functional>
#include "engine/fx/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "game/ParticleControl/ParticlePool.h"

namespace Vortan::Particle {

class ReturnToPool : public eng::Component {
public:
    ParticlePool* pool = nullptr; // the player owns the pool for the life of the process
    std::function<void(eng::ParticleSystem&)> afterPlayCallback;

    // The stop notification of the system on the same object.
    void OnParticleSystemStopped();
};

} // namespace Vortan::Particle
