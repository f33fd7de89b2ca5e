/*
 * Plays sounds by adding a source per request to one scene object, and clears one-shot sources
 * away through timed routines. Effect requests pass through NewSource, which checks the sound
 * setting, the object and the clip before it adds a component, so a refused request leaves nothing
 * behind. The routines hold handles and look the source up again after each wait, since a stop
 * call may have destroyed it meanwhile. Init or InitAsync has to run first, because without the
 * audio object requests do nothing.
 */
#include "game/Manager/AudioManager.h"

#include <algorithm>
#include <string>

#include "engine/audio/AudioClipLoader.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/task/Scheduler.h"
#include "game/Service/IDataService.h"

namespace {

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

} // namespace

// ---- service life cycle --------------------------------------------------------------------------

void AudioManager::Init() {
    CreateAudioObject();
    FetchDataService();
}

// Leaves the data service to Start, unlike Init; until it has been fetched, SoundOn answers true.
eng::Task<void> AudioManager::InitAsync(Vortan::VFramework::IProgress*) {
    co_await eng::Scheduler::NextFrame();
    CreateAudioObject();
}

void AudioManager::Start() { FetchDataService(); }

void AudioManager::FetchDataService() { m_DataService = GetLocator().GetService<IDataService>(); }

void AudioManager::CreateAudioObject() {
    eng::AudioClipLoader::Register();
    // A second call keeps the living object, so it gets no second listener; once the object is
    // destroyed the handle is null and a new one is made.
    if (m_Go.Get())
        return;
    eng::Scene& scene = eng::Scene::Current();
    eng::SceneObject* go = scene.CreateObject("AudioManager");
    go->AddComponent<eng::AudioListener>();
    scene.DontDestroyOnLoad(go);
    m_Go = go;
}

// Without a data service (a tool, a test of the player alone) there is no setting to say no.
bool AudioManager::SoundOn() const { return !m_DataService || m_DataService->SettingsData().Sound; }

// ---- clips and volumes ---------------------------------------------------------------------------

std::shared_ptr<eng::AudioClip> AudioManager::TryGetAudioClip(AudioClipEnum clip) {
    // Sharing one clip object per sound is also what lets FadeOutAudio find a source by comparing
    // pointers.
    if (auto it = ClipsDic.find(clip); it != ClipsDic.end())
        return it->second;
    std::string_view name = AudioClipName(clip);
    // The value none has a table entry of its own, so it is tested apart from the empty name that
    // a value outside the table gives.
    if (clip == AudioClipEnum::none || name.empty())
        return nullptr;
    const std::string path = "Audios/" + std::string(name);
    // A missing clip is not an error: check first, so the loader logs nothing.
    if (!eng::Resources::Exists<eng::AudioClip>(path))
        return nullptr;
    std::shared_ptr<eng::AudioClip> loaded = eng::Resources::Load<eng::AudioClip>(path);
    // Only a successful load is stored; a clip that was missing is looked up again at the next
    // request.
    if (loaded)
        ClipsDic[clip] = loaded;
    return loaded;
}

// Gives the fixed volume of a sound, 1 for one that is not listed. A sound listed with 0, as
// sfx_dogBarking_normal is, still gets a playing source, only a silent one. PlayBGM and the
// fade-in do not use this table.
float AudioManager::SEVolumeHandler(AudioClipEnum clip) {
    switch (clip) {
    case AudioClipEnum::sfx_dogBarking_normal:
        return 0.0f;
    case AudioClipEnum::sfx_special_bgm2:
        return 0.015f;
    case AudioClipEnum::sfx_special_bgm1:
        return 0.06f;
    case AudioClipEnum::sfx_bonus_levelComplete:
        return 0.2f;
    case AudioClipEnum::sfx_special_corkPop:
    case AudioClipEnum::sfx_normal_victoryStreamers:
        return 0.3f;
    case AudioClipEnum::sfx_pipe_completed_1:
        return 0.4f;
    case AudioClipEnum::sfx_dogBarking_powerless:
    case AudioClipEnum::sfx_dogBarking_wang:
        return 0.45f;
    case AudioClipEnum::sfx_button_click_1:
    case AudioClipEnum::sfx_dog_bonePop:
    case AudioClipEnum::sfx_special_victory:
    case AudioClipEnum::sfx_special_giftProgress:
    case AudioClipEnum::sfx_button_click_3:
    case AudioClipEnum::sfx_button_click_4:
        return 0.5f;
    case AudioClipEnum::sfx_dog_fadeout:
    case AudioClipEnum::sfx_dog_popUp:
    case AudioClipEnum::sfx_reward_slider:
    case AudioClipEnum::sfx_button_click_2:
        return 0.6f;
    case AudioClipEnum::sfx_dogBarking_wuwu:
        return 0.65f;
    case AudioClipEnum::sfx_victory_1:
        return 0.7f;
    case AudioClipEnum::sfx_dogFeed:
    case AudioClipEnum::sfx_dog_gift:
    case AudioClipEnum::sfx_victory_happy:
        return 0.8f;
    case AudioClipEnum::sfx_collect_coins_1:
        return 0.85f;
    default:
        return 1.0f;
    }
}

