#pragma once
// Our software mixer. The game thread sends commands (play, stop, volume...) that wait in a
// briefly locked queue; the audio thread (or the headless recorder) pulls mixed frames with Mix,
// which applies them first. The audio thread only sees clip samples, never scene objects.
// Owned by AudioSystem; lives as long as the process.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClipData.h"

namespace eng {

using VoiceId = uint32_t;

struct VoiceParams {
    float Volume = 1.0f;
    float Pitch = 1.0f;
    bool Loop = false;
    double StartTime = 0.0; // seconds into the clip
};

// What the game thread can see of a voice, as of the last mix.
struct VoiceStatus {
    bool Paused = false;
    double Time = 0.0; // seconds into the clip
};

class Mixer {
public:
    // A start, stop or pause fades over this long, so no voice begins or ends on a jump.
    static constexpr double RampSeconds = 0.005;

    explicit Mixer(int sampleRate = 48000, int channels = 2);
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    int SampleRate() const { return m_SampleRate; }
    int Channels() const { return m_Channels; }

    // Game thread. Every call takes effect at the start of the next Mix.
    VoiceId Play(std::shared_ptr<const AudioClipData> clip, const VoiceParams& params);
    void SetVolume(VoiceId id, float volume);
    void SetPitch(VoiceId id, float pitch);
    void SetLoop(VoiceId id, bool loop);
    void Seek(VoiceId id, double seconds);
    void Pause(VoiceId id);
    void Resume(VoiceId id);
    // Fades out over RampSeconds, then the voice is gone.
    void Stop(VoiceId id);
    void StopAll();
    void SetMasterVolume(float volume);
    // Pausing everything fades the whole output out and holds every voice where it is.
    void SetPauseAll(bool paused);

    // False once the voice has ended (played out or stopped and faded), or was never made.
    bool GetStatus(VoiceId id, VoiceStatus& status) const;
    bool IsAlive(VoiceId id) const;
    size_t AliveCount() const;

    // Audio thread: writes `frames` interleaved frames of Channels() floats, each in -1..1.
    void Mix(float* out, size_t frames);

private:
    enum class CommandType { Play, Volume, Pitch, Loop, Seek, Pause, Resume, Stop, StopAll, Master, PauseAll };
    struct Command {
        explicit Command(CommandType type) : Type(type) {}
        CommandType Type;
        VoiceId Id = 0;
        float Value = 0.0f;
        double Time = 0.0;
        bool Flag = false;
        std::shared_ptr<const AudioClipData> Clip;
        VoiceParams Params;
    };
    struct Voice {
        VoiceId Id = 0;
        std::shared_ptr<const AudioClipData> Clip;
        double Position = 0.0; // in clip frames
        float Volume = 1.0f;   // current, slides to TargetVolume
        float TargetVolume = 1.0f;
        float Pitch = 1.0f;
        bool Loop = false;
        float Ramp = 0.0f; // start/stop/pause fade, 0..1
        bool Stopping = false;
        bool Pausing = false;
        bool Paused = false;
    };

    void Push(Command command);
    void Apply(const Command& command);
    Voice* FindVoice(VoiceId id);
    // Adds the voice into the scratch buffer; false once it has finished.
    bool MixVoice(Voice& voice, size_t frames);

    const int m_SampleRate;
    const int m_Channels;
    const float m_RampStep;

    mutable std::mutex m_Mutex; // guards the queue, the status table and the id counter
    std::vector<Command> m_Pending;
    std::unordered_map<VoiceId, VoiceStatus> m_Status;
    VoiceId m_NextId = 1;

    // Audio thread only.
    std::vector<Command> m_Working;
    std::vector<Voice> m_Voices;
    std::vector<float> m_Scratch; // stereo sum before the limiter
    float m_Master = 1.0f;
    float m_MasterTarget = 1.0f;
    float m_PauseRamp = 1.0f;
    bool m_PauseAll = false;
};

} // namespace eng
