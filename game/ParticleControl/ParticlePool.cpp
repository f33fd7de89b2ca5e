/*
 * Hands out the most recently released live instance, or a new one when none is idle, and tracks
 * those in use only through m_CountAll.
 */
#include "game/ParticleControl/ParticlePool.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Vortan::Particle {

eng::ParticleSystem* ParticlePool::Get() {
    while (!m_Idle.empty()) {
        eng::ParticleSystem* system = m_Idle.back().Get();
        m_Idle.pop_back();
        if (!system) {
            --m_CountAll; // destroyed behind the pool's back (its scene went away)
            continue;
        }
        if (actionOnGet)
            actionOnGet(*system);
        return system;
    }
    eng::ParticleSystem* system = createFunc ? createFunc() : nullptr;
    if (!system)
        return nullptr;
    ++m_CountAll;
    if (actionOnGet)
        actionOnGet(*system);
    return system;
}

void ParticlePool::Release(eng::ParticleSystem* system) {
    if (!system)
        return;
    // Without this check a second release would list the instance twice, and two later Gets could
    // hand it to two users.
    if (collectionCheck && std::any_of(m_Idle.begin(), m_Idle.end(), [system](const auto& h) { return h == system; })) {
        eng::Log::Error("Trying to release an object that has already been released to the pool.");
        return;
    }
    if (actionOnRelease)
        actionOnRelease(*system);
    // Dead handles are not counted, so they take no place from live ones; with maxSize 3 and three
    // live idle, a fourth release is destroyed.
    if (CountInactive() < maxSize) {
        m_Idle.emplace_back(system);
        return;
    }
    --m_CountAll;
    if (actionOnDestroy)
        actionOnDestroy(*system);
}

int ParticlePool::CountInactive() const {
    return static_cast<int>(std::count_if(m_Idle.begin(), m_Idle.end(), [](const auto& h) { return h.IsAlive(); }));
}

} // namespace Vortan::Particle
