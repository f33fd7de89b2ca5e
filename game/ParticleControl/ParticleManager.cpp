/*
 * Keeps the one player in a function-local static and rebuilds it when its root object is gone.
 */
#include "game/ParticleControl/ParticleManager.h"

#include "engine/scene/Scene.h"
#include "game/ParticleControl/ParticleTemplates.h"

std::unique_ptr<ParticleManager>& ParticleManager::Instance() {
    static std::unique_ptr<ParticleManager> instance;
    return instance;
}

ParticleManager& ParticleManager::I() {
    auto& instance = Instance();
    if (!instance || !instance->ParticlesObject()) {
        instance = std::make_unique<ParticleManager>();
        instance->Init();
    }
    return *instance;
}

void ParticleManager::Init() {
    // Templates go first: HasTemplate remembers misses, so a lookup before registration would hide
    // an effect from this player.
    ParticleTemplates::EnsureRegistered();
    AbstractParticleSystemSystem::Init();
    ParticlesObject()->SetLayer(5);
}

void ParticleManager::ResetForTests() { Instance().reset(); }
