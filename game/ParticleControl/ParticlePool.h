#pragma once
// A pool of particle instances of one name: create, get, release and destroy actions, a
// double-release check and a cap on the instances kept idle (a release past it destroys the
// instance instead). Owned by the particle player; instances are kept by handle.
#include <functional>
#include <vector>
#include "engine/core/Handle.h"
#include "engine/fx/ParticleSystem.h"

namespace Vortan::Particle {

class ParticlePool {
public:
    std::function<eng::ParticleSystem*()> createFunc;
    std::function<void(eng::ParticleSystem&)> actionOnGet;
    std::function<void(eng::ParticleSystem&)> actionOnRelease;
    std::function<void(eng::ParticleSystem&)> actionOnDestroy;
    bool collectionCheck = true;
    int maxSize = 3;

    explicit ParticlePool(int defaultCapacity = 10) { m_Idle.reserve(static_cast<size_t>(defaultCapacity)); }

    // An idle instance (dead ones are dropped), or a new one; null when none can be made.
    eng::ParticleSystem* Get();
    // Back to the idle list, or destroyed when maxSize are already idle. Releasing an instance
    // that is already idle is an error, logged, and changes nothing.
    void Release(eng::ParticleSystem* system);
    int CountInactive() const;
    int CountAll() const { return m_CountAll; }

private:
    std::vector<eng::Handle<eng::ParticleSystem>> m_Idle;
    int m_CountAll = 0;
};

} // namespace Vortan::Particle