// ---- playing -------------------------------------------------------------------------------------

eng::AudioSource* AudioManager::NewSource(AudioClipEnum clip, bool loop, float volume, float pitch) {
    // Read at each request: it keeps new sounds from starting and does not touch sources that
    // already play.
    if (!SoundOn())
        return nullptr;
    eng::SceneObject* go = m_Go.Get();
    if (!go)
        return nullptr;
    std::shared_ptr<eng::AudioClip> audioClip = TryGetAudioClip(clip);
    if (!audioClip)
        return nullptr;
    auto* source = go->AddComponent<eng::AudioSource>();
    source->SetLoop(loop);
    source->SetClip(std::move(audioClip));
    source->SetVolume(Clamp01(volume));
    source->SetPitch(pitch);
    source->Play();
    return source;
}

void AudioManager::PlaySE(AudioClipEnum eAC, float SELength, float SEPitch) {
    eng::AudioSource* source = NewSource(eAC, false, SEVolumeHandler(eAC), SEPitch);
    if (!source)
        return;
    // Zero stands for the clip's own length. With SELength 0.5 a clip of two seconds is cut off
    // after half a second, as RemoveAfter does not ask whether it still plays.
    const float length = SELength == 0.0f ? source->Clip()->Length() : SELength;
    Run(RemoveAfter(source, length));
}

// No routine is started for a loop: it plays until FadeOutAudio or StopAllAudio takes it away, and
// StopAllAudioWithoutBGM leaves it running.
void AudioManager::PlayLoopSE(AudioClipEnum audioClipEnum) {
    NewSource(audioClipEnum, true, SEVolumeHandler(audioClipEnum), 1.0f);
}

void AudioManager::PlaySEAndFadeIn(AudioClipEnum audioClipEnum, float targetVolume, float fadeSpeed) {
    eng::AudioSource* source = NewSource(audioClipEnum, false, 0.0f, 1.0f);
    if (!source)
        return;
    Run(FadeInThenRemove(source, Clamp01(targetVolume), fadeSpeed, source->Clip()->Length()));
}

void AudioManager::PlaySEAndFadeOut(AudioClipEnum audioClipEnum, float seLength, float sePitch, float fadeOutSpeed) {
    eng::AudioSource* source = NewSource(audioClipEnum, false, SEVolumeHandler(audioClipEnum), sePitch);
    if (!source)
        return;
    // Seconds at the table's volume before the fade begins; zero stands for the clip's length.
    const float delay = seLength == 0.0f ? source->Clip()->Length() : seLength;
    Run(FadeOutThenRemove(source, fadeOutSpeed, delay));
}

void AudioManager::FadeOutAudio(AudioClipEnum audioClipEnum, float fadeOutSpeed) {
    std::shared_ptr<eng::AudioClip> clip = TryGetAudioClip(audioClipEnum);
    if (!clip)
        return;
    for (eng::AudioSource* source : Sources()) {
        // Only the first source with this clip is faded; when the sound plays several times at
        // once, the others go on.
        if (source->Clip() == clip.get()) {
            Run(FadeOutThenRemove(source, fadeOutSpeed, 0.0f));
            return;
        }
    }
}

// Neither the sound setting nor the volume table is consulted here; the source keeps the volume it
// has.
void AudioManager::PlayBGM(AudioClipEnum clip) {
    eng::SceneObject* go = m_Go.Get();
    std::shared_ptr<eng::AudioClip> audioClip = TryGetAudioClip(clip);
    if (!go || !audioClip)
        return;
    eng::AudioSource* source = go->GetComponent<eng::AudioSource>();
    if (!source)
        source = go->AddComponent<eng::AudioSource>();
    m_BGMSource = source;
    source->SetLoop(true);
    source->SetClip(std::move(audioClip));
    source->Play();
}

