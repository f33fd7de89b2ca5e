// The eases of the screen bases sampled against their formulas, and the fade and pop animations
// frame by frame: the first step in the starting frame, the last snapping to the target.
#include "tests/packages/ui/UIWorld.h"

#include <cmath>

#include "engine/core/Time.h"
#include "packages/com.vortan.ui/Runtime/Ease/EaseHelper.h"
#include "packages/com.vortan.ui/Runtime/Extensions/TaskAnimationExtension.h"

namespace uitest {
namespace {

using Vortan::UI::Ease::AnimEase;
using Vortan::UI::Ease::ArgumentOutOfRangeError;
using Vortan::UI::Ease::EaseHelper;
using Vortan::UI::Extensions::TaskExtension::TaskAnimationExtension;

// The definitions written out once more, in single precision.
float Reference(AnimEase ease, float t) {
    // In the back eases the cubic coefficient is the other one plus 1, which pins the ends. InBack
    // at 1 gives 2.70158 - 1.70158 = 1; OutBack at 0 has u = -1 and gives -2.70158 + 1.70158 + 1 =
    // 0.
    switch (ease) {
    case AnimEase::Linear: return t;
    case AnimEase::QuadIn: return t * t;
    case AnimEase::QuadOut: return (2.0f - t) * t;
    case AnimEase::QuadInOut: return t < 0.5f ? 2.0f * t * t : (4.0f - 2.0f * t) * t - 1.0f;
    case AnimEase::InBack: return t * t * (2.70158f * t - 1.70158f);
    case AnimEase::OutBack: {
        float u = t - 1.0f;
        return u * u * (2.70158f * u + 1.70158f) + 1.0f;
    }
    case AnimEase::InOutBack: {
        float a = 2.0f * t;
        // Strictly below, so 0.5 itself falls to the second branch. There b = -1, and 0.5 *
        // (-3.5949094 + 2.5949094 + 2) = 0.5.
        if (t < 0.5f)
            return 0.5f * a * a * (3.5949094f * a - 2.5949094f);
        float b = 2.0f * t - 2.0f;
        return 0.5f * (b * b * (3.5949094f * b + 2.5949094f) + 2.0f);
    }
    }
    // A comparison with NAN fails at whatever tolerance, so an ease without a case above can't
    // pass unnoticed.
    return NAN;
}

TEST(AnimEase, EveryFormulaMatchesItsDefinitionAndEndsAtZeroAndOne) {
    // The underlying values 0 to 6 are the seven eases of Reference. An ease added to the
    // enumeration needs a case there and a higher bound here.
    for (int e = 0; e <= 6; ++e) {
        auto ease = static_cast<AnimEase>(e);
        SCOPED_TRACE(e);
        auto f = EaseHelper::GetEasingFunction(ease);
        for (int i = 0; i <= 100; ++i) {
            // Divided afresh from the integer rather than summed up, so no rounding error builds
            // up and 0.5 and 1 are hit exactly.
            float t = static_cast<float>(i) / 100.0f;
            EXPECT_NEAR(f(t), Reference(ease, t), 1e-6f) << "t = " << t;
        }
        EXPECT_NEAR(f(0), 0.0f, 1e-6f);
        EXPECT_NEAR(f(1), 1.0f, 1e-6f);
    }
}

TEST(AnimEase, PinnedValuesWhereTheShapeMatters) {
    struct Case {
        AnimEase ease;
        float t;
        float value;
        float tolerance;
    };
    // A tolerance of 0 stands where the result is an exact binary fraction, as 0.25 * 0.25 =
    // 0.0625 or (2 - 0.25) * 0.25 = 0.4375. The dip and the overshoot are rounded values and get a
    // wider one.
    const Case cases[] = {
        {AnimEase::QuadInOut, 0.5f, 0.5f, 0},      // the two halves meet
        {AnimEase::InOutBack, 0.5f, 0.5f, 1e-6f},  // the second branch at 0.5
        {AnimEase::InBack, 0.42f, -0.0997f, 5e-4f}, // the dip before the start
        {AnimEase::OutBack, 0.58f, 1.0997f, 5e-4f}, // the overshoot past the end
        {AnimEase::QuadIn, 0.25f, 0.0625f, 0},
        {AnimEase::QuadOut, 0.25f, 0.4375f, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(EaseHelper::GetEasingFunction(c.ease)(c.t), c.value, c.tolerance) << static_cast<int>(c.ease);
}

TEST(AnimEase, ApplyGuardsItsRange) {
    struct Case {
        float time, duration, value;
    };
    // A duration of zero or less counts as finished and gives 1, whatever the time. This is
    // decided ahead of the ratio: 0.1 / -1 would be negative and, once clamped, give 0. Otherwise
    // the ratio is held to 0 to 1 before the ease is applied, so 1.5 / 1 gives 1 and 0.5 / 2 =
    // 0.25 gives 0.0625.
    const Case cases[] = {
        {0.1f, 0.0f, 1.0f}, {0.1f, -1.0f, 1.0f}, {-0.1f, 1.0f, 0.0f}, {1.5f, 1.0f, 1.0f}, {0.5f, 2.0f, 0.0625f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(EaseHelper::Apply(c.time, c.duration, AnimEase::QuadIn), c.value) << c.time << " / " << c.duration;
}

TEST(AnimEase, AValueOutsideTheEnumerationIsAnErrorNamingEase) {
    try {
        EaseHelper::GetEasingFunction(static_cast<AnimEase>(7));
        FAIL() << "no error";
    } catch (const ArgumentOutOfRangeError& e) {
        EXPECT_EQ(e.ParamName(), "ease");
        EXPECT_EQ(e.ActualValue(), 7);
        EXPECT_NE(std::string(e.what()).find("ease"), std::string::npos);
    }
    // In an animation the error comes at its first step.
    UIWorld w;
    eng::SceneObject* o = w.Engine.GetScene().CreateObject<eng::RectTransform>("G");
    auto* g = o->AddComponent<eng::CanvasGroup>();
    // Await hands back the error's text, so the message can be searched. The group keeps its alpha
    // of 1 because the ease is looked up before a first value is written.
    EXPECT_NE(w.Await(TaskAnimationExtension::Fade(g, 0, 1, static_cast<AnimEase>(-1))).find("ease"), std::string::npos);
    EXPECT_FLOAT_EQ(g->Alpha, 1.0f) << "nothing was written";
}

// ---- The frame-driven animations --------------------------------------------------------------

TEST(ScreenAnimation, AFadeStepsOncePerFrameFromItsStartingFrameAndSnapsToItsEnd) {
    UIWorld w;
    eng::SceneObject* o = w.Engine.GetScene().CreateObject<eng::RectTransform>("G");
    auto* g = o->AddComponent<eng::CanvasGroup>();
    g->Alpha = 0;
    bool done = false;
    // The first step is taken inside Start and uses the time of the frame before. Without this
    // frame there would be no 1/16 s for it to use.
    w.Engine.RunFrames(1, kDt); // Time::DeltaTime() is now 1/16
    // The lambda captures nothing and takes what it needs as parameters. Parameters are copied
    // into the coroutine's frame, while captures would stay in the lambda object, which is gone at
    // the end of this statement although the coroutine still runs.
    eng::Scheduler::Current().Start([](eng::Handle<eng::CanvasGroup> g, bool* d) -> eng::Task<void> {
        co_await TaskAnimationExtension::Fade(g, 1, 0.2f);
        *d = true;
    }(g, &done));
    // 1/16 s frames over 0.2 s: 0.3125, 0.625, 0.9375, then past the end.
    EXPECT_FLOAT_EQ(g->Alpha, 0.3125f) << "the first step runs in the starting frame";
    const float expected[] = {0.625f, 0.9375f, 1.0f};
    // The flag is checked ahead of each frame, so it must still be false after 0.9375 has been
    // written. The third frame writes the end value, and completion takes one more.
    for (float e : expected) {
        EXPECT_FALSE(done);
        w.Engine.RunFrames(1, kDt);
        EXPECT_FLOAT_EQ(g->Alpha, e);
    }
    w.Engine.RunFrames(1, kDt);
    EXPECT_TRUE(done) << "a frame's wait after the step that reached the end";
    EXPECT_EQ(g->Alpha, 1.0f);

    // Duration 0: the end value at once, no frame.
    done = false;
    eng::Scheduler::Current().Start([](eng::Handle<eng::CanvasGroup> g, bool* d) -> eng::Task<void> {
        co_await TaskAnimationExtension::Fade(g, 0.25f, 0);
        *d = true;
    }(g, &done));
    EXPECT_TRUE(done);
    EXPECT_EQ(g->Alpha, 0.25f);
}

TEST(ScreenAnimation, AFiredTokenEndsTheAnimationAtItsTarget) {
    UIWorld w;
    eng::SceneObject* o = w.Engine.GetScene().CreateObject<eng::RectTransform>("G");
    eng::CancellationTokenSource source;
    bool done = false;
    // Ten seconds is far longer than the three frames run here, so only the token can bring the
    // animation to its end. The target differs on each axis to show that the whole vector is
    // written.
    eng::Scheduler::Current().Start([](eng::Handle<eng::Transform> t, eng::CancellationToken token, bool* d) -> eng::Task<void> {
        co_await TaskAnimationExtension::Scale(t, {2, 3, 4}, 10, AnimEase::OutBack, token);
        *d = true;
    }(o->GetTransform(), source.Token(), &done));
    w.Engine.RunFrames(2, kDt);
    EXPECT_LT(o->GetTransform()->LocalScale().x, 2.0f);
    source.Cancel();
    // The cancelled animation gets one frame to react. The exact comparisons below hold because
    // the target itself is written, not a value computed through the ease.
    w.Engine.RunFrames(1, kDt);
    EXPECT_TRUE(done);
    EXPECT_EQ(o->GetTransform()->LocalScale().x, 2.0f);
    EXPECT_EQ(o->GetTransform()->LocalScale().z, 4.0f);
}

TEST(ScreenAnimation, AFadeScreenShowsAndHidesOverItsFadeTime) {
    UIWorld w;
    UIManager& ui = w.UI();
    ui.ShowUI<FadeA>();
    FadeA* a = ui.GetUI<FadeA>();
    eng::CanvasGroup* g = a->CanvasGroup.Get();
    // The show step of the starting frame uses the last frame's time, 1/16 s.
    std::vector<float> alphas{g->Alpha};
    EXPECT_TRUE(a->IsShow());
    EXPECT_FALSE(a->CanInteract()) << "no control reacts during the entry";
    EXPECT_TRUE(g->BlocksRaycasts);
    EXPECT_TRUE(ui.IsLockInput());
    // One sample is taken per frame until the lock is given back. The bound of 20 turns a lock
    // that is never released into a failed comparison instead of an endless loop.
    while (ui.IsLockInput() && alphas.size() < 20) {
        w.Engine.RunFrames(1, kDt);
        alphas.push_back(g->Alpha);
    }
    // Each frame adds 0.0625 / 0.2 = 0.3125. The fourth step would reach 1.25 and is cut to 1. The
    // second 1 belongs to the frame of waiting after which the lock is released.
    EXPECT_EQ(alphas, (std::vector<float>{0.3125f, 0.625f, 0.9375f, 1.0f, 1.0f}));
    EXPECT_TRUE(a->CanInteract());

    ui.Back();
    alphas = {g->Alpha};
    EXPECT_FALSE(a->CanInteract());
    while (ui.IsLockInput() && alphas.size() < 20) {
        w.Engine.RunFrames(1, kDt);
        alphas.push_back(g->Alpha);
    }
    // The entry's steps taken from 1: 1 - 0.3125 = 0.6875, and so on down to 0, again with one
    // closing frame.
    EXPECT_EQ(alphas, (std::vector<float>{0.6875f, 0.375f, 0.0625f, 0.0f, 0.0f}));
    EXPECT_FALSE(a->IsShow());
}

TEST(ScreenAnimation, APopScalesItsBodyOverTheBackdrop) {
    UIWorld w;
    UIManager& ui = w.UI();
    ui.ShowUI<TestPop>();
    auto* pop = ui.GetUI<TestPop>();
    eng::CanvasGroup* own = pop->CanvasGroup.Get();
    eng::CanvasGroup* backdrop = pop->cgBlocker.Get();
    eng::Transform* body = pop->panel.Get();
    // 1/16 s frames over 0.3 s.
    for (int frame = 1; frame <= 6; ++frame) {
        // The checks come before the frame is run, because ShowUI has already taken the first
        // step. The progress is 0.0625 / 0.3 = 0.2083 in round one, 0.8333 in round four and
        // capped at 1 from round five.
        float k = std::min(1.0f, frame * kDt / 0.3f);
        SCOPED_TRACE(frame);
        EXPECT_NEAR(own->Alpha, k, 1e-6f);
        EXPECT_NEAR(backdrop->Alpha, k, 1e-6f);
        EXPECT_NEAR(body->LocalScale().x, 0.1f + 0.9f * EaseHelper::OutBack(k), 1e-6f);
        w.Engine.RunFrames(1, kDt);
    }
    EXPECT_EQ(body->LocalScale().x, 1.0f);
    EXPECT_FALSE(ui.IsLockInput());

    ui.Back();
    for (int frame = 1; frame <= 5; ++frame) {
        float k = std::min(1.0f, frame * kDt / 0.3f);
        SCOPED_TRACE(frame);
        // InBack is negative early on. At k = 0.2083 it is about -0.0494, so the pop's own alpha
        // is 1.0494 and the body's scale 1 + 0.9 * 0.0494 = 1.0445, while the backdrop fades
        // linearly and never exceeds 1.
        EXPECT_NEAR(own->Alpha, 1.0f - EaseHelper::InBack(k), 1e-6f) << "rises above 1 at first";
        EXPECT_NEAR(backdrop->Alpha, 1.0f - k, 1e-6f);
        EXPECT_NEAR(body->LocalScale().y, 1.0f - 0.9f * EaseHelper::InBack(k), 1e-6f);
        w.Engine.RunFrames(1, kDt);
    }
    // The target is reached in round five above; these frames leave room for the closing wait and
    // for the screen's deactivation.
    w.Engine.RunFrames(2, kDt);
    EXPECT_EQ(body->LocalScale().y, 0.1f);
    EXPECT_FALSE(pop->IsShow());
}

TEST(ScreenAnimation, APopsBackKeyPressesItsBackButtonOnlyWhileItShows) {
    for (bool hidden : {false, true}) {
        SCOPED_TRACE(hidden ? "button hidden" : "button shown");
        UIWorld w;
        UIManager& ui = w.UI();
        // An empty string from Await means the task ended without an error. FadeA lies below, so a
        // closed pop leaves one stack entry and an ignored key leaves two.
        EXPECT_EQ(w.Await(ui.ShowUIAsync<FadeA>()), "");
        EXPECT_EQ(w.Await(ui.ShowUIAsync<TestPop>()), "");
        auto* pop = ui.GetUI<TestPop>();
        pop->btnBack->GetSceneObject()->SetActive(!hidden);
        w.PressEscape();
        w.Settle();
        EXPECT_EQ(pop->IsShow(), hidden);
        EXPECT_EQ(ui.Stack().size(), hidden ? 2u : 1u);
        EXPECT_EQ(ui.GetUI<TestPop>(), pop) << "closed, still loaded";
    }
}

} // namespace
} // namespace uitest
