// Animators and by-name animations stepped by hand: events once per pass at any frame length,
// triggers, exits to next states, and the tracks' effect on the objects.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/fx/Animation.h"
#include "engine/fx/Animator.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"

using namespace eng;

namespace {

// Makes a clip without events or tracks. It is shared, so a test can still add to it through its
// own pointer after a state holds it.
std::shared_ptr<AnimationClip> Clip(std::string name, float length, bool loop) {
    auto clip = std::make_shared<AnimationClip>();
    clip->Name = std::move(name);
    clip->Length = length;
    clip->Loop = loop;
    return clip;
}

// Steps one animator by hand in a bare scene, with no engine. Events are both counted by name and
// strung together in order, so a test can check how often they fired or in what sequence.
class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        object = scene.CreateObject("Dog");
        animator = object->AddComponent<Animator>();
        animator->OnEvent = [this](const AnimationEvent& e) { fired[e.Name]++; order += e.Name + " "; };
    }
    void Run(float seconds, float dt) {
        // Rounds to the nearest count, as a quotient such as 0.9 / 0.1 may come out just under 9
        // in floats and lose a step if cut.
        int steps = static_cast<int>(std::lround(seconds / dt));
        for (int i = 0; i < steps; ++i) animator->Advance(dt);
    }

    Scene scene;
    SceneObject* object = nullptr;
    Animator* animator = nullptr;
    std::map<std::string, int> fired;
    std::string order;
};

} // namespace

TEST_F(AnimatorTest, EventsFireOncePerPassWhateverTheFrameLength) {
    auto loop = Clip("Idle", 1.0f, true);
    loop->AddEvent(0.0f, "start");
    loop->AddEvent(0.5f, "mid");
    loop->AddEvent(1.0f, "end");
    animator->States = {{"Idle", loop, 1.0f, ""}};
    // 2.95 s: passes begin at 0, 1 and 2; the middles at 0.5, 1.5, 2.5; the ends at 1 and 2.
    for (float dt : {0.1f, 1.0f / 60.0f, 0.59f, 2.95f}) {
        fired.clear();
        animator->Play("Idle");
        // The small addition guards against a quotient just under a whole number. 0.1 gives 29
        // steps and leaves 0.05 s for the shorter step below; 0.59 gives 5 steps and 2.95 a single
        // one that spans all three passes.
        int steps = static_cast<int>(std::floor(2.95f / dt + 1e-3f));
        float done = 0.0f;
        for (int i = 0; i < steps; ++i, done += dt) animator->Advance(dt);
        if (2.95f - done > 1e-4f) animator->Advance(2.95f - done);
        EXPECT_EQ(fired["start"], 3) << "dt " << dt;
        EXPECT_EQ(fired["mid"], 3) << "dt " << dt;
        // The third pass would end at 3.0 s, which is not reached, so there is one "end" fewer
        // than there are starts.
        EXPECT_EQ(fired["end"], 2) << "dt " << dt;
    }
}

TEST_F(AnimatorTest, ALongFrameRunsThroughAOneShotIntoItsNextState) {
    auto fadeIn = Clip("FadeIn", 1.0f, false);
    fadeIn->AddEvent(0.9f, "landed");
    auto idle = Clip("Default", 1.0f, true);
    idle->AddEvent(0.2f, "blink");
    animator->States = {{"FadeIn", fadeIn, 1.0f, "Default"}, {"Default", idle, 1.0f, ""}};
    // The state is found by its name behind the layer prefix.
    animator->Play("Base Layer.FadeIn");
    // The first 1.0 s finishes FadeIn and fires "landed" at 0.9. The remaining 0.5 s is not lost
    // but goes into Default, where it passes "blink" at 0.2 and leaves the state half way through.
    animator->Advance(1.5f);
    EXPECT_EQ(order, "landed blink ");
    EXPECT_TRUE(animator->IsInState("Default"));
    EXPECT_NEAR(animator->NormalizedTime(), 0.5f, 1e-5f);
}

