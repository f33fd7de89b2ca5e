// The setting switches: what each shows when made, what a click writes and in which order its
// effects run, the 0.1 s move of knob and fill, and two quick clicks.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/Data/SettingsData.h"
#include "game/SliderCtrl/CompleteEffectSliderCtrl.h"
#include "game/SliderCtrl/ParticalWaterSliderCtrl.h"
#include "game/SliderCtrl/PipeCorkSliderCtrl.h"
#include "game/SliderCtrl/SoundSliderCtrl.h"
#include "game/SliderCtrl/VibrationSliderCtrl.h"
#include "tests/game/widgets/WidgetFixture.h"

using namespace widgets;

namespace {

// The tests press the real button and read three things back: the saved setting, the knob's local
// x (-25 off, 25 on) and the fill's alpha (0 off, 1 on). The setting and IsOn change at the click,
// while knob and fill follow over the next frames.
class Switches : public WidgetFixture {
protected:
    // A switch as its template builds it: button, fill and knob, fields set before it wakes.
    template <class TSwitch>
    TSwitch* Make() {
        eng::SceneObject* root = Built([this](eng::Scene& scene, eng::SceneObject* parent) {
            eng::SceneObject* go = scene.CreateObject<eng::RectTransform>("Switch", parent);
            go->AddComponent<eng::Button>();
            eng::SceneObject* green = scene.CreateObject<eng::RectTransform>("Green", go);
            eng::SceneObject* knob = scene.CreateObject<eng::RectTransform>("Knob", go);
            auto* ctrl = go->AddComponent<TSwitch>();
            ctrl->Green = green->AddComponent<eng::Image>();
            ctrl->Switch = knob->GetTransform();
            return go;
        });
        return root->GetComponent<TSwitch>();
    }
    static float KnobX(SliderCtrl* s) { return s->Switch->LocalPosition().x; }
    static float Fill(SliderCtrl* s) { return s->Green->Alpha(); }
    // Pressing the button, and not calling the control, also proves that the control has hooked
    // itself to the button beside it.
    static void Click(SliderCtrl* s) { s->GetComponent<eng::Button>()->Press(); }
};


// Only the test can reach Make<T>, so the table hands it a maker for each kind.
class SwitchKinds : public Switches, public ::testing::WithParamInterface<int> {
protected:
    // The numbers here, in Field and in KindName must stay in step. A new kind needs its own case
    // in each, since default already stands for 3.
    SliderCtrl* MakeKind(int kind) {
        switch (kind) {
        case 0: return Make<SoundSliderCtrl>();
        case 1: return Make<VibrationSliderCtrl>();
        case 2: return Make<CompleteEffectSliderCtrl>();
        default: return Make<ParticalWaterSliderCtrl>();
        }
    }
    // Returns a pointer to member, so one test body can read and write whichever setting belongs
    // to the kind.
    static bool SettingsData::*Field(int kind) {
        switch (kind) {
        case 0: return &SettingsData::Sound;
        case 1: return &SettingsData::Vibration;
        case 2: return &SettingsData::pipeCompleteEffect;
        default: return &SettingsData::ParticalWater;
        }
    }
};

TEST_P(SwitchKinds, ShowsItsSettingWhenMadeAndAClickWritesTheOpposite) {
    bool SettingsData::*field = Field(GetParam());
    // Both starting values are tried, so each kind is switched from off to on and from on to off.
    for (bool setting : {false, true}) {
        Data().SettingsData().*field = setting;
        SliderCtrl* s = MakeKind(GetParam());
        // Read before a frame has run: the logical state is right as soon as the switch wakes,
        // while its look is checked only after 0.12 s, just past the 0.1 s move.
        EXPECT_EQ(s->IsOn(), setting);
        Seconds(0.12f);
        EXPECT_FLOAT_EQ(KnobX(s), setting ? 25.0f : -25.0f);
        EXPECT_FLOAT_EQ(Fill(s), setting ? 1.0f : 0.0f);

        Click(s);
        EXPECT_EQ(Data().SettingsData().*field, !setting) << "written at the click";
        EXPECT_EQ(s->IsOn(), !setting);
        // Half way through the move the knob must be away from both ends. The ends are at -25 and
        // 25, so a distance from 0 below 24 rules out a knob that has not left as well as one that
        // jumped.
        Seconds(0.05f);
        EXPECT_LT(std::abs(KnobX(s)), 24.0f) << "on its way during its 0.1 s";
        Seconds(0.07f);
        EXPECT_FLOAT_EQ(KnobX(s), setting ? -25.0f : 25.0f);
        EXPECT_FLOAT_EQ(Fill(s), setting ? 0.0f : 1.0f);
    }
}

// The result becomes part of the test's name, so it must be unique and made of letters and digits.
// The parameter indexes the table directly and has to stay within 0 to 3.
std::string KindName(const ::testing::TestParamInfo<int>& info) {
    static const char* const names[] = {"Sound", "Vibration", "CompleteEffect", "ParticalWater"};
    return names[info.param];
}

INSTANTIATE_TEST_SUITE_P(EachSettingsSwitch, SwitchKinds, ::testing::Values(0, 1, 2, 3), KindName);

TEST_F(Switches, TheSoundSwitchClicksAfterWritingSoOnlyTurningItOnIsHeard) {
    Data().SettingsData().Sound = true;
    auto* s = Make<SoundSliderCtrl>();
    Click(s);
    ASSERT_EQ(audio->Played.size(), 1u);
    EXPECT_EQ(audio->Played[0].Clip, AudioClipEnum::sfx_button_click_4);
    EXPECT_FALSE(Data().SettingsData().Sound) << "the audio service finds the sound off: silent";
    Click(s);
    EXPECT_EQ(audio->Played.size(), 2u);
    EXPECT_TRUE(Data().SettingsData().Sound);
    EXPECT_TRUE(s->IsOn());
}

TEST_F(Switches, TwoQuickClicksReturnSwitchAndSettingWhereTheyWere) {
    Data().SettingsData().Vibration = true;
    auto* s = Make<VibrationSliderCtrl>();
    // Lets the opening move finish, so the sequence taken below belongs to the first click.
    Seconds(0.12f);
    Click(s);
    Seconds(0.04f);
    // Taken before the second click, because that click starts a move of its own and this one
    // could no longer be asked for.
    eng::Sequence first = s->RunningSequence();
    Click(s);
    EXPECT_FALSE(first.IsAlive()) << "the second click stops the first move";
    EXPECT_TRUE(Data().SettingsData().Vibration);
    EXPECT_TRUE(s->IsOn());
    // Counted from the second click. The knob must end at 25 again, with nothing of the stopped
    // move pulling it to -25.
    Seconds(0.12f);
    EXPECT_FLOAT_EQ(KnobX(s), 25.0f);
    EXPECT_FLOAT_EQ(Fill(s), 1.0f);
}

TEST_F(Switches, TheTubeCapSwitchReadsItsSettingWhenItStartsAndTellsAfterEveryChange) {
    Data().SettingsData().cork = false;
    auto* s = Make<PipeCorkSliderCtrl>();
    // Unlike the other switches, this one reads its setting on its first frame and not when it
    // wakes, so it reports on here although the setting is false.
    EXPECT_TRUE(s->IsOn()) << "on until it starts";
    std::vector<bool> told;
    // The listener stores IsOn at the moment of firing, which tells the order: had the event come
    // before the state changed, the click would have recorded false a second time.
    s->onSliderSwitch.AddListener([&] { told.push_back(s->IsOn()); });
    Data().SettingsData().cork = false;
    // One frame is enough for the start, which fires the event once without a click.
    Seconds(0.02f);
    ASSERT_EQ(told, std::vector<bool>{false}) << "fired once the setting is shown";

    Click(s);
    EXPECT_TRUE(Data().SettingsData().cork);
    ASSERT_EQ(told, (std::vector<bool>{false, true})) << "fired after the switch took the new state";
    ASSERT_EQ(audio->Played.size(), 1u);
    EXPECT_EQ(audio->Played[0].Clip, AudioClipEnum::sfx_button_click_4);
    Seconds(0.12f);
    EXPECT_FLOAT_EQ(KnobX(s), 25.0f);
}

} // namespace
