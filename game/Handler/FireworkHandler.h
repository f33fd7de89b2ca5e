#pragma once
// The fireworks behind the level end screen: a burst every 2 s at a random place until stopped.
// One plain object for the life of the process, kept by its static.
#include "engine/tween/Sequence.h"

class FireworkHandler {
public:
    static constexpr float Interval = 2.0f;

    static FireworkHandler& I();
    eng::Sequence fireworkSq;

    // (Re)starts the loop; the first burst comes 2 s after the call and every burst draws at
    // `sortOrder` on the "UI" layer.
    void PlayFireWorks(int sortOrder);
    // Kills the loop without completing it, so a burst that is due does not happen.
    void StopFireWorks();
    bool IsPlaying() const { return fireworkSq.IsAlive(); }
};
