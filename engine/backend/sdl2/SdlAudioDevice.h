#pragma once
// The sound card: opens the default output with SDL and lets SDL's audio thread pull from the
// mixer. Finding a driver can take a tenth of a second (longer on a machine without sound, where
// SDL tries every driver in turn), so the opening runs on a worker thread of its own while the
// game goes on; until it has ended, and for good when there is no device (a server, a muted
// container, with a warning logged once), Update advances the mixer silently so sounds still
// end on time. Owned by AudioSystem once set as its device.
#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace eng {

class SdlAudioDevice : public AudioDevice {
public:
    SdlAudioDevice() = default;
    ~SdlAudioDevice() override;

    // Begins opening the device; true, as the mixer is served either way from now on.
    bool Open(Mixer& mixer) override;
    void Close() override;
    void Update(Mixer& mixer, double unscaledDeltaTime) override;
    // True once the opening has ended with a device.
    bool IsOpen() const { return m_Device != 0; }
    // Waits for an opening under way to end and takes its outcome (Update does this without
    // waiting once the worker is done).
    void FinishOpening();

private:
    static void Callback(void* userData, uint8_t* stream, int length);
    // The worker's part: the audio subsystem and a paused device, or why not.
    void OpenOnWorker(int sampleRate, int channels);

    std::thread m_Worker;
    std::atomic<bool> m_WorkerDone{false};
    // Written by the worker before m_WorkerDone, read on the main thread after it.
    uint32_t m_OpenedDevice = 0;
    int m_OpenedChannels = 2;
    bool m_WorkerInitedSubsystem = false;
    std::string m_Failure;

    uint32_t m_Device = 0;
    Mixer* m_Mixer = nullptr;
    Mixer* m_Pending = nullptr;
    int m_Channels = 2;
    bool m_InitedSubsystem = false;
    std::vector<float> m_Discard;
    double m_Carry = 0.0;
};

} // namespace eng