// ---- all sources at once -------------------------------------------------------------------------

std::vector<eng::AudioSource*> AudioManager::Sources() const {
    eng::SceneObject* go = m_Go.Get();
    // The caller gets a list of its own, so the stop calls can remove sources while they walk it;
    // without an audio object it is empty.
    return go ? go->GetComponentsInChildren<eng::AudioSource>(true) : std::vector<eng::AudioSource*>{};
}

void AudioManager::ChangeAll(void (*change)(eng::AudioSource&)) {
    std::vector<eng::AudioSource*> sources = Sources();
    pauseAudios.clear();
    for (eng::AudioSource* source : sources) {
        change(*source);
        pauseAudios.emplace_back(source);
    }
}

void AudioManager::PauseAllAudio() {
    ChangeAll([](eng::AudioSource& s) { s.Pause(); });
}

// Collects the sources afresh, so it also reaches sources added since the pause.
void AudioManager::UnPauseAllAudio() {
    ChangeAll([](eng::AudioSource& s) { s.UnPause(); });
}

void AudioManager::MuteAllAudio() {
    ChangeAll([](eng::AudioSource& s) { s.SetMute(true); });
}

void AudioManager::UnMuteAllAudio() {
    ChangeAll([](eng::AudioSource& s) { s.SetMute(false); });
}

// Tells background music by the loop flag alone, so effects started with PlayLoopSE survive as
// well.
void AudioManager::StopAllAudioWithoutBGM() {
    for (eng::AudioSource* source : Sources())
        if (!source->Loop())
            Remove(source);
}

// Routines still waiting on these sources find a null handle when they resume and end there.
void AudioManager::StopAllAudio() {
    for (eng::AudioSource* source : Sources())
        Remove(source);
}

// ---- routines ------------------------------------------------------------------------------------

void AudioManager::Remove(eng::AudioSource* source) {
    // Stopped first, so the silence does not depend on when the scene carries out the destruction.
    source->Stop();
    source->GetSceneObject()->GetScene().Destroy(source);
}

// Owned by the audio object: its routines end quietly with it.
void AudioManager::Run(eng::Task<void> routine) {
    eng::Scheduler::Current().Start(std::move(routine), eng::Handle<eng::Object>(m_Go.Get()));
}

eng::Task<void> AudioManager::RemoveAfter(eng::Handle<eng::AudioSource> source, float seconds) {
    co_await eng::Scheduler::Delay(seconds);
    if (eng::AudioSource* live = source.Get()) {
        live->Pause();
        Remove(live);
    }
}

// The fade-in steps first and waits after, so the first step lands in the frame of the request.
// The source goes when its clip has played out, whether or not the fade reached its target.
eng::Task<void> AudioManager::FadeInThenRemove(eng::Handle<eng::AudioSource> source, float targetVolume, float speed,
                                               float clipSeconds) {
    double endsAt = eng::Time::GameTime() + clipSeconds;
    while (eng::AudioSource* live = source.Get()) {
        if (eng::Time::GameTime() >= endsAt) {
            Remove(live);
            co_return;
        }
        // The step scales with frame time: at speed 0.5 a target of 0.3 takes about 0.6 seconds.
        // The last step may pass the target by less than one step.
        if (live->Volume() < targetVolume)
            live->SetVolume(live->Volume() + eng::Time::DeltaTime() * speed);
        co_await eng::Scheduler::NextFrame();
    }
}

eng::Task<void> AudioManager::FadeOutThenRemove(eng::Handle<eng::AudioSource> source, float speed, float delay) {
    if (delay > 0.0f)
        co_await eng::Scheduler::Delay(delay);
    while (eng::AudioSource* live = source.Get()) {
        // A one-shot that has played out is silent for good, however slow its fade.
        const bool playedOut = !live->Loop() && !live->IsPlaying() && !live->IsPaused();
        // Looped and paused sources do not count as played out, so they go only when the volume
        // reaches 0: from 0.5 at speed 0.25 that takes about two seconds.
        if (live->Volume() <= 0.0f || playedOut) {
            Remove(live);
            co_return;
        }
        live->SetVolume(live->Volume() - eng::Time::DeltaTime() * speed);
        co_await eng::Scheduler::NextFrame();
    }
}
