/*
 * Forwards the static volume and pause settings to the one AudioSystem instance, which keeps the
 * values, so all listener components share them.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"

namespace eng {

float AudioListener::Volume() { return AudioSystem::Instance().MasterVolume(); }
void AudioListener::SetVolume(float volume) { AudioSystem::Instance().SetMasterVolume(volume); }
bool AudioListener::Pause() { return AudioSystem::Instance().PausedAll(); }
void AudioListener::SetPause(bool paused) { AudioSystem::Instance().SetPauseAll(paused); }

} // namespace eng
