/*
 * Mixes voices into one output block by block. Game-side calls only queue commands; Mix takes the
 * queue, applies it in order, adds each running voice to a stereo scratch buffer, then applies
 * master volume, the pause fade and the limiter. At the end it writes times and pause states back
 * to the status table, which is what the game side reads. The mutex covers the queue and that
 * table but not the mixing itself, so voices must be touched only from Mix.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// Linear up to the knee, then bends smoothly towards 1: loud sums saturate instead of wrapping
// or clipping square.
inline float SoftLimit(float x) {
    // The bend starts with slope 1, so there is no kink at the knee: 0.9 stays 0.9, 1.0 gives
    // about 0.976, and 1.5 is almost 1.
    constexpr float knee = 0.9f;
    const float a = std::abs(x);
    if (a <= knee) return x;
    const float bent = knee + (1.0f - knee) * std::tanh((a - knee) / (1.0f - knee));
    return x < 0.0f ? -bent : bent;
}

inline float Approach(float value, float target, float step) {
    // The min and max stop it exactly on the target, which the comparisons of a ramp with 0 rely
    // on.
    if (value < target) return std::min(target, value + step);
    if (value > target) return std::max(target, value - step);
    return value;
}

} // namespace

// At 48000 Hz the fade lasts 240 frames, so the ramp step is 1/240. The lower bound of one frame
// keeps the division valid at tiny rates.
Mixer::Mixer(int sampleRate, int channels)
    : m_SampleRate(sampleRate), m_Channels(channels == 1 ? 1 : 2),
      m_RampStep(static_cast<float>(1.0 / std::max(1.0, RampSeconds * sampleRate))) {}

void Mixer::Push(Command command) {
    std::lock_guard lock(m_Mutex);
    m_Pending.push_back(std::move(command));
}

VoiceId Mixer::Play(std::shared_ptr<const AudioClipData> clip, const VoiceParams& params) {
    if (!clip || clip->FrameCount() == 0) return 0;
    // The id, its status and its command go in under one lock, so a mix never picks up a voice
    // without a status. Push can't be used here, as it takes the same non-recursive mutex.
    std::lock_guard lock(m_Mutex);
    VoiceId id = m_NextId++;
    // 0 means "no voice" to callers, so the counter skips it when it wraps.
    if (m_NextId == 0) m_NextId = 1;
    // Seen as alive at once, before the audio thread has picked it up.
    m_Status[id] = VoiceStatus{false, params.StartTime};
    Command c(CommandType::Play);
    c.Id = id;
    c.Clip = std::move(clip);
    c.Params = params;
    m_Pending.push_back(std::move(c));
    return id;
}

void Mixer::SetVolume(VoiceId id, float volume) { Command c(CommandType::Volume); c.Id = id; c.Value = volume; Push(c); }
void Mixer::SetPitch(VoiceId id, float pitch) { Command c(CommandType::Pitch); c.Id = id; c.Value = pitch; Push(c); }
void Mixer::SetLoop(VoiceId id, bool loop) { Command c(CommandType::Loop); c.Id = id; c.Flag = loop; Push(c); }
void Mixer::Seek(VoiceId id, double seconds) {
    {
        // Lets the game side read the new time before the next mix. The inner block releases the
        // lock before Push takes it again.
        std::lock_guard lock(m_Mutex);
        auto it = m_Status.find(id);
        if (it != m_Status.end()) it->second.Time = seconds;
    }
    Command c(CommandType::Seek); c.Id = id; c.Time = seconds; Push(c);
}
void Mixer::Pause(VoiceId id) { Command c(CommandType::Pause); c.Id = id; Push(c); }
void Mixer::Resume(VoiceId id) { Command c(CommandType::Resume); c.Id = id; Push(c); }
void Mixer::Stop(VoiceId id) { Command c(CommandType::Stop); c.Id = id; Push(c); }
void Mixer::StopAll() { Push(Command(CommandType::StopAll)); }
void Mixer::SetMasterVolume(float volume) { Command c(CommandType::Master); c.Value = volume; Push(c); }
void Mixer::SetPauseAll(bool paused) { Command c(CommandType::PauseAll); c.Flag = paused; Push(c); }

bool Mixer::GetStatus(VoiceId id, VoiceStatus& status) const {
    std::lock_guard lock(m_Mutex);
    auto it = m_Status.find(id);
    if (it == m_Status.end()) return false;
    status = it->second;
    return true;
}

bool Mixer::IsAlive(VoiceId id) const {
    VoiceStatus s;
    return GetStatus(id, s);
}

size_t Mixer::AliveCount() const {
    std::lock_guard lock(m_Mutex);
    return m_Status.size();
}

Mixer::Voice* Mixer::FindVoice(VoiceId id) {
    for (Voice& v : m_Voices)
        if (v.Id == id) return &v;
    return nullptr;
}

void Mixer::Apply(const Command& c) {
    if (c.Type == CommandType::Play) {
        Voice v;
        v.Id = c.Id;
        v.Clip = c.Clip;
        // Both are set so that the voice doesn't slide from the default 1; the fade-in comes from
        // Ramp, which starts at 0.
        v.Volume = v.TargetVolume = std::clamp(c.Params.Volume, 0.0f, 1.0f);
        v.Pitch = c.Params.Pitch;
        v.Loop = c.Params.Loop;
        // A start of 0.5 s in a 44100 Hz clip is frame 22050; times outside the clip land on its
        // ends.
        v.Position = std::clamp(c.Params.StartTime * c.Clip->SampleRate, 0.0, double(c.Clip->FrameCount()));
        m_Voices.push_back(std::move(v));
        return;
    }
    if (c.Type == CommandType::StopAll) {
        for (Voice& v : m_Voices) v.Stopping = true;
        return;
    }
    if (c.Type == CommandType::Master) { m_MasterTarget = std::clamp(c.Value, 0.0f, 1.0f); return; }
    if (c.Type == CommandType::PauseAll) { m_PauseAll = c.Flag; return; }
    Voice* v = FindVoice(c.Id);
    // The voice may have ended while the command waited in the queue.
    if (!v) return;
    switch (c.Type) {
    case CommandType::Volume: v->TargetVolume = std::clamp(c.Value, 0.0f, 1.0f); break;
    case CommandType::Pitch: v->Pitch = c.Value; break;
    case CommandType::Loop: v->Loop = c.Flag; break;
    case CommandType::Seek:
        v->Position = std::clamp(c.Time * v->Clip->SampleRate, 0.0, double(v->Clip->FrameCount()));
        break;
    case CommandType::Pause: v->Pausing = true; break;
    // Clearing both flags also turns round a pause that is still fading: Ramp climbs again from
    // where it is.
    case CommandType::Resume: v->Pausing = false; v->Paused = false; break;
    case CommandType::Stop: v->Stopping = true; break;
    default: break;
    }
}

bool Mixer::MixVoice(Voice& v, size_t frames) {
    const AudioClipData& clip = *v.Clip;
    const size_t clipFrames = clip.FrameCount();
    const float* samples = clip.Samples.data();
    const int ch = clip.Channels;
    // Clip frames per output frame: a 44100 Hz clip in a 48000 Hz mix moves 0.91875 at pitch 1 and
    // 1.8375 at pitch 2. At pitch 0 the position stands still, so the voice doesn't play out.
    const double step = static_cast<double>(clip.SampleRate) / m_SampleRate * std::max(0.0f, v.Pitch);
    float* out = m_Scratch.data();
    const float rampTarget = (v.Stopping || v.Pausing) ? 0.0f : 1.0f;
    for (size_t f = 0; f < frames; ++f) {
        v.Ramp = Approach(v.Ramp, rampTarget, m_RampStep);
        v.Volume = Approach(v.Volume, v.TargetVolume, m_RampStep);
        // The fade has reached silence. A stop ends the voice here; a pause only marks it, so that
        // Mix skips it and its position is kept.
        if (v.Ramp == 0.0f && rampTarget == 0.0f) {
            if (v.Stopping) return false;
            v.Paused = true;
            return true;
        }
        size_t i0 = static_cast<size_t>(v.Position);
        if (i0 >= clipFrames) {
            if (!v.Loop) return false;
            // A start or seek to the very end gets here before any step: in a 100-frame clip,
            // position 100 becomes 0.
            v.Position = std::fmod(v.Position, double(clipFrames));
            i0 = static_cast<size_t>(v.Position);
        }
        size_t i1 = i0 + 1;
        // Past the last frame a loop reads from its start and a one-shot fades into silence.
        const bool wrap = i1 >= clipFrames;
        if (wrap) i1 = 0;
        // Blends neighbouring frames: position 10.25 takes three quarters of frame 10 and a
        // quarter of frame 11.
        const float frac = static_cast<float>(v.Position - double(i0));
        const float gain = v.Volume * v.Ramp;
        float left, right;
        if (ch == 1) {
            float a = samples[i0], b = (wrap && !v.Loop) ? 0.0f : samples[i1];
            left = right = a + (b - a) * frac;
        } else {
            float al = samples[i0 * 2], ar = samples[i0 * 2 + 1];
            float bl = (wrap && !v.Loop) ? 0.0f : samples[i1 * 2];
            float br = (wrap && !v.Loop) ? 0.0f : samples[i1 * 2 + 1];
            left = al + (bl - al) * frac;
            right = ar + (br - ar) * frac;
        }
        out[f * 2] += left * gain;
        out[f * 2 + 1] += right * gain;
        v.Position += step;
        // Keeps the overshoot so the loop stays in time: 100.5 in a 100-frame clip becomes 0.5,
        // not 0.
        if (v.Loop && v.Position >= double(clipFrames)) v.Position = std::fmod(v.Position, double(clipFrames));
    }
    return true;
}

void Mixer::Mix(float* out, size_t frames) {
    {
        std::lock_guard lock(m_Mutex);
        // Swapping keeps the lock short, and the two vectors reuse each other's storage.
        m_Working.swap(m_Pending);
    }
    for (const Command& c : m_Working) Apply(c);
    // Also lets go of the clip references the commands held.
    m_Working.clear();

    m_Scratch.assign(frames * 2, 0.0f);
    std::vector<VoiceId> ended;
    // Everything paused: nothing advances, but the fade out is still mixed.
    const bool frozen = m_PauseAll && m_PauseRamp == 0.0f;
    if (!frozen) {
        for (size_t i = 0; i < m_Voices.size();) {
            Voice& v = m_Voices[i];
            if (v.Paused) { ++i; continue; }
            if (!MixVoice(v, frames)) {
                ended.push_back(v.Id);
                // The last voice fills the gap, so i stays put and that voice is mixed in this
                // same pass.
                m_Voices[i] = std::move(m_Voices.back());
                m_Voices.pop_back();
                continue;
            }
            ++i;
        }
    }

    const float pauseTarget = m_PauseAll ? 0.0f : 1.0f;
    // The ramps move once per frame rather than once per block, so a volume change makes no
    // audible step.
    for (size_t f = 0; f < frames; ++f) {
        m_PauseRamp = Approach(m_PauseRamp, pauseTarget, m_RampStep);
        m_Master = Approach(m_Master, m_MasterTarget, m_RampStep);
        const float g = m_Master * m_PauseRamp;
        const float l = SoftLimit(m_Scratch[f * 2] * g);
        const float r = SoftLimit(m_Scratch[f * 2 + 1] * g);
        if (m_Channels == 2) {
            out[f * 2] = l;
            out[f * 2 + 1] = r;
        } else {
            out[f] = 0.5f * (l + r);
        }
    }

    std::lock_guard lock(m_Mutex);
    // Removing the status is how the game side learns of an end. Voices queued during this mix
    // aren't in m_Voices yet and keep the status Play gave them.
    for (VoiceId id : ended) m_Status.erase(id);
    for (const Voice& v : m_Voices) {
        auto it = m_Status.find(v.Id);
        if (it == m_Status.end()) continue;
        it->second.Paused = v.Paused || v.Pausing;
        it->second.Time = v.Position / v.Clip->SampleRate;
    }
}

} // namespace eng
