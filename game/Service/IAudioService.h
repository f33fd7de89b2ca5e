#pragma once
// The sound-effect player. Nothing starts to sound while the player's sound setting is off; a
// sound already playing keeps playing, and fading a sound out ignores the setting. Registered
// eleventh at start-up; the locator owns it.
#include "game/Manager/AudioClipEnum.h"
#include "game/Service/ICanInitAsync.h"
#include "game/Service/IService.h"

class IAudioService : public virtual Vortan::VFramework::IService, public virtual Vortan::VFramework::ICanInitAsync {
public:
    // One-shot at the sound's table volume and `SEPitch`; its source goes `SELength` seconds
    // after the start, or after the clip's own length when `SELength` is 0.
    virtual void PlaySE(AudioClipEnum eAC, float SELength = 0.0f, float SEPitch = 1.0f) = 0;
    // Looped at the table volume; runs until faded out or stopped.
    virtual void PlayLoopSE(AudioClipEnum audioClipEnum) = 0;
    // One-shot from volume 0 rising by `fadeSpeed` a second up to `targetVolume`; its source
    // goes when the clip has played out.
    virtual void PlaySEAndFadeIn(AudioClipEnum audioClipEnum, float targetVolume, float fadeSpeed) = 0;
    // One-shot at the table volume; after `seLength` seconds (the clip's length when 0) it falls
    // by `fadeOutSpeed` a second and goes at volume 0.
    virtual void PlaySEAndFadeOut(AudioClipEnum audioClipEnum, float seLength, float sePitch, float fadeOutSpeed) = 0;
    // The first source playing this sound falls by `fadeOutSpeed` a second and goes at 0.
    virtual void FadeOutAudio(AudioClipEnum audioClipEnum, float fadeOutSpeed) = 0;
};
