#pragma once
// The game's sound-effect player: every request gets an audio source of its own on the one
// persistent object "AudioManager" (which also carries the listener), at the sound's volume
// from a fixed table. One-shot sources go when their sound has played, looped ones when faded
// out or stopped. The locator owns the service; the scene owns the object and its sources, which
// the service and its fades reach only through handles.
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Handle.h"
#include "engine/scene/SceneObject.h"
#include "game/Service/IAudioService.h"

class IDataService;

class AudioManager : public IAudioService {
public:
    // ---- service life cycle
    void SetLocator(Vortan::VFramework::IServiceLocator* locator) override { m_Locator = locator; }
    Vortan::VFramework::IServiceLocator& GetLocator() override { return *m_Locator; }
    bool IsInitialized() const override { return m_IsInitialized; }
    void SetIsInitialized(bool value) override { m_IsInitialized = value; }
    // Creates the audio object at once and fetches the data service.
    void Init() override;
    // One frame, then the audio object.
    eng::Task<void> InitAsync(Vortan::VFramework::IProgress* progress) override;
    // Fetches the data service, whose SettingsData.Sound gates playing.
    void Start() override;
    void DeInit() override {}

    // ---- IAudioService
    void PlaySE(AudioClipEnum eAC, float SELength = 0.0f, float SEPitch = 1.0f) override;
    void PlayLoopSE(AudioClipEnum audioClipEnum) override;
    void PlaySEAndFadeIn(AudioClipEnum audioClipEnum, float targetVolume, float fadeSpeed) override;
    void PlaySEAndFadeOut(AudioClipEnum audioClipEnum, float seLength, float sePitch, float fadeOutSpeed) override;
    void FadeOutAudio(AudioClipEnum audioClipEnum, float fadeOutSpeed) override;

    // ---- the rest of the player
    // The cached clip, or "Audios/" + name loaded and cached; null (nothing logged) when missing.
    std::shared_ptr<eng::AudioClip> TryGetAudioClip(AudioClipEnum clip);
    static float SEVolumeHandler(AudioClipEnum clip);
    // The first source on the audio object (one is added when there is none) loops the clip.
    void PlayBGM(AudioClipEnum clip);
    void PauseAllAudio();
    void UnPauseAllAudio();
    // Silences every source without touching its volume, so un-muting gives each its own back.
    void MuteAllAudio();
    void UnMuteAllAudio();
    void StopAllAudioWithoutBGM();
    void StopAllAudio();

    // The audio object, null before initialisation or once destroyed.
    eng::SceneObject* AudioObject() const { return m_Go.Get(); }
    // The live sources of the audio object and its children, in order.
    std::vector<eng::AudioSource*> Sources() const;
    eng::AudioSource* BGMSource() const { return m_BGMSource.Get(); }

private:
    void CreateAudioObject();
    void FetchDataService();
    bool SoundOn() const;
    // A new playing source of the sound, or null when the setting is off or there is no clip.
    eng::AudioSource* NewSource(AudioClipEnum clip, bool loop, float volume, float pitch);
    void Run(eng::Task<void> routine);
    static void Remove(eng::AudioSource* source);
    // Applies `change` to every live source and keeps them in pauseAudios.
    void ChangeAll(void (*change)(eng::AudioSource&));

    static eng::Task<void> RemoveAfter(eng::Handle<eng::AudioSource> source, float seconds);
    static eng::Task<void> FadeInThenRemove(eng::Handle<eng::AudioSource> source, float targetVolume, float speed,
                                            float clipSeconds);
    static eng::Task<void> FadeOutThenRemove(eng::Handle<eng::AudioSource> source, float speed, float delay);

    eng::Handle<eng::SceneObject> m_Go;
    eng::Handle<eng::AudioSource> m_BGMSource;
    std::map<AudioClipEnum, std::shared_ptr<eng::AudioClip>> ClipsDic;
    std::vector<eng::Handle<eng::AudioSource>> pauseAudios;
    Vortan::VFramework::IServiceLocator* m_Locator = nullptr;
    IDataService* m_DataService = nullptr;
    bool m_IsInitialized = false;
};
