/*
 * Flashes the screen by tweening a tinted light in, holding it and fading it out while two
 * particle systems play. PlayEffect and PlayNewEffect pick the light, the particles and the
 * timings, and Flash runs either choice under the one tween id they share. Lights and particle
 * systems are optional, and each is checked before use.
 */
#include "game/InGame/PipeFinishEffect.h"

#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UITweens.h"

namespace {

void ClearSystem(eng::ParticleSystem* system) {
    if (system)
        system->Clear();
}

// Starts the system again from its beginning; particles already out finish their lives.
void PlaySystem(const eng::Handle<eng::ParticleSystem>& handle) {
    if (eng::ParticleSystem* system = handle.Get()) {
        system->Stop(true, eng::ParticleStopBehavior::StopEmitting);
        system->Play();
    }
}

} // namespace

void PipeFinishEffect::Awake() {
    for (eng::Image* light : {fullScreenLight.Get(), newFullScreenLight.Get()})
        if (light)
            light->SetColor({0, 0, 0, 0});
    for (eng::ParticleSystem* system : {fullScreenParticle1.Get(), fullScreenParticle2.Get(),
                                        newFullScreenParticle1.Get(), newFullScreenParticle2.Get()})
        ClearSystem(system);
}

void PipeFinishEffect::PlayEffect() {
    // Wipes particles left from an earlier flash; PlayNewEffect lets them live on. The light takes
    // 0.15 + 0.1 + 0.8 = 1.05 seconds here, against 0.01 + 0.3 + 1.5 = 1.81 there.
    ClearSystem(fullScreenParticle1.Get());
    ClearSystem(fullScreenParticle2.Get());
    // A short bright blink.
    Flash(fullScreenLight.Get(), fullScreenParticle1, fullScreenParticle2,
          {{0.2548505f, 0.5950035f, 0.7830189f, 0.3f}, 0.15f, 0.1f, 0.8f});
}

void PipeFinishEffect::PlayNewEffect() {
    // On at once, a longer hold and a slow fade.
    Flash(newFullScreenLight.Get(), newFullScreenParticle1, newFullScreenParticle2,
          {{0.2057227f, 0.4351348f, 0.6509434f, 0.2f}, 0.01f, 0.3f, 1.5f});
}

void PipeFinishEffect::Flash(eng::Image* light, eng::Handle<eng::ParticleSystem> p1, eng::Handle<eng::ParticleSystem> p2,
                             const FlashLook& look) {
    if (light)
        light->SetColor({0, 0, 0, 0});
    // Has to come before SetId below, since Kill goes by id and would otherwise stop the new
    // sequence too.
    eng::Tweens::Kill(TweenId);
    // The callback captures handles, not raw pointers, so a system destroyed before it runs is
    // skipped.
    eng::Sequence seq = eng::Sequence::Create().AppendCallback([p1, p2] {
        PlaySystem(p1);
        PlaySystem(p2);
    });
    if (light) {
        seq.Append(eng::UITweens::Color(light, look.Tint, look.In));
        seq.AppendInterval(look.Hold);
        seq.Append(eng::UITweens::Color(light, {0, 0, 0, 0}, look.Out));
    }
    seq.SetId(TweenId);
}
