#pragma once
// The fireworks behind the level end screen: a burst every 2 s at a random place until stopped.
// One plain object for the life of the process, kept by its static.
#include "engine/core/Handle.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/tween/Sequence.h"

class FireworkHandler {
public:
    static constexpr float Interval = 2.0f;

    static FireworkHandler& I();
    eng::Sequence fireworkSq;

    // (Re)starts the loop; the first burst comes 2 s after the call and every burst draws at
    // `sortOrder` on the "UI" layer.
    void PlayFireWorks(int sortOrder);
    // Kills the loop without completing it, so a burst that is due does not happen, and clears
    // the sparks of the last burst.
    void StopFireWorks();
    bool IsPlaying() const { return fireworkSq.IsAlive(); }

private:
    eng::Handle<eng::ParticleSystem> burst;
};