TEST_F(AnimatorTest, TriggersMoveAlongTransitionsAndWaitUntilUsed) {
    animator->States = {{"Default", Clip("Default", 1.0f, true), 1.0f, ""},
                        {"Click", Clip("Click", 0.5f, false), 1.0f, "Default"},
                        {"FadeOut", Clip("FadeOut", 0.3f, false), 1.0f, ""}};
    // The fields are source, target, trigger, whether an exit time applies, and that time in
    // passes. With the flag false the 1.0 is not waited for: Click is entered 0.01 s after its
    // trigger is set.
    animator->Transitions = {{"Default", "Click", "Click", false, 1.0f}, {"", "FadeOut", "Hide", false, 1.0f}};
    animator->Advance(0.0f); // the first step enters the default state
    EXPECT_EQ(animator->CurrentStateName(), "Default");

    animator->SetTrigger("Click");
    animator->Advance(0.01f);
    EXPECT_EQ(animator->CurrentStateName(), "Click");
    // Taking the transition uses up the trigger; otherwise it would fire again on the return to
    // Default.
    EXPECT_FALSE(animator->HasTrigger("Click"));
    animator->Advance(0.6f);
    EXPECT_EQ(animator->CurrentStateName(), "Default"); // the one-shot exits to its next state

    animator->SetTrigger("Nothing");
    animator->Advance(0.1f);
    EXPECT_TRUE(animator->HasTrigger("Nothing")); // no transition uses it: it waits
    animator->SetTrigger("Hide"); // from any state
    animator->Advance(0.01f);
    EXPECT_EQ(animator->CurrentStateName(), "FadeOut");
    animator->Advance(1.0f);
    EXPECT_EQ(animator->CurrentStateName(), "FadeOut"); // no next state: it holds its end
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 1.0f);

    LogCapture log;
    // An unknown name is refused with a warning, and the current state stays.
    EXPECT_FALSE(animator->Play("WakeUp"));
    EXPECT_TRUE(log.Contains("WakeUp", LogLevel::Warning));
    EXPECT_EQ(animator->CurrentStateName(), "FadeOut");
    // Hidden and shown again, it starts over from its default state.
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(animator->CurrentStateName(), "Default");
}

TEST_F(AnimatorTest, ExitTimeTransitionLeavesALoopAfterItsPass) {
    animator->States = {{"Spin", Clip("Spin", 0.5f, true), 1.0f, ""}, {"Rest", Clip("Rest", 1.0f, true), 1.0f, ""}};
    animator->Transitions = {{"Spin", "Rest", "", true, 2.0f}}; // after two passes
    animator->Play("Spin");
    // 0.9 s is 1.8 passes of 0.5 s, short of the exit at 2. The next 0.2 s brings it to 2.2 passes
    // and over the exit.
    Run(0.9f, 0.1f);
    EXPECT_EQ(animator->CurrentStateName(), "Spin");
    Run(0.2f, 0.1f);
    EXPECT_EQ(animator->CurrentStateName(), "Rest");
}

TEST_F(AnimatorTest, TracksSetPropertiesOnTheObjectAndItsChildren) {
    SceneObject* halo = scene.CreateObject("Halo", object);
    auto* group = halo->AddComponent<CanvasGroup>();
    auto clip = Clip("Show", 1.0f, false);
    // Linear tracks blend between their keys, while a stepped one holds each value until the next
    // key, so Active jumps from 0 to 1 at 0.5 s. "Halo" names the child of the animated object.
    clip->Tracks = {AnimationTrack::Linear("", "LocalPosition.x", {{0.0f, 0.0f}, {1.0f, 10.0f}}),
                    AnimationTrack::Linear("", "LocalScale.y", {{0.0f, 1.0f}, {0.5f, 2.0f}, {1.0f, 1.0f}}),
                    AnimationTrack::Linear("Halo", "Alpha", {{0.0f, 0.0f}, {1.0f, 1.0f}}),
                    AnimationTrack::Stepped("Halo", "Active", {{0.0f, 0.0f}, {0.5f, 1.0f}})};
    float custom = -1.0f;
    // This track hands its value to a function instead of naming a property; the value runs from 5
    // to 6 over one second.
    AnimationTrack own{"", "", AnimationCurve::Linear(0.0f, 5.0f, 1.0f, 6.0f), [&](SceneObject&, float v) { custom = v; }};
    clip->Tracks.push_back(own);
    animator->States = {{"Show", clip, 1.0f, ""}};
    animator->Play("Show");
    // A quarter of the way, x is 10 * 0.25 = 2.5, the scale is half way to its middle key at 1.5,
    // and the function gets 5.25.
    animator->Advance(0.25f);
    EXPECT_NEAR(object->GetTransform()->LocalPosition().x, 2.5f, 1e-4f);
    EXPECT_NEAR(object->GetTransform()->LocalScale().y, 1.5f, 1e-4f);
    EXPECT_NEAR(group->Alpha, 0.25f, 1e-4f);
    EXPECT_FALSE(halo->ActiveSelf());
    EXPECT_NEAR(custom, 5.25f, 1e-4f);
    // At 0.75 s the scale is on its way back from 2 to 1, so it reads 1.5 again. The child was
    // switched off by its own track, so the track must still find it while inactive to switch it
    // on.
    animator->Advance(0.5f);
    EXPECT_NEAR(object->GetTransform()->LocalScale().y, 1.5f, 1e-4f);
    EXPECT_TRUE(halo->ActiveSelf());
    animator->Advance(5.0f);
    EXPECT_NEAR(object->GetTransform()->LocalPosition().x, 10.0f, 1e-4f); // held at the end
}

