/*
 * On stop, the system goes first to the callback, then to the pool, so the action sees it before
 * release.
 */
#include "game/ParticleControl/ReturnToPool.h"

namespace Vortan::Particle {

void ReturnToPool::OnParticleSystemStopped() {
    eng::ParticleSystem* system = GetComponent<eng::ParticleSystem>();
    if (!system)
        return;
    // Called through a copy, so the action may replace or clear afterPlayCallback while it runs.
    auto callback = afterPlayCallback;
    if (callback)
        callback(*system);
    if (pool)
        pool->Release(system);
}

} // namespace Vortan::Particle
