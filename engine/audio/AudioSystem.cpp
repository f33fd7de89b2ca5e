/*
 * Sits between the sources and the mixer: a start, stop or change goes to the mixer first and then
 * to the device as a note. m_Live holds the voices whose end has not been reported yet. Stop
 * reports an end at once, while Update looks for voices that played out. Update also moves the
 * mixer forward itself when no device is open.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <vector>

namespace eng {

AudioSystem& AudioSystem::Instance() {
    static AudioSystem instance;
    return instance;
}

AudioSystem::AudioSystem() : m_Mixer(std::make_unique<Mixer>()) {}

void AudioSystem::SetDevice(std::unique_ptr<AudioDevice> device) {
    if (m_Device) m_Device->Close();
    m_Device = std::move(device);
    // A device that fails to open is kept for its notes, while Update mixes into the discard
    // buffer in its place.
    m_DeviceOpen = m_Device && m_Device->Open(*m_Mixer);
}

void AudioSystem::Reset(int sampleRate) {
    // The device goes first, as it may still be pulling from the mixer replaced below.
    SetDevice(nullptr);
    m_Mixer = std::make_unique<Mixer>(sampleRate);
    m_Live.clear();
    m_Carry = 0.0;
    m_MasterVolume = 1.0f;
    m_PausedAll = false;
}

void AudioSystem::Update(double unscaledDeltaTime) {
    if (m_Device && m_DeviceOpen) {
        m_Device->Update(*m_Mixer, unscaledDeltaTime);
    } else {
        // No sound card: mix into nothing so that one-shots still end and times still move.
        m_Carry += unscaledDeltaTime * m_Mixer->SampleRate();
        // Whole frames are mixed and the fraction is carried: at 44100 Hz, 1/144 s is 306.25
        // frames, so 306 are mixed and 0.25 waits for the next call.
        size_t frames = static_cast<size_t>(m_Carry);
        m_Carry -= static_cast<double>(frames);
        if (frames > 0) {
            m_Discard.resize(frames * static_cast<size_t>(m_Mixer->Channels()));
            m_Mixer->Mix(m_Discard.data(), frames);
        }
    }
    NoticeEnded();
}

void AudioSystem::NoticeEnded() {
    // Collected first, since erasing from m_Live while looping over it would break the iteration.
    std::vector<VoiceId> ended;
    for (VoiceId id : m_Live)
        if (!m_Mixer->IsAlive(id)) ended.push_back(id);
    // The set has no fixed order; sorting lets the device hear of the ends in id order.
    std::sort(ended.begin(), ended.end());
    for (VoiceId id : ended) {
        m_Live.erase(id);
        if (m_Device) m_Device->OnEnd(id, true);
    }
}

VoiceId AudioSystem::Play(std::shared_ptr<const AudioClipData> clip, const VoiceParams& params) {
    if (!clip) return 0;
    // The name is copied here because the next call moves the clip away.
    AudioVoiceInfo info{0, clip->Name, params.Volume, params.Pitch, params.Loop};
    VoiceId id = m_Mixer->Play(std::move(clip), params);
    if (id == 0) return 0;
    m_Live.insert(id);
    info.Id = id;
    if (m_Device) m_Device->OnPlay(info);
    return id;
}

void AudioSystem::SetVolume(VoiceId id, float volume) {
    if (!m_Live.count(id)) return;
    m_Mixer->SetVolume(id, volume);
    if (m_Device) m_Device->OnVolume(id, volume);
}

void AudioSystem::SetPitch(VoiceId id, float pitch) {
    if (!m_Live.count(id)) return;
    m_Mixer->SetPitch(id, pitch);
    if (m_Device) m_Device->OnPitch(id, pitch);
}

void AudioSystem::SetPaused(VoiceId id, bool paused) {
    if (!m_Live.count(id)) return;
    if (paused) m_Mixer->Pause(id);
    else m_Mixer->Resume(id);
    if (m_Device) m_Device->OnPause(id, paused);
}

void AudioSystem::Stop(VoiceId id) {
    // Taking the id out first means a second Stop does nothing and NoticeEnded won't report the
    // same voice again.
    if (!m_Live.erase(id)) return;
    m_Mixer->Stop(id);
    if (m_Device) m_Device->OnEnd(id, false);
}

double AudioSystem::VoiceTime(VoiceId id) const {
    VoiceStatus s;
    return m_Mixer->GetStatus(id, s) ? s.Time : 0.0;
}

void AudioSystem::SetMasterVolume(float volume) {
    m_MasterVolume = std::clamp(volume, 0.0f, 1.0f);
    m_Mixer->SetMasterVolume(m_MasterVolume);
}

void AudioSystem::SetPauseAll(bool paused) {
    m_PausedAll = paused;
    m_Mixer->SetPauseAll(paused);
}

} // namespace eng
