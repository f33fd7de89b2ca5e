// The button behaviours: the click sound and tick, the squeeze and spring of a press (scales,
// elastic ease, tween id), and the pulse that restarts each time its button shows.
#include <gtest/gtest.h>

#include "engine/input/PointerEventData.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/UI/ButtonClickAnim.h"
#include "game/UI/ButtonPopAnim.h"
#include "game/UI/ButtonSound.h"
#include "game/UI/ButtonVibration.h"
#include "packages/com.vortan.ui/Runtime/UIManager.h"
#include "tests/game/widgets/WidgetFixture.h"

using namespace widgets;

namespace {

// Gives each test of the fixture one 200 x 100 button with a press animation, and steps time by
// fixed amounts to compare its scale with the expected tween. Down and Up call the pointer
// handlers directly with one shared event, so no pointer picking is involved; Press fires the
// click instead. Tests that need sound, vibration or a pulse add those components themselves.
class Buttons : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        go = Rect("Btn", {200, 100});
        button = go->AddComponent<eng::Button>();
        anim = go->AddComponent<ButtonClickAnim>();
    }
    float Scale() const { return go->GetTransform()->LocalScale().x; }
    void Down() { anim->OnPointerDown(event); }
    void Up() { anim->OnPointerUp(event); }
    // The scale an elastic-out tween from `from` to `to` shows a fraction t of the way through.
    static float Elastic(float from, float to, float t) {
        return from + (to - from) * eng::Easing::Evaluate(eng::Ease::OutElastic, t);
    }

    eng::SceneObject* go = nullptr;
    eng::Button* button = nullptr;
    ButtonClickAnim* anim = nullptr;
    eng::PointerEventData event;
};

TEST_F(Buttons, AClickSoundsAndTicksWhileTheSettingsAllowIt) {
    go->AddComponent<ButtonSound>();
    go->AddComponent<ButtonVibration>();
    button->Press();
    ASSERT_EQ(audio->Played.size(), 1u);
    EXPECT_EQ(audio->Played[0].Clip, AudioClipEnum::sfx_button_click_4);
    // Pins the number as well as the name, so inserting a clip earlier in the enum would fail
    // here.
    EXPECT_EQ(static_cast<int>(audio->Played[0].Clip), 31);
    EXPECT_EQ(audio->Played[0].Length, 0.0f);
    EXPECT_EQ(audio->Played[0].Pitch, 1.0f);
    ASSERT_EQ(eng::Haptics::Events().size(), 1u);
    EXPECT_EQ(eng::Haptics::Events()[0].Milliseconds, 10);

    // Switched off after the component was added, so the setting has to be read at each click.
    Data().SettingsData().Vibration = false;
    button->Press();
    EXPECT_EQ(eng::Haptics::Events().size(), 1u) << "no tick while vibration is off";
}

// Fault mended: the sound and the tick stayed on the button's click after their components were
// destroyed, and a later click ran them on freed memory.
TEST_F(Buttons, TheSoundAndTickLeaveTheClickWhenTheirComponentsGo) {
    // Counts are compared with this starting value, so listeners the button has for other reasons
    // do not matter.
    const size_t before = button->onClick.ListenerCount();
    auto* sound = go->AddComponent<ButtonSound>();
    auto* tick = go->AddComponent<ButtonVibration>();
    ASSERT_EQ(button->onClick.ListenerCount(), before + 2);
    go->GetScene().Destroy(sound);
    go->GetScene().Destroy(tick);
    // A frame is run so that the removal has taken place before the count is read.
    engine->RunFrames(1);
    EXPECT_EQ(button->onClick.ListenerCount(), before);
    button->Press();
    EXPECT_TRUE(audio->Played.empty());
    EXPECT_TRUE(eng::Haptics::Events().empty());
}

// A lock taken on a manager that is not the static one is given back to that manager.
TEST(InputLockScopes, GiveTheirCountBackToTheManagerTheyLocked) {
    Vortan::UI::UIManager other;
    {
        Vortan::UI::InputLockScope lock(&other);
        EXPECT_TRUE(other.IsLockInput());
    }
    EXPECT_FALSE(other.IsLockInput());
    // Held by a pointer so that it can be destroyed while the lock still exists. The lock's
    // destructor runs after the explicit Release, so a second release has to be harmless too.
    auto gone = std::make_unique<Vortan::UI::UIManager>();
    Vortan::UI::InputLockScope late(gone.get());
    gone.reset();
    late.Release(); // the manager has gone: nothing to give back, and nothing touched
}

