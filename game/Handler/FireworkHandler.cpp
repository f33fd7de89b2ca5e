#include "game/Handler/FireworkHandler.h"

#include "engine/core/Random.h"
#include "game/ParticleControl/ParticleManager.h"

FireworkHandler& FireworkHandler::I() {
    static FireworkHandler instance;
    return instance;
}

void FireworkHandler::PlayFireWorks(int /*sortOrder*/) {
    StopFireWorks();
    fireworkSq = eng::Sequence::Create();
    fireworkSq.AppendInterval(Interval);
    fireworkSq.AppendCallback([] {
        eng::Random& random = eng::Random::Default();
        float x = random.Range(-2.0f, 2.0f);
        float y = random.Range(-3.0f, 3.0f);
        ParticleManager::I().AddParticle("Firework", {x, y, 0}, 1.0f, nullptr);
    });
    fireworkSq.SetLoops(-1);
}

void FireworkHandler::StopFireWorks() {
    if (fireworkSq.IsAlive())
        fireworkSq.Kill(false);
    fireworkSq = {};
}
