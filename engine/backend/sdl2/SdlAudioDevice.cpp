#include "engine/backend/sdl2/SdlAudioDevice.h"

#include <SDL.h>

#include <cstring>
#include <string>

#include "engine/core/Log.h"

namespace eng {

SdlAudioDevice::~SdlAudioDevice() { Close(); }

bool SdlAudioDevice::Open(Mixer& mixer) {
    Close();
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::Warning(std::string("No audio: ") + SDL_GetError() + "; running silent");
            return false;
        }
        m_InitedSubsystem = true;
    }
    SDL_AudioSpec want{};
    want.freq = mixer.SampleRate();
    want.format = AUDIO_F32SYS;
    want.channels = static_cast<Uint8>(mixer.Channels());
    want.samples = 512; // about 10 ms at 48 kHz: short enough for taps to feel immediate
    want.callback = &SdlAudioDevice::Callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts if the card wants another rate, so the mixer's rate holds.
    m_Device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (m_Device == 0) {
        Log::Warning(std::string("No audio device: ") + SDL_GetError() + "; running silent");
        if (m_InitedSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        m_InitedSubsystem = false;
        return false;
    }
    m_Mixer = &mixer;
    m_Channels = have.channels;
    SDL_PauseAudioDevice(m_Device, 0);
    return true;
}

void SdlAudioDevice::Close() {
    if (m_Device != 0) {
        SDL_CloseAudioDevice(m_Device); // waits for a callback in progress
        m_Device = 0;
    }
    m_Mixer = nullptr;
    if (m_InitedSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    m_InitedSubsystem = false;
}

void SdlAudioDevice::Update(Mixer&, double) {}

void SdlAudioDevice::Callback(void* userData, uint8_t* stream, int length) {
    auto* self = static_cast<SdlAudioDevice*>(userData);
    const size_t frames = static_cast<size_t>(length) / (sizeof(float) * static_cast<size_t>(self->m_Channels));
    if (!self->m_Mixer) {
        std::memset(stream, 0, static_cast<size_t>(length));
        return;
    }
    self->m_Mixer->Mix(reinterpret_cast<float*>(stream), frames);
}

} // namespace eng
