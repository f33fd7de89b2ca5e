#pragma once
// The game's particle player, made on first use (I()); effects live under "Prefab/Particles/".
// A plain object kept by a static for the life of the process; when the scene that held its
// "Particles" object is gone (a test's scene), the next I() starts it afresh.
#include <memory>
#include "game/ParticleControl/AbstractParticleSystemSystem.h"

class ParticleManager : public Vortan::Particle::AbstractParticleSystemSystem {
public:
    static ParticleManager& I();
    std::string Path() const override { return "Prefab/Particles/"; }
    void Init() override;
    // Drops the player (tests).
    static void ResetForTests();

private:
    static std::unique_ptr<ParticleManager>& Instance();
};
