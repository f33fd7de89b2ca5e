// The sound-effect player: table volumes, the sound setting's gate, the lifetime of one-shot,
// looped and faded sources, and muting and pausing every source at once.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/Engine.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/backend/headless/RecordingAudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "game/Manager/AudioManager.h"
#include "game/Manager/DataManager.h"
#include "game/Manager/MemoryLevelTextSource.h"
#include "game/Service/ServiceLocator.h"
#include "tests/support/TestSupport.h"
#include "tests/support/StartServices.h"

using eng::AudioSource;

namespace {

// The class passes itself as the template argument, so it has a base instantiation of its own,
// apart from that of other locators.
class AudioTestLocator : public vw::test::EmptyLocator<AudioTestLocator> {};

class AudioManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Resources::SetRoot(vw::test::AssetBuildDir());
        // The engine starts with a fresh mixer and advances it every frame.
        engine = std::make_unique<eng::Engine>();
        // Must come after the engine, which starts with a fresh mixer. The recording device takes
        // the place of real sound output.
        eng::AudioSystem::Instance().SetDevice(std::make_unique<eng::RecordingAudioDevice>());

        ASSERT_TRUE(vw::test::StartEmptyLocator<AudioTestLocator>());
        DataManagerSettings settings;
        settings.SaveFolder = temp.Path();
        auto data = std::make_shared<DataManager>(settings, std::make_shared<MemoryLevelTextSource>());
        // A borrowed pointer that lets tests switch the sound setting. The locator shares
        // ownership of the data service and keeps it alive until TearDown.
        dataService = data.get();
        // Must be registered before the player, which looks for the data service as soon as it is
        // registered itself.
        AudioTestLocator::I().RegisterService<IDataService>(data);
        auto player = std::make_shared<AudioManager>();
        audio = player.get();
        // Registered after the start phase, so it is started (and fetches the data service) at once.
        AudioTestLocator::I().RegisterService<IAudioService>(player);
    }
    void TearDown() override {
        // The player goes before the engine whose scene holds its audio object, and the mixer and
        // the clips are cleared last.
        AudioTestLocator::Reset();
        engine.reset();
        eng::AudioSystem::Instance().Reset();
        eng::Resources::ClearCache();
        eng::Resources::SetRoot({});
    }

    // Lengths come from the clip itself, so the timings follow the assets. The result is used
    // unchecked, so the clip must exist.
    float ClipLength(AudioClipEnum clip) { return audio->TryGetAudioClip(clip)->Length(); }
    size_t SourceCount() { return audio->Sources().size(); }
    // Null for no source as well as for several, so a non-null result proves there is exactly one.
    AudioSource* OnlySource() {
        auto sources = audio->Sources();
        return sources.size() == 1 ? sources[0] : nullptr;
    }
    void Seconds(float seconds) { engine->RunFor(seconds); }

    vw::test::TempDir temp;
    std::unique_ptr<eng::Engine> engine;
    IDataService* dataService = nullptr;
    AudioManager* audio = nullptr;
};

} // namespace

TEST(AudioVolumes, EachSoundHasItsTableVolume) {
    const std::pair<AudioClipEnum, float> rows[] = {
        {AudioClipEnum::none, 1.0f},
        {AudioClipEnum::sfx_button_click_1, 0.5f},
        {AudioClipEnum::sfx_pipe_completed_1, 0.4f},
        {AudioClipEnum::sfx_collect_coins_1, 0.85f},
        {AudioClipEnum::sfx_dogBarking_normal, 0.0f},
        {AudioClipEnum::sfx_reward_slider, 0.6f},
        {AudioClipEnum::sfx_special_bgm1, 0.06f},
        {AudioClipEnum::sfx_special_bgm2, 0.015f},
        {AudioClipEnum::sfx_special_corkPop, 0.3f},
        {AudioClipEnum::sfx_bonus_levelComplete, 0.2f},
        {AudioClipEnum::sfx_normal_victoryStreamers, 0.3f},
    };
    for (const auto& [clip, volume] : rows)
        EXPECT_FLOAT_EQ(AudioManager::SEVolumeHandler(clip), volume) << AudioClipName(clip);
    // These ids have no volume of their own and fall back to full volume. 54, the last of them, is
    // pinned to its name below.
    for (int id = 47; id <= 54; ++id)
        EXPECT_FLOAT_EQ(AudioManager::SEVolumeHandler(static_cast<AudioClipEnum>(id)), 1.0f) << id;
    EXPECT_EQ(AudioClipName(AudioClipEnum::sfx_pipeComplete_firework), "sfx_pipeComplete_firework");
    EXPECT_EQ(static_cast<int>(AudioClipEnum::sfx_pipeComplete_firework), 54);
}

