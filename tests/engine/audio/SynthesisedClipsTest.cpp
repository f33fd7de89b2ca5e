// The game's clips as built: every sound the game names has a file, and each one is short,
// audible, not clipped and starts and ends in silence.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/WavDecoder.h"
#include "tests/support/TestSupport.h"

using namespace eng;

namespace {

// Every sound of the game; `none` has no clip.
const char* const kSounds[] = {
    "sfx_button_click_1", "sfx_pipe_completed_1", "sfx_pour_1", "sfx_pour_2", "sfx_pour_3", "sfx_victory_1",
    "sfx_collect_coins_1", "sfx_reward_1", "sfx_dc_alarm", "sfx_dc_beep", "sfx_dc_failed", "sfx_dogBarking_normal",
    "sfx_dogBarking_powerless", "sfx_dogBarking_fast", "sfx_dogBarking_wuwu", "sfx_dogBarking_wang", "sfx_dogFeed",
    "sfx_dog_bonePop", "sfx_dog_fadeout", "sfx_dog_popUp", "sfx_dog_gift", "sfx_victory_happy", "sfx_reward_slider",
    "sfx_button_click_2", "sfx_special_bgm1", "sfx_special_bgm2", "sfx_special_victory", "sfx_special_giftProgress",
    "sfx_special_giftCollect", "sfx_button_click_3", "sfx_button_click_4", "sfx_special_pipeComplete",
    "sfx_special_corkPop", "sfx_pipe_click", "sfx_bonus_pipeCoinPop", "sfx_bonus_levelComplete", "sfx_bonus_timeOut1",
    "sfx_bonus_timeOut2", "sfx_bonus_timeOut3", "sfx_bonus_enter", "sfx_bonus_quit", "sfx_bonus_end2",
    "sfx_bonus_recordOut", "sfx_pipeComplete_cork", "sfx_pipeComplete_star", "sfx_normal_victoryStreamers",
    "sfx_special_hintPage", "sfx_pipe_clothPop", "sfx_pipe_clothDissolve", "sfx_pipeComplete_fullScreenLight",
    "sfx_newPour_1and2", "sfx_newPour_3above", "sfx_pipeComplete_crokUpAndDown", "sfx_pipeComplete_firework"};

// Length is in seconds; the others are levels where 1.0 is full scale. Edge is the louder of the
// very first and very last sample.
struct Measure {
    double Length = 0, Peak = 0, Rms = 0, Edge = 0;
};

// Needs a clip with at least one sample, since it divides by the count and reads both ends.
// Channels aren't separated: the samples of a stereo clip are measured as one run.
Measure MeasureClip(const AudioClipData& clip) {
    Measure m;
    m.Length = clip.Length();
    double sum = 0;
    for (float s : clip.Samples) {
        m.Peak = std::max(m.Peak, double(std::abs(s)));
        // Summed in double so that the many small squares of a long clip aren't lost to float
        // rounding.
        sum += double(s) * s;
    }
    m.Rms = std::sqrt(sum / clip.Samples.size());
    m.Edge = std::max(std::abs(clip.Samples.front()), std::abs(clip.Samples.back()));
    return m;
}

} // namespace

TEST(SynthesisedClips, EverySoundIsShortAudibleAndClean) {
    // Reads the built assets, so they must exist before this runs. A file that can't be loaded
    // ends the test at once, while a level out of range is reported and the remaining sounds are
    // still measured.
    const std::filesystem::path folder = vw::test::AssetBuildDir() / "Audios";
    std::map<std::string, Measure> measured;
    for (const char* name : kSounds) {
        auto clip = WavDecoder::LoadFile((folder / (std::string(name) + ".wav")).string(), name);
        ASSERT_TRUE(clip) << name;
        Measure m = MeasureClip(*clip);
        measured[name] = m;
        EXPECT_GE(m.Length, 0.05) << name;
        EXPECT_LE(m.Length, 4.5) << name;
        EXPECT_GE(m.Peak, 0.4) << name << " too quiet";
        EXPECT_LE(m.Peak, 0.95) << name << " clipped";
        EXPECT_GE(m.Rms, 0.05) << name << " mostly silence";
        // Peak and RMS together judge the shape. A steady sine peaking at 0.6 has an RMS of about
        // 0.42 and passes; one peaking at 0.9 reaches 0.64 and fails although its peak is allowed.
        // A lone spike in silence fails the lower RMS bound instead.
        EXPECT_LE(m.Rms, 0.45) << name << " harsh";
        EXPECT_LT(m.Edge, 0.01) << name << " starts or ends on a jump";
    }
    // The name `none` stands for playing nothing, so a file for it would turn silence into a
    // sound.
    EXPECT_FALSE(std::filesystem::exists(folder / "none.wav"));
    // Longer pours for more units; clicks stay clicks, the loops are the long ones.
    EXPECT_LT(measured["sfx_pour_1"].Length, measured["sfx_pour_2"].Length);
    // Indexing the map with an unknown name adds an all-zero Measure, so names used in these
    // comparisons must be spelled as in kSounds.
    EXPECT_LT(measured["sfx_pour_2"].Length, measured["sfx_pour_3"].Length);
    EXPECT_LT(measured["sfx_newPour_1and2"].Length, measured["sfx_newPour_3above"].Length);
    // With the general lower limit of 0.05 s, this keeps each click between 0.05 and 0.1 s.
    for (const char* click : {"sfx_button_click_1", "sfx_button_click_2", "sfx_button_click_3", "sfx_button_click_4", "sfx_pipe_click"})
        EXPECT_LE(measured[click].Length, 0.1) << click;
    EXPECT_GE(measured["sfx_special_bgm1"].Length, 3.0);
}

TEST(SynthesisedClips, NoTwoSoundsAreTheSame) {
    const std::filesystem::path folder = vw::test::AssetBuildDir() / "Audios";
    std::vector<std::vector<float>> all;
    for (const char* name : kSounds) {
        auto clip = WavDecoder::LoadFile((folder / (std::string(name) + ".wav")).string(), name);
        ASSERT_TRUE(clip) << name;
        // Compares the samples exactly, so it finds one sound saved under two names, not two that
        // merely resemble each other. The clip joins the list only after the comparison, or it
        // would match itself.
        for (const auto& other : all) EXPECT_NE(other, clip->Samples) << name;
        all.push_back(clip->Samples);
    }
}
