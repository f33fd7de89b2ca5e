#pragma once
// The three ways of playing a particle effect by name: the shared instance fed by a per-name
// queue, a fresh instance the caller owns, and a small self-returning pool. Implemented by
// AbstractParticleSystemSystem; callbacks get the system just before it plays or after it stops.
#include <functional>
#include <string>
#include "engine/core/Vector3.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

namespace Vortan::Particle {

using ParticleCallback = std::function<void(eng::ParticleSystem&)>;

class IParticleSystemSystem {
public:
    virtual ~IParticleSystemSystem() = default;
    // A plain copy of the template: a root, not configured; null when there is no template.
    virtual eng::SceneObject* GetTemplateCopy(const std::string& name) = 0;
    // Queues a play of the shared instance of `name`; at most one request per name plays a frame.
    virtual void AddParticle(const std::string& name, eng::Vector3 pos, float scale, ParticleCallback beforePlay) = 0;
    // A new instance, configured and playing; the caller owns it and destroys it. It
    // deactivates itself when it stops. Null when there is no template.
    virtual eng::ParticleSystem* CreateAndPlayParticle(const std::string& name, eng::Vector3 pos, float scale,
                                                       ParticleCallback beforePlay) = 0;
    // Plays an instance of the pool of `name`; `afterPlay` runs when it stops, then it goes back.
    virtual eng::ParticleSystem* AllocateParticle(const std::string& name, eng::Vector3 pos,
                                                  ParticleCallback beforePlay, ParticleCallback afterPlay) = 0;
};

} // namespace Vortan::Particle
