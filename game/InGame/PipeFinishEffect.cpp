#include "game/InGame/PipeFinishEffect.h"

#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UITweens.h"

namespace {

void ClearSystem(eng::ParticleSystem* system) {
    if (system)
        system->Clear();
}

void PlaySystem(const eng::Handle<eng::ParticleSystem>& handle) {
    if (eng::ParticleSystem* system = handle.Get()) {
        system->Stop(true, eng::ParticleStopBehavior::StopEmittingAndClear);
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
    eng::Image* light = fullScreenLight.Get();
    if (light)
        light->SetColor({0, 0, 0, 0});
    ClearSystem(fullScreenParticle1.Get());
    ClearSystem(fullScreenParticle2.Get());
    eng::Tweens::Kill(TweenId);
    auto p1 = fullScreenParticle1, p2 = fullScreenParticle2;
    eng::Sequence seq = eng::Sequence::Create().AppendCallback([p1, p2] {
        PlaySystem(p1);
        PlaySystem(p2);
    });
    if (light) {
        seq.Append(eng::UITweens::Color(light, {0.2548505f, 0.5950035f, 0.7830189f, 0.3f}, 0.15f));
        seq.AppendInterval(0.1f);
        seq.Append(eng::UITweens::Color(light, {0, 0, 0, 0}, 0.8f));
    }
    seq.SetId(TweenId);
}

void PipeFinishEffect::PlayNewEffect() {
    eng::Image* light = newFullScreenLight.Get();
    if (light)
        light->SetColor({0, 0, 0, 0});
    eng::Tweens::Kill(TweenId);
    auto p1 = newFullScreenParticle1, p2 = newFullScreenParticle2;
    eng::Sequence seq = eng::Sequence::Create().AppendCallback([p1, p2] {
        PlaySystem(p1);
        PlaySystem(p2);
    });
    if (light) {
        seq.Append(eng::UITweens::Color(light, {0.2057227f, 0.4351348f, 0.6509434f, 0.2f}, 0.01f));
        seq.AppendInterval(0.3f);
        seq.Append(eng::UITweens::Color(light, {0, 0, 0, 0}, 1.5f));
    }
    seq.SetId(TweenId);
}
