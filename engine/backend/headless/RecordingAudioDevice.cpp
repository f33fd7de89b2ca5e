/*
 * Stands in for a sound card by pulling audio from the mixer as time is reported to it, and logs
 * voice events in a list. Update turns elapsed time into mixer frames, while OnPlay appends an
 * entry that the later callbacks look up by id and amend. Open comes before Update, since it sets
 * the channel count that sizes the mix buffer.
 */
#include "engine/backend/headless/RecordingAudioDevice.h"

#include "engine/core/Time.h"

namespace eng {

bool RecordingAudioDevice::Open(Mixer& mixer) {
    m_Channels = mixer.Channels();
    m_Carry = 0.0;
    return true;
}

void RecordingAudioDevice::Update(Mixer& mixer, double unscaledDeltaTime) {
    // Whole frames only; the remainder is carried so long runs keep exact time.
    m_Carry += unscaledDeltaTime * mixer.SampleRate();
    // At 48000 Hz, a step of 0.00003 s adds 1.44: one frame is mixed and 0.44 waits for the next
    // call.
    const size_t frames = static_cast<size_t>(m_Carry);
    m_Carry -= static_cast<double>(frames);
    if (frames == 0) return;
    m_Buffer.resize(frames * static_cast<size_t>(m_Channels));
    mixer.Mix(m_Buffer.data(), frames);
    if (m_KeepOutput) m_Output.insert(m_Output.end(), m_Buffer.begin(), m_Buffer.end());
}

void RecordingAudioDevice::OnPlay(const AudioVoiceInfo& info) {
    RecordedSound s;
    s.Id = info.Id;
    s.ClipName = info.ClipName;
    s.StartFrame = Time::FrameCount();
    s.StartTime = Time::GameTime();
    s.Volume = info.Volume;
    s.Pitch = info.Pitch;
    s.Loop = info.Loop;
    m_Sounds.push_back(std::move(s));
}

RecordedSound* RecordingAudioDevice::Find(VoiceId id) {
    // Newest first, so an id logged twice resolves to its latest entry.
    for (auto it = m_Sounds.rbegin(); it != m_Sounds.rend(); ++it)
        if (it->Id == id) return &*it;
    return nullptr;
}

void RecordingAudioDevice::OnVolume(VoiceId id, float volume) {
    if (RecordedSound* s = Find(id)) s->VolumeChanges.emplace_back(Time::GameTime(), volume);
}

void RecordingAudioDevice::OnPitch(VoiceId id, float pitch) {
    if (RecordedSound* s = Find(id)) s->PitchChanges.emplace_back(Time::GameTime(), pitch);
}

void RecordingAudioDevice::OnEnd(VoiceId id, bool finished) {
    RecordedSound* s = Find(id);
    // The first end wins; a repeat, or an id dropped by Clear, changes nothing.
    if (!s || s->Ended) return;
    s->Ended = true;
    s->Finished = finished;
    s->EndFrame = Time::FrameCount();
    s->EndTime = Time::GameTime();
}

// The pointers aim into m_Sounds, so use them before the next OnPlay or Clear.
std::vector<const RecordedSound*> RecordingAudioDevice::SoundsOf(const std::string& clipName) const {
    std::vector<const RecordedSound*> found;
    for (const RecordedSound& s : m_Sounds)
        if (s.ClipName == clipName) found.push_back(&s);
    return found;
}

size_t RecordingAudioDevice::PlayingCount() const {
    size_t n = 0;
    for (const RecordedSound& s : m_Sounds)
        if (!s.Ended) ++n;
    return n;
}

void RecordingAudioDevice::Clear() {
    m_Sounds.clear();
    m_Output.clear();
}

} // namespace eng
