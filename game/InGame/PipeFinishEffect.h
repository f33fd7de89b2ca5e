#pragma once
// The game screen's full-screen flash of a tube completion: a tinted light over the whole
// screen and two particle systems, one set for bonus levels and a newer set for the others.
// A component of the game screen's template; a new flash stops the one still running.
#include "engine/core/Handle.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

class PipeFinishEffect : public eng::Component {
public:
    static constexpr const char* TweenId = "pipeFinishEffect";

    eng::Handle<eng::Image> fullScreenLight;
    eng::Handle<eng::ParticleSystem> fullScreenParticle1, fullScreenParticle2;
    eng::Handle<eng::Image> newFullScreenLight;
    eng::Handle<eng::ParticleSystem> newFullScreenParticle1, newFullScreenParticle2;

    // Bonus levels.
    void PlayEffect();
    // Every other mode.
    void PlayNewEffect();

protected:
    void Awake() override;

private:
    // How the light comes on, stays and goes.
    struct FlashLook {
        eng::Color Tint;
        float In, Hold, Out;
    };
    void Flash(eng::Image* light, eng::Handle<eng::ParticleSystem> p1, eng::Handle<eng::ParticleSystem> p2,
               const FlashLook& look);
};
