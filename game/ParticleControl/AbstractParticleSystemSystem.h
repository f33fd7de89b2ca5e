#pragma once
// The particle player: loads effect templates by name from Path(), keeps one shared instance
// per name fed by a per-name request queue (one request per name per frame), makes fresh
// instances for callers who own them, and keeps a small pool per name whose instances return
// by themselves when they stop. Every instance is a child of the persistent "Particles"
// object, which the scene owns; the player owns its caches and pools.
#include <deque>
#include <map>
#include <memory>
#include <string>
#include "engine/core/Handle.h"
#include "game/ParticleControl/IParticleSystemSystem.h"
#include "game/ParticleControl/ParticleInfo.h"
#include "game/ParticleControl/ParticlePool.h"
#include "game/ParticleControl/ParticlesCtrl.h"

namespace eng {
class Canvas;
}

namespace Vortan::Particle {

class AbstractParticleSystemSystem : public IParticleSystemSystem {
public:
    ~AbstractParticleSystemSystem() override = default;

    // The resource folder of the templates; effect `name` is the template Path() + name.
    virtual std::string Path() const = 0;

    eng::SceneObject* GetTemplateCopy(const std::string& name) override;
    void AddParticle(const std::string& name, eng::Vector3 pos, float scale, ParticleCallback beforePlay) override;
    eng::ParticleSystem* CreateAndPlayParticle(const std::string& name, eng::Vector3 pos, float scale,
                                               ParticleCallback beforePlay) override;
    eng::ParticleSystem* AllocateParticle(const std::string& name, eng::Vector3 pos, ParticleCallback beforePlay,
                                          ParticleCallback afterPlay) override;

    // Creates the persistent "Particles" object with its driver.
    virtual void Init();
    // The effects play over `screen` (any canvas of it): the "Particles" canvas takes its root's
    // camera and scaling, so a world position on the board is the same place for an effect, and
    // an effect's sizes and speeds are in the screen's canvas units.
    void ShowOver(const eng::Canvas& screen);
    // Whether a template exists for `name` (looked up once per name).
    bool HasTemplate(const std::string& name);
    // The shared instance of `name`, made on first use; null without a template.
    eng::ParticleSystem* GetParticleSystem(const std::string& name);
    ParticlePool& GetPool(const std::string& name);
    void Play(const std::string& name, const ParticleInfo& info);
    // Plays the oldest waiting request of every name that has one.
    void Step();

    eng::SceneObject* ParticlesObject() const;
    size_t QueuedCount(const std::string& name) const;

protected:
    eng::Handle<ParticlesCtrl> particlesCtrl;

private:
    eng::ParticleSystem* InstantiateUnderParticles(const std::string& name);

    std::map<std::string, eng::Handle<eng::ParticleSystem>> mParticlesCache;
    std::map<std::string, bool> m_TemplateCache;
    std::map<std::string, std::unique_ptr<ParticlePool>> mPoolCache;
    std::map<std::string, std::deque<ParticleInfo>> mParticleQueue;
};

} // namespace Vortan::Particle
