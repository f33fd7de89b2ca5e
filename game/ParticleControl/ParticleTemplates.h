#pragma once
// The game's particle effects, registered as stored object templates under
// "Prefab/Particles/" + name: completion sparkles, the looped glow of completed tubes, the
// special tubes' fire streamers, the win streamers and fireworks. Each builds a root with its
// own sorting canvas, a particle system drawn in the UI, and child emitters where it has them.
#include <string>
#include <vector>

class ParticleTemplates {
public:
    // Registers every effect once per process (again after a registry clear).
    static void EnsureRegistered();
    static const std::vector<std::string>& Names();
};
