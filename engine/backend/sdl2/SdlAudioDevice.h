#pragma once
// The sound card: opens the default output with SDL and lets SDL's audio thread pull from the
// mixer. With no device (a server, a muted container) it logs a warning once and the game runs
// silent. Owned by AudioSystem once set as its device.
#include <cstdint>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace eng {

class SdlAudioDevice : public AudioDevice {
public:
    SdlAudioDevice() = default;
    ~SdlAudioDevice() override;

    bool Open(Mixer& mixer) override;
    void Close() override;
    void Update(Mixer& mixer, double unscaledDeltaTime) override;
    bool IsOpen() const { return m_Device != 0; }

private:
    static void Callback(void* userData, uint8_t* stream, int length);

    uint32_t m_Device = 0;
    Mixer* m_Mixer = nullptr;
    int m_Channels = 2;
    bool m_InitedSubsystem = false;
};

} // namespace eng