// Squeeze and spring each last 0.6 s: 0.3 s is t = 0.5, 0.12 s is t = 0.2, and 0.12 + 0.5 = 0.62 s
// is past the end.
TEST_F(Buttons, APressSqueezesElasticallyAndTheReleaseSpringsBack) {
    Down();
    EXPECT_TRUE(eng::Tweens::IsTweening(ButtonClickAnim::TweenId));
    Seconds(0.3f);
    EXPECT_NEAR(Scale(), Elastic(1.0f, 0.95f, 0.5f), 1e-4f);
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(Scale(), 0.95f);
    Up();
    EXPECT_TRUE(eng::Tweens::IsTweening("buttonClickAnim"));
    Seconds(0.12f);
    EXPECT_NEAR(Scale(), Elastic(0.95f, 1.0f, 0.2f), 1e-4f);
    Seconds(0.5f);
    EXPECT_EQ(go->GetTransform()->LocalScale(), eng::Vector3(1, 1, 1)) << "settles exactly at MinScale";
    EXPECT_FALSE(eng::Tweens::IsTweening("buttonClickAnim"));
}

TEST_F(Buttons, AQuickReleaseSpringsFromWhereTheSqueezeStood) {
    Down();
    Seconds(0.1f);
    const float stood = Scale();
    ASSERT_LT(stood, 1.0f);
    Up();
    EXPECT_FLOAT_EQ(Scale(), stood) << "the squeeze is killed where it stands";
    Seconds(0.3f);
    EXPECT_NEAR(Scale(), Elastic(stood, 1.0f, 0.5f), 1e-4f);
}

TEST_F(Buttons, APressDuringTheSpringSnapsToRestFirst) {
    // Despite its name this is the scale at rest. The squeeze goes 0.05 below it, to 1.15; it is
    // not a factor, as 1.2 x 0.95 would be 1.14.
    anim->MinScale = 1.2f;
    Down();
    Seconds(0.6f);
    Up();
    Seconds(0.1f);
    ASSERT_NE(Scale(), 1.2f);
    Down();
    EXPECT_FLOAT_EQ(Scale(), 1.2f) << "the running spring completed first";
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(Scale(), 1.15f);
}

TEST_F(Buttons, ANonInteractableButtonStaysStillButAPressStopsTheSpring) {
    Down();
    Seconds(0.6f);
    Up();
    Seconds(0.1f);
    button->SetInteractable(false);
    // The press still completes the running spring, landing on 1, but starts no squeeze; the
    // release then starts no spring either.
    Down();
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_FALSE(eng::Tweens::IsTweening("buttonClickAnim"));
    Up();
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

TEST_F(Buttons, HidingStopsTheSqueezeWhereItStands) {
    Down();
    Seconds(0.1f);
    const float stood = Scale();
    // Hiding kills the tween and leaves the scale part way, unlike the pulsing button below, which
    // goes back to 1.
    go->SetActive(false);
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(Scale(), stood);
    EXPECT_FALSE(eng::Tweens::IsTweening("buttonClickAnim"));
}

TEST_F(Buttons, APulsingButtonShownAgainRestartsFromScaleOne) {
    eng::SceneObject* pulse = Rect("Continue", {200, 100});
    auto* pop = pulse->AddComponent<ButtonPopAnim>();
    // With a straight curve the scale can be worked out: it climbs from 1 to 1.1 in 1.5 s, so 0.75
    // s gives 1.05 and 0.3 s gives 1.02.
    pop->btnPopCurve = eng::AnimationCurve::Linear(0, 0, 1, 1);
    pop->StartPop();
    Seconds(0.75f);
    EXPECT_NEAR(pulse->GetTransform()->LocalScale().x, 1.05f, 1e-3f);
    // One whole repetition, so the pulse has to be at the same point again.
    Seconds(1.5f);
    EXPECT_NEAR(pulse->GetTransform()->LocalScale().x, 1.05f, 1e-3f) << "each repetition restarts";
    pulse->SetActive(false);
    EXPECT_EQ(pulse->GetTransform()->LocalScale(), eng::Vector3(1, 1, 1));
    EXPECT_FALSE(pop->PopTween().IsAlive());
    pulse->SetActive(true);
    EXPECT_TRUE(pop->PopTween().IsAlive()) << "playOnEnable";
    EXPECT_EQ(pulse->GetTransform()->LocalScale(), eng::Vector3(1, 1, 1));
    Seconds(0.3f);
    EXPECT_NEAR(pulse->GetTransform()->LocalScale().x, 1.02f, 1e-3f);
    pop->StopPop();
    EXPECT_EQ(pulse->GetTransform()->LocalScale(), eng::Vector3(1, 1, 1));
}

} // namespace
