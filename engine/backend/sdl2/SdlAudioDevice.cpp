#include "engine/backend/sdl2/SdlAudioDevice.h"

#include <SDL.h>

#include <cstring>
#include <string>

#include "engine/core/Log.h"

namespace eng {

SdlAudioDevice::~SdlAudioDevice() { Close(); }

bool SdlAudioDevice::Open(Mixer& mixer) {
    Close();
    m_Pending = &mixer;
    m_Carry = 0.0;
    m_WorkerDone = false;
    m_Worker = std::thread([this, rate = mixer.SampleRate(), channels = mixer.Channels()] { OpenOnWorker(rate, channels); });
    return true;
}

void SdlAudioDevice::OpenOnWorker(int sampleRate, int channels) {
    m_OpenedDevice = 0;
    m_WorkerInitedSubsystem = false;
    m_Failure.clear();
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            m_Failure = std::string("No audio: ") + SDL_GetError() + "; running silent";
            m_WorkerDone = true;
            return;
        }
        m_WorkerInitedSubsystem = true;
    }
    SDL_AudioSpec want{};
    want.freq = sampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = static_cast<Uint8>(channels);
    want.samples = 512; // about 10 ms at 48 kHz: short enough for taps to feel immediate
    want.callback = &SdlAudioDevice::Callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts if the card wants another rate, so the mixer's rate holds.
    // The device starts paused: the main thread lets it pull once it has stopped mixing itself.
    m_OpenedDevice = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (m_OpenedDevice == 0) {
        m_Failure = std::string("No audio device: ") + SDL_GetError() + "; running silent";
        if (m_WorkerInitedSubsystem)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        m_WorkerInitedSubsystem = false;
    } else {
        m_OpenedChannels = have.channels;
    }
    m_WorkerDone = true;
}

void SdlAudioDevice::FinishOpening() {
    if (!m_Worker.joinable())
        return;
    m_Worker.join();
    m_InitedSubsystem = m_WorkerInitedSubsystem;
    if (m_OpenedDevice == 0) {
        Log::Warning(m_Failure);
        m_Pending = nullptr;
        return;
    }
    m_Device = m_OpenedDevice;
    m_Channels = m_OpenedChannels;
    m_Mixer = m_Pending;
    m_Pending = nullptr;
    SDL_PauseAudioDevice(m_Device, 0);
}

void SdlAudioDevice::Close() {
    FinishOpening();
    if (m_Device != 0) {
        SDL_CloseAudioDevice(m_Device); // waits for a callback in progress
        m_Device = 0;
    }
    m_Mixer = nullptr;
    if (m_InitedSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    m_InitedSubsystem = false;
}

void SdlAudioDevice::Update(Mixer& mixer, double unscaledDeltaTime) {
    if (m_Worker.joinable() && m_WorkerDone)
        FinishOpening();
    if (m_Device != 0)
        return; // SDL's audio thread pulls
    // Still opening, or no sound card: mix into nothing so that one-shots end and times move.
    m_Carry += unscaledDeltaTime * mixer.SampleRate();
    const size_t frames = static_cast<size_t>(m_Carry);
    m_Carry -= static_cast<double>(frames);
    if (frames > 0) {
        m_Discard.resize(frames * static_cast<size_t>(mixer.Channels()));
        mixer.Mix(m_Discard.data(), frames);
    }
}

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