TEST_F(AudioManagerTest, AOneShotPlaysAtItsVolumeAndPitchAndGoesAfterTheWholeClip) {
    // A length of 0 stands for the whole clip. The last argument is the pitch.
    audio->PlaySE(AudioClipEnum::sfx_reward_slider, 0, 1.1f);
    AudioSource* source = OnlySource();
    ASSERT_NE(source, nullptr);
    EXPECT_FLOAT_EQ(source->Volume(), 0.6f);
    EXPECT_FLOAT_EQ(source->Pitch(), 1.1f);
    EXPECT_FALSE(source->Loop());

    const float length = ClipLength(AudioClipEnum::sfx_reward_slider);
    // At pitch 1.1 the sound is over sooner, after length / 1.1, but the source stays for the
    // unscaled length. The two checks stand 0.05 s before and after that moment.
    Seconds(length - 0.05f);
    EXPECT_EQ(SourceCount(), 1u) << "kept for the clip's full length, pitch or not";
    Seconds(0.1f);
    EXPECT_EQ(SourceCount(), 0u);

    // A given length wins over the clip's.
    audio->PlaySE(AudioClipEnum::sfx_pour_1, 0.25f, 1.0f);
    // Either side of the given 0.25 s: the source is there at 0.2 s and gone at 0.3 s.
    Seconds(0.2f);
    EXPECT_EQ(SourceCount(), 1u);
    Seconds(0.1f);
    EXPECT_EQ(SourceCount(), 0u);
}

