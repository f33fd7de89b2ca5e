#include "game/Handler/FireworkHandler.h"

#include "engine/core/Random.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "game/ParticleControl/ParticleManager.h"

FireworkHandler& FireworkHandler::I() {
    static FireworkHandler instance;
    return instance;
}

void FireworkHandler::PlayFireWorks(int sortOrder) {
    StopFireWorks();
    fireworkSq = eng::Sequence::Create();
    fireworkSq.AppendInterval(Interval);
    fireworkSq.AppendCallback([this, sortOrder] {
        eng::Random& random = eng::Random::Default();
        float x = random.Range(-2.0f, 2.0f);
        float y = random.Range(-3.0f, 3.0f);
        // Screens get their orders as they open, so the burst takes the order it was given:
        // over the end screen's dark cover, under the screen itself.
        ParticleManager::I().AddParticle("Firework", {x, y, 0}, 1.0f, [this, sortOrder](eng::ParticleSystem& system) {
            burst = &system;
            system.SortingLayerName = "UI";
            system.SortingOrder = sortOrder;
            if (auto* canvas = system.GetComponent<eng::Canvas>()) {
                canvas->SortingLayerName = "UI";
                canvas->SortingOrder = sortOrder;
            }
        });
    });
    fireworkSq.SetLoops(-1);
}

void FireworkHandler::StopFireWorks() {
    if (fireworkSq.IsAlive())
        fireworkSq.Kill(false);
    fireworkSq = {};
    // The sparks in the air go with the screen they belong to, not over the next level.
    if (eng::ParticleSystem* live = burst.Get()) {
        live->Stop();
        live->Clear();
    }
    burst = {};
}
