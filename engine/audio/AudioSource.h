#pragma once
// Plays a clip from a scene object; an object may carry any number of them. Owned by its scene
// object; destroying or disabling it stops its sound. Settings sent to the mixer apply from the
// next mix; IsPlaying and Time read what the mixer last reported.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/scene/Component.h"

namespace eng {

class AudioSource : public Component {
public:
    static constexpr float MinPitch = 0.0f;
    static constexpr float MaxPitch = 3.0f;

    ~AudioSource() override;

    AudioClip* Clip() const { return m_Clip.get(); }
    // Changing the clip stops what was playing, as a new tape would.
    void SetClip(std::shared_ptr<AudioClip> clip);
    bool Loop() const { return m_Loop; }
    void SetLoop(bool loop);
    float Volume() const { return m_Volume; }
    // Clamped to 0..1.
    void SetVolume(float volume);
    float Pitch() const { return m_Pitch; }
    // Playback speed and pitch together; clamped to 0..3.
    void SetPitch(float pitch);
    bool Mute() const { return m_Mute; }
    void SetMute(bool mute);
    bool PlayOnAwake() const { return m_PlayOnAwake; }
    void SetPlayOnAwake(bool play) { m_PlayOnAwake = play; }

    // From the start (or from the time set while stopped); restarts a sound already playing.
    void Play();
    void Pause();
    void UnPause();
    // Stops the clip and every one-shot of this source.
    void Stop();
    // Plays `clip` over whatever else plays, at Volume() * volumeScale; it ignores Loop and cannot
    // be paused or stopped alone.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);

    // Playing and not paused; false once a one-shot clip has played out.
    bool IsPlaying() const;
    bool IsPaused() const { return m_Paused && IsAliveVoice(); }
    // Seconds into the clip.
    float Time() const;
    void SetTime(float seconds);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool IsAliveVoice() const;
    float EffectiveVolume() const { return m_Mute ? 0.0f : m_Volume; }
    void StopAllVoices();

    std::shared_ptr<AudioClip> m_Clip;
    bool m_Loop = false;
    float m_Volume = 1.0f;
    float m_Pitch = 1.0f;
    bool m_Mute = false;
    bool m_PlayOnAwake = false;
    bool m_Paused = false;
    float m_PendingTime = 0.0f;
    VoiceId m_Voice = 0;
    struct OneShot {
        VoiceId Id;
        float Scale;
        std::shared_ptr<AudioClip> Clip;
    };
    std::vector<OneShot> m_OneShots;
};

} // namespace eng