TEST_F(AnimatorTest, AnEventHandlerMayPlayAnotherState) {
    auto first = Clip("First", 1.0f, false);
    first->AddEvent(0.5f, "switch");
    first->AddEvent(0.8f, "never");
    auto second = Clip("Second", 1.0f, true);
    animator->States = {{"First", first, 1.0f, ""}, {"Second", second, 1.0f, ""}};
    // The handler changes state in the middle of an Advance(). The step of 1.0 s would also cover
    // "never" at 0.8, but the rest of First must be dropped once another state plays.
    animator->SetEventHandler("switch", [this] { animator->Play("Second"); });
    animator->Play("First");
    animator->Advance(1.0f);
    EXPECT_EQ(animator->CurrentStateName(), "Second");
    EXPECT_EQ(fired["never"], 0);
}

TEST(ClipAnimation, PlaysAndStopsClipsByName) {
    Scene scene;
    SceneObject* gift = scene.CreateObject("giftImage");
    auto* animation = gift->AddComponent<Animation>();
    auto shake = Clip("Shake", 0.4f, true);
    shake->Tracks = {AnimationTrack::Linear("", "LocalEulerAngles.z", {{0.0f, 0.0f}, {0.2f, 10.0f}, {0.4f, 0.0f}})};
    auto pop = Clip("Pop", 0.3f, false);
    // The event sits exactly on the clip's end, so the one-shot must fire it before it stops.
    pop->AddEvent(0.3f, "done");
    int done = 0;
    animation->OnEvent = [&](const AnimationEvent& e) { done += e.Name == "done"; };
    animation->AddClip(shake);
    animation->AddClip(pop);
    animation->PlayAutomatically = false;

    EXPECT_FALSE(animation->IsPlaying());
    EXPECT_TRUE(animation->Play("Shake"));
    // 1.1 s is two passes of 0.4 s and 0.3 s into the third, half way down from 10 to 0, which
    // gives 5 degrees.
    animation->Advance(1.1f);
    EXPECT_TRUE(animation->IsPlaying("Shake"));
    EXPECT_NEAR(gift->GetTransform()->LocalEulerAngles().z, 5.0f, 1e-3f);
    animation->Stop("Pop"); // not the one playing
    EXPECT_TRUE(animation->IsPlaying());
    animation->Stop("Shake");
    EXPECT_FALSE(animation->IsPlaying());

    EXPECT_TRUE(animation->Play("Pop"));
    animation->Advance(0.5f);
    EXPECT_FALSE(animation->IsPlaying("Pop"));
    EXPECT_EQ(done, 1);
    LogCapture log;
    EXPECT_FALSE(animation->Play("Missing"));
}

TEST(ClipAnimation, AnEventThatRestartsItsOwnClipDoesNotLoopForever) {
    Scene scene;
    SceneObject* object = scene.CreateObject("coin");
    auto* animation = object->AddComponent<Animation>();
    auto pop = Clip("Pop", 0.3f, false);
    pop->AddEvent(0.1f, "again");
    pop->AddEvent(0.2f, "late");
    animation->AddClip(pop);
    int again = 0, late = 0;
    animation->OnEvent = [&](const AnimationEvent& e) {
        // The count goes up only for "again". The first two calls restart the clip and cut the
        // pass off before "late" at 0.2; the third makes the count 3 and lets the clip play on, so
        // "late" fires once.
        if (e.Name == "again" && ++again < 3) animation->Play("Pop");
        if (e.Name == "late") ++late;
    };
    animation->Play("Pop");
    // Ten steps cover 2.5 s, far more than three passes of at most 0.3 s need, so the clip has
    // ended by the checks.
    for (int i = 0; i < 10; ++i) animation->Advance(0.25f);
    EXPECT_EQ(again, 3);
    EXPECT_EQ(late, 1);
    EXPECT_FALSE(animation->IsPlaying());
}
