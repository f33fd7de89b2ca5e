#pragma once
// One queued play request of a shared particle effect: where, how large, and what to set on
// the system just before it plays. A value; the per-name queue of the player holds it.
#include <functional>
#include "engine/core/Vector3.h"
#include "engine/fx/ParticleSystem.h"

namespace Vortan::Particle {

struct ParticleInfo {
    eng::Vector3 pos;
    float scale = 1.0f;
    std::function<void(eng::ParticleSystem&)> beforePlay;
};

} // namespace Vortan::Particle