TEST_F(AudioManagerTest, SilentAndDefaultVolumeSoundsStillGetASource) {
    audio->PlaySE(AudioClipEnum::sfx_dogBarking_normal);
    audio->PlaySE(AudioClipEnum::sfx_newPour_3above);
    auto sources = audio->Sources();
    ASSERT_EQ(sources.size(), 2u);
    // A volume of 0 is no reason to skip the sound. The sources are listed in the order they were
    // started, which the indexes here rely on.
    EXPECT_FLOAT_EQ(sources[0]->Volume(), 0.0f);
    EXPECT_FLOAT_EQ(sources[1]->Volume(), 1.0f);

    // No clip: nothing plays and nothing is logged.
    eng::LogCapture log;
    audio->PlaySE(AudioClipEnum::none);
    audio->PlayLoopSE(static_cast<AudioClipEnum>(99));
    // Neither call found a clip: `none` has a volume in the table but no sound, and 99 matches no
    // entry. The two sources from before are untouched.
    EXPECT_EQ(SourceCount(), 2u);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(AudioManagerTest, TheSoundSettingStopsNewSoundsButNotPlayingOnesOrFades) {
    // Started while sound is on, so it is the one source that must outlast the switch below.
    audio->PlayLoopSE(AudioClipEnum::sfx_special_bgm1);
    dataService->SettingsData().Sound = false;
    audio->PlaySE(AudioClipEnum::sfx_button_click_1);
    audio->PlayLoopSE(AudioClipEnum::sfx_special_bgm2);
    audio->PlaySEAndFadeIn(AudioClipEnum::sfx_reward_1, 1, 1);
    audio->PlaySEAndFadeOut(AudioClipEnum::sfx_reward_1, 0, 1, 1);
    ASSERT_EQ(SourceCount(), 1u) << "nothing new starts while sound is off";
    Seconds(0.5f);
    ASSERT_EQ(SourceCount(), 1u) << "the loop started before keeps playing";
    EXPECT_TRUE(OnlySource()->IsPlaying());

    // The second argument is a speed in volume per second, not a duration. From 0.06 at 1.0 a
    // second the sound is silent after 0.06 s, so 0.2 s is ample.
    audio->FadeOutAudio(AudioClipEnum::sfx_special_bgm1, 1.0f);
    Seconds(0.2f);
    EXPECT_EQ(SourceCount(), 0u) << "a fade-out ignores the setting";

    dataService->SettingsData().Sound = true;
    audio->PlaySE(AudioClipEnum::sfx_button_click_1);
    EXPECT_EQ(SourceCount(), 1u);
}

TEST_F(AudioManagerTest, FadingOutTakesTheFirstMatchingLoopOnly) {
    audio->PlayLoopSE(AudioClipEnum::sfx_special_bgm1);
    audio->PlayLoopSE(AudioClipEnum::sfx_special_bgm1);
    auto sources = audio->Sources();
    ASSERT_EQ(sources.size(), 2u);
    EXPECT_TRUE(sources[0]->Loop());
    EXPECT_FLOAT_EQ(sources[0]->Volume(), 0.06f);
    // Handles and not raw pointers, because the first source is destroyed during the test. Get()
    // then gives null where a raw pointer would dangle.
    eng::Handle<AudioSource> first(sources[0]), second(sources[1]);

    audio->FadeOutAudio(AudioClipEnum::sfx_pour_2, 1.0f); // not playing: nothing happens
    audio->FadeOutAudio(AudioClipEnum::sfx_special_bgm1, 0.01f);
    // 5.8 s at 0.01 a second take 0.058 off 0.06 and leave about 0.002, so the source is almost
    // silent but still there. At 6.3 s it has passed zero and is removed.
    Seconds(5.8f);
    ASSERT_NE(first.Get(), nullptr) << "0.06 at 0.01 a second lasts about six seconds";
    EXPECT_LT(first.Get()->Volume(), 0.004f);
    Seconds(0.5f);
    EXPECT_EQ(first.Get(), nullptr);
    ASSERT_NE(second.Get(), nullptr);
    // Both loops play the same clip, so a fade that matched by clip alone without stopping at the
    // first would have lowered this one too.
    EXPECT_FLOAT_EQ(second.Get()->Volume(), 0.06f);
    EXPECT_TRUE(second.Get()->IsPlaying());
}

TEST_F(AudioManagerTest, AFadeInRisesToItsTargetWithinRangeAndGoesWhenTheClipEnds) {
    const float length = ClipLength(AudioClipEnum::sfx_victory_1);
    // The checks run 0.4 s into the clip. A shorter one would already have removed its source and
    // broken them for the wrong reason.
    ASSERT_GT(length, 0.5f);
    // Rises from silence towards 0.5 at 2.0 a second: about 0.2 after 0.1 s, and at its target
    // after 0.25 s. Without the stop it would stand at 0.8 when it is checked at 0.4 s.
    audio->PlaySEAndFadeIn(AudioClipEnum::sfx_victory_1, 0.5f, 2.0f);
    eng::Handle<AudioSource> source(OnlySource());
    ASSERT_NE(source.Get(), nullptr);
    Seconds(0.1f);
    EXPECT_GT(source.Get()->Volume(), 0.1f);
    EXPECT_LT(source.Get()->Volume(), 0.3f);
    Seconds(0.3f);
    EXPECT_NEAR(source.Get()->Volume(), 0.5f, 2.0f / 60.0f) << "stops at its target, give or take one step";
    Seconds(length);
    EXPECT_EQ(source.Get(), nullptr) << "a faded-in one-shot goes when its clip has played";

    // A target beyond full volume ends at full volume.
    audio->PlaySEAndFadeIn(AudioClipEnum::sfx_victory_1, 3.0f, 10.0f);
    // At 10 a second full volume is reached after 0.1 s. The target of 3.0 lies out of range, so
    // the rise must end at 1.0 and not go on.
    Seconds(0.3f);
    ASSERT_NE(OnlySource(), nullptr);
    EXPECT_FLOAT_EQ(OnlySource()->Volume(), 1.0f);
}

TEST_F(AudioManagerTest, AFadeOutWaitsItsDelayThenFallsAndGoes) {
    // The delay is 0.5 s and the last argument is the fade speed. From 0.06 at 0.12 a second the
    // fall takes 0.5 s, so the source goes about 1 s after its start.
    audio->PlaySEAndFadeOut(AudioClipEnum::sfx_special_bgm1, 0.5f, 1.0f, 0.12f);
    eng::Handle<AudioSource> source(OnlySource());
    ASSERT_NE(source.Get(), nullptr);
    Seconds(0.45f);
    EXPECT_FLOAT_EQ(source.Get()->Volume(), 0.06f) << "untouched during the delay";
    // At 0.75 s the fade is halfway, at about 0.03. The next check, at 1.35 s, is well past its
    // end.
    Seconds(0.3f);
    ASSERT_NE(source.Get(), nullptr);
    EXPECT_LT(source.Get()->Volume(), 0.06f);
    Seconds(0.6f);
    EXPECT_EQ(source.Get(), nullptr);
}

TEST_F(AudioManagerTest, UnmutingGivesEachSourceItsOwnVolumeBack) {
    // Two sounds with different volumes, 0.015 and 1.0, so that giving one common volume back to
    // both would be noticed.
    audio->PlayLoopSE(AudioClipEnum::sfx_special_bgm2);
    audio->PlayLoopSE(AudioClipEnum::sfx_pour_1);
    audio->MuteAllAudio();
    for (AudioSource* source : audio->Sources())
        EXPECT_TRUE(source->Mute());
    audio->UnMuteAllAudio();
    auto sources = audio->Sources();
    ASSERT_EQ(sources.size(), 2u);
    EXPECT_FALSE(sources[0]->Mute());
    EXPECT_FLOAT_EQ(sources[0]->Volume(), 0.015f);
    EXPECT_FLOAT_EQ(sources[1]->Volume(), 1.0f);

    audio->PauseAllAudio();
    for (AudioSource* source : audio->Sources())
        EXPECT_TRUE(source->IsPaused());
    audio->UnPauseAllAudio();
    // Resuming must reach each paused source, the quiet one as well, and not only the first.
    for (AudioSource* source : audio->Sources())
        EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioManagerTest, StoppingRemovesOneShotsOrEverythingAndEndsTheirRoutines) {
    // One source of each kind: a loop, a plain one-shot and one that waits to fade out. Only the
    // loop counts as background music for the stop below.
    audio->PlayLoopSE(AudioClipEnum::sfx_special_bgm1);
    audio->PlaySE(AudioClipEnum::sfx_victory_1);
    audio->PlaySEAndFadeOut(AudioClipEnum::sfx_reward_1, 0.1f, 1.0f, 1.0f);
    audio->StopAllAudioWithoutBGM();
    // Removal takes effect as frames run, so the count is read only after a short while.
    Seconds(0.05f);
    ASSERT_EQ(SourceCount(), 1u);
    EXPECT_TRUE(OnlySource()->Loop());
    // Long enough for the 0.1 s delay of the fade to run out on a source that is already gone. Its
    // routine must not touch that source or bring it back.
    Seconds(2.0f); // the removed sources' pending removals and fades end quietly
    EXPECT_EQ(SourceCount(), 1u);

    audio->PlayBGM(AudioClipEnum::sfx_special_bgm2);
    ASSERT_NE(audio->BGMSource(), nullptr);
    EXPECT_EQ(audio->BGMSource(), audio->Sources()[0]) << "the first source becomes the background music";
    EXPECT_TRUE(audio->BGMSource()->Loop());
    // Unlike the stop above, this one takes looped sources and the background music with it.
    audio->StopAllAudio();
    Seconds(0.05f);
    EXPECT_EQ(SourceCount(), 0u);
    // The player must not hold on to the removed source: after a full stop its background music
    // reads as null until music is played again.
    EXPECT_EQ(audio->BGMSource(), nullptr);
}

TEST_F(AudioManagerTest, TheAudioObjectOutlivesSceneLoadsAndCarriesTheListener) {
    ASSERT_NE(audio->AudioObject(), nullptr);
    EXPECT_EQ(audio->AudioObject()->Name(), "AudioManager");
    EXPECT_NE(audio->AudioObject()->GetComponent<eng::AudioListener>(), nullptr);
    // Loading a scene clears out the objects of the old one. The audio object has to be exempt, or
    // the player would lose its sources and the listener at each change of scene.
    engine->GetScene().LoadNewScene();
    // Gives the load a frame to take effect before the object is looked for again.
    engine->RunFrames(1);
    EXPECT_NE(audio->AudioObject(), nullptr);
}
