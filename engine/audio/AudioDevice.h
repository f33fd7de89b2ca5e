#pragma once
// Where the mixer's output goes: a sound card (SDL), a recorder (headless runs) or nowhere.
// Owned by AudioSystem, which tells it about every voice so a recorder can keep a log.
#include <string>

#include "engine/audio/Mixer.h"

namespace eng {

struct AudioVoiceInfo {
    VoiceId Id = 0;
    std::string ClipName;
    float Volume = 1.0f;
    float Pitch = 1.0f;
    bool Loop = false;
};

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // Starts pulling from `mixer`. False means no sound: the device then advances the mixer
    // silently in Update so sounds still end on time.
    virtual bool Open(Mixer& mixer) = 0;
    virtual void Close() = 0;
    // Once per frame from AudioSystem::Update with the unscaled frame time. A device that pulls
    // on its own thread does nothing here.
    virtual void Update(Mixer& mixer, double unscaledDeltaTime) = 0;

    // Notes for recorders; the mixer has already been told.
    virtual void OnPlay(const AudioVoiceInfo&) {}
    virtual void OnVolume(VoiceId, float) {}
    virtual void OnPitch(VoiceId, float) {}
    virtual void OnPause(VoiceId, bool /*paused*/) {}
    // `finished` is true when the clip played out, false when it was stopped.
    virtual void OnEnd(VoiceId, bool /*finished*/) {}
};

} // namespace eng
