/*
 * Checks easing formulas and keyframe curves as plain functions of time, with no tween running.
 * The easing tests hold a range of eases to their end points, compare chosen values in between and
 * sample whole curves for overshoot. The curve tests evaluate between, on and outside the keys,
 * and check the order in which keys are kept.
 */
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Easing.h"

using eng::AnimationCurve;
using eng::Ease;
using eng::Easing;

TEST(Easing, EveryEaseStartsAtZeroAndEndsAtOne) {
    // Walks the enum by number, so it relies on the values between these two being contiguous. An
    // ease placed outside the range would not be tested.
    for (int i = static_cast<int>(Ease::Linear); i <= static_cast<int>(Ease::InOutBounce); ++i) {
        Ease ease = static_cast<Ease>(i);
        EXPECT_EQ(Easing::Evaluate(ease, 0.0f), 0.0f) << "ease " << i;
        EXPECT_EQ(Easing::Evaluate(ease, 1.0f), 1.0f) << "ease " << i;
        // Just inside the ends the formulas themselves must agree with the pinned end points.
        EXPECT_NEAR(Easing::Evaluate(ease, 1e-6f), 0.0f, 0.01f) << "ease " << i;
        // The tolerance leaves room for steep ends: InCirc is 1 - sqrt(1 - t^2), which at this t
        // is still about 0.0014 short of 1.
        EXPECT_NEAR(Easing::Evaluate(ease, 1.0f - 1e-6f), 1.0f, 0.01f) << "ease " << i;
    }
}

TEST(Easing, MidValues) {
    // The expected values follow from the formulas: InOutCubic at 0.75 is 1 - 4 * 0.25^3 = 0.9375,
    // and InBounce at 0.5 is 1 - OutBounce(0.5) = 1 - 0.765625 = 0.234375.
    struct Case {
        Ease ease;
        float t;
        float expected;
    } cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.5f, 0.5f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::InOutCubic, 0.75f, 0.9375f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::InSine, 0.5f, 0.29289322f},
        {Ease::OutSine, 0.5f, 0.70710678f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InCirc, 0.5f, 0.13397460f},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::InOutBack, 0.5f, 0.5f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, 1e-5f) << "ease " << static_cast<int>(c.ease);
}

TEST(Easing, BackAndElasticOvershootByTheirParameter) {
    float peak = 0.0f;
    for (float t = 0.0f; t <= 1.0f; t += 0.01f)
        peak = std::max(peak, Easing::Evaluate(Ease::OutBack, t));
    // The default overshoot peaks at about 1.1, so this bound does not depend on a sample hitting
    // the exact top.
    EXPECT_GT(peak, 1.05f);
    // No overshoot: OutBack is then a plain cubic out.
    EXPECT_NEAR(Easing::Evaluate(Ease::OutBack, 0.5f, 0.0f), 0.875f, 1e-5f);

    float lowAmp = 0.0f, highAmp = 0.0f;
    for (float t = 0.0f; t <= 1.0f; t += 0.005f) {
        // Both calls share the last argument, so only the third one, 1 against 3, can make the
        // peaks differ.
        lowAmp = std::max(lowAmp, Easing::Evaluate(Ease::OutElastic, t, 1.0f, 0.3f));
        highAmp = std::max(highAmp, Easing::Evaluate(Ease::OutElastic, t, 3.0f, 0.3f));
    }
    EXPECT_GT(lowAmp, 1.0f);
    EXPECT_GT(highAmp, lowAmp);
}

TEST(Easing, DefaultEaseIsOutQuad) { EXPECT_EQ(eng::DefaultEase, Ease::OutQuad); }

TEST(AnimationCurve, HermiteSegmentsBetweenKeysAndHeldOutside) {
    AnimationCurve flat = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    // In numbers: 3 * 0.0625 - 2 * 0.015625 = 0.1875 - 0.03125 = 0.15625.
    EXPECT_FLOAT_EQ(flat.Evaluate(0.25f), 0.15625f); // 3s^2 - 2s^3 with flat tangents
    EXPECT_FLOAT_EQ(flat.Evaluate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(flat.Evaluate(-1.0f), 0.0f);
    EXPECT_FLOAT_EQ(flat.Evaluate(2.0f), 1.0f);

    // The arguments are start time, start value, end time and end value. The slope is (6 - 2) / 2
    // = 2, so time 0.5 gives 3, while normalized 0.5 means time 1 and gives 4.
    AnimationCurve line = AnimationCurve::Linear(0.0f, 2.0f, 2.0f, 6.0f);
    EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 3.0f);
    EXPECT_FLOAT_EQ(line.EvaluateNormalized(0.5f), 4.0f);

    // Tangents are per second: over a segment of 2 s the slope's weight doubles.
    AnimationCurve sloped({{0.0f, 0.0f, 0.0f, 1.0f}, {2.0f, 0.0f, 0.0f, 0.0f}});
    // h10(0.5) = 0.125, times dt 2 times slope 1.
    EXPECT_FLOAT_EQ(sloped.Evaluate(1.0f), 0.25f);

    // An infinite outgoing tangent turns the segment into a step: the first key's value holds
    // until the second key's time is reached.
    AnimationCurve stepped({{0.0f, 1.0f, 0.0f, INFINITY}, {1.0f, 5.0f, 0.0f, 0.0f}});
    EXPECT_FLOAT_EQ(stepped.Evaluate(0.9f), 1.0f);
    EXPECT_FLOAT_EQ(stepped.Evaluate(1.0f), 5.0f);

    // A curve without keys evaluates to 0.
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
}

TEST(AnimationCurve, AddKeyKeepsTimeOrderAndReplacesSameTime) {
    AnimationCurve curve;
    curve.AddKey({1.0f, 10.0f});
    curve.AddKey({0.0f, 0.0f});
    curve.AddKey({0.5f, 3.0f});
    // Has the same time as the key before it and takes its place, so four calls leave three keys.
    curve.AddKey({0.5f, 4.0f});
    ASSERT_EQ(curve.Keys().size(), 3u);
    EXPECT_FLOAT_EQ(curve.Keys()[0].Time, 0.0f);
    EXPECT_FLOAT_EQ(curve.Keys()[1].Value, 4.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 4.0f);
}
