/*
 * Turns a scene object's play, pause and volume requests into calls on voice ids from AudioSystem.
 * One main voice carries the clip, while one-shots sit in a list with their own scale; volume and
 * pitch changes go to both. An id may outlive its sound, so playing state and time are checked
 * against the mixer first. A time set without a live voice waits in m_PendingTime until Play uses
 * it.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"

namespace eng {

AudioSource::~AudioSource() { StopAllVoices(); }

void AudioSource::Awake() {
    if (m_PlayOnAwake && GetSceneObject() && GetSceneObject()->ActiveInHierarchy()) Play();
}

void AudioSource::OnEnable() {
    // Awake may have started the clip already; a voice counts as alive from that moment, so it
    // isn't started twice.
    if (m_PlayOnAwake && !IsAliveVoice() && m_Clip) Play();
}

void AudioSource::OnDisable() { StopAllVoices(); }
void AudioSource::OnDestroy() { StopAllVoices(); }

// Disabling, destroying and the destructor may come here in turn: the id is zeroed and the list
// emptied, so later calls find nothing to stop. m_PendingTime is left alone.
void AudioSource::StopAllVoices() {
    AudioSystem& audio = AudioSystem::Instance();
    if (m_Voice) audio.Stop(m_Voice);
    m_Voice = 0;
    m_Paused = false;
    for (const OneShot& shot : m_OneShots) audio.Stop(shot.Id);
    m_OneShots.clear();
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == m_Clip) return;
    if (m_Voice) AudioSystem::Instance().Stop(m_Voice);
    m_Voice = 0;
    m_Paused = false;
    // A time chosen for the old clip means nothing in the new one, so call SetTime after SetClip.
    m_PendingTime = 0.0f;
    m_Clip = std::move(clip);
}

void AudioSource::SetLoop(bool loop) {
    m_Loop = loop;
    if (m_Voice) AudioSystem::Instance().GetMixer().SetLoop(m_Voice, loop);
}

void AudioSource::SetVolume(float volume) {
    m_Volume = std::clamp(volume, 0.0f, 1.0f);
    AudioSystem& audio = AudioSystem::Instance();
    if (m_Voice) audio.SetVolume(m_Voice, EffectiveVolume());
    for (const OneShot& shot : m_OneShots) audio.SetVolume(shot.Id, EffectiveVolume() * shot.Scale);
}

void AudioSource::SetPitch(float pitch) {
    m_Pitch = std::clamp(pitch, MinPitch, MaxPitch);
    AudioSystem& audio = AudioSystem::Instance();
    if (m_Voice) audio.SetPitch(m_Voice, m_Pitch);
    for (const OneShot& shot : m_OneShots) audio.SetPitch(shot.Id, m_Pitch);
}

void AudioSource::SetMute(bool mute) {
    m_Mute = mute;
    // Sends the effective volume, 0 while muted, to the voices; m_Volume keeps its value for
    // unmuting.
    SetVolume(m_Volume);
}

void AudioSource::Play() {
    AudioSystem& audio = AudioSystem::Instance();
    if (m_Voice) audio.Stop(m_Voice);
    m_Voice = 0;
    m_Paused = false;
    if (!m_Clip) return;
    if (GetSceneObject() && !IsActiveAndEnabled() && !GetSceneObject()->ActiveInHierarchy()) return;
    VoiceParams params{EffectiveVolume(), m_Pitch, m_Loop, m_PendingTime};
    // Used up by one start: after SetTime(2) the next Play begins at 2 s and the one after at 0.
    // The early returns above leave it waiting.
    m_PendingTime = 0.0f;
    m_Voice = audio.Play(m_Clip->Data(), params);
}

void AudioSource::Pause() {
    if (!IsAliveVoice() || m_Paused) return;
    m_Paused = true;
    AudioSystem::Instance().SetPaused(m_Voice, true);
}

void AudioSource::UnPause() {
    if (!IsAliveVoice() || !m_Paused) return;
    m_Paused = false;
    AudioSystem::Instance().SetPaused(m_Voice, false);
}

void AudioSource::Stop() {
    StopAllVoices();
    m_PendingTime = 0.0f;
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!clip) return;
    AudioSystem& audio = AudioSystem::Instance();
    // Forget the ones that have played out so the list stays short.
    std::erase_if(m_OneShots, [&](const OneShot& shot) { return !audio.IsAlive(shot.Id); });
    // No upper limit here, so later volume changes keep the ratio: at volume 0.4 a scale of 2
    // gives 0.8, and raising the volume to 1 gives 2, which the mixer clamps to 1.
    float scale = std::max(0.0f, volumeScale);
    VoiceParams params{std::min(1.0f, EffectiveVolume() * scale), m_Pitch, false, 0.0};
    VoiceId id = audio.Play(clip->Data(), params);
    if (id) m_OneShots.push_back({id, scale, std::move(clip)});
}

bool AudioSource::IsAliveVoice() const { return m_Voice != 0 && AudioSystem::Instance().IsAlive(m_Voice); }

bool AudioSource::IsPlaying() const {
    if (IsAliveVoice() && !m_Paused) return true;
    // One-shots aren't paused with the main clip, so a live one keeps this true.
    for (const OneShot& shot : m_OneShots)
        if (AudioSystem::Instance().IsAlive(shot.Id)) return true;
    return false;
}

float AudioSource::Time() const {
    if (IsAliveVoice()) return static_cast<float>(AudioSystem::Instance().VoiceTime(m_Voice));
    return m_PendingTime;
}

void AudioSource::SetTime(float seconds) {
    float length = m_Clip ? m_Clip->Length() : 0.0f;
    seconds = std::clamp(seconds, 0.0f, length);
    if (IsAliveVoice()) AudioSystem::Instance().GetMixer().Seek(m_Voice, seconds);
    else m_PendingTime = seconds;
}

} // namespace eng
