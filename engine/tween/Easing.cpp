/*
 * Evaluate settles the ends of the range, then picks one formula by ease; nothing is stored
 * between calls. The power, elastic and bounce families share the helpers above it, which are
 * written for progress between 0 and 1. InOut forms squeeze an In shape into the first half and an
 * Out shape into the second, meeting at 0.5.
 */
#include "engine/tween/Easing.h"

#include <cmath>

#include "engine/core/Mathf.h"

namespace eng {

namespace {

constexpr float kHalfPi = Mathf::PI * 0.5f;
constexpr float kTwoPi = Mathf::PI * 2.0f;

// Four pieces of one parabola, each shifted to its own lowest point, with the added constant as
// the height there. Neighbouring pieces meet at 1: at t = 1/2.75 the first gives 7.5625 / 7.5625 =
// 1. The second bottoms out at 0.75.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d)
        return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// The phase shift that makes an elastic swing of amplitude a pass through 0 at its start.
float ElasticShift(float& amplitude, float period) {
    // The amplitude is raised through the reference, so callers must call this before they use it.
    // Below 1 the arcsine would have no real result; at 1 both paths give a quarter period.
    if (amplitude < 1.0f) {
        amplitude = 1.0f;
        return period / 4.0f;
    }
    return period / kTwoPi * std::asin(1.0f / amplitude);
}

float InElastic(float t, float a, float p) {
    // A zero period has to be replaced before ElasticShift and the division below use it.
    if (p == 0.0f)
        p = 0.3f;
    float s = ElasticShift(a, p);
    // Progress now runs from -1 to 0, so the swing's size grows from a/1024 to a.
    t -= 1.0f;
    return -(a * std::pow(2.0f, 10.0f * t) * std::sin((t - s) * kTwoPi / p));
}

float OutElastic(float t, float a, float p) {
    if (p == 0.0f)
        p = 0.3f;
    float s = ElasticShift(a, p);
    return a * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * kTwoPi / p) + 1.0f;
}

float InOutElastic(float t, float a, float p) {
    if (p == 0.0f)
        p = 0.45f;
    float s = ElasticShift(a, p);
    // Progress now runs from -1 to 1. The negative half swings around 0, the other around 1, and
    // both give 0.5 at the midpoint.
    t = t * 2.0f - 1.0f;
    if (t < 0.0f)
        return -0.5f * (a * std::pow(2.0f, 10.0f * t) * std::sin((t - s) * kTwoPi / p));
    return a * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * kTwoPi / p) * 0.5f + 1.0f;
}

float Pow(float v, int n) {
    float r = 1.0f;
    for (int i = 0; i < n; ++i)
        r *= v;
    return r;
}

float InPow(float t, int n) { return Pow(t, n); }
float OutPow(float t, int n) { return 1.0f - Pow(1.0f - t, n); }
float InOutPow(float t, int n) {
    // The factor 2^(n-1) makes the halves meet: for n = 3, t = 0.5 gives 4 * 0.125 = 0.5. Likewise
    // t = 0.25 gives 0.0625 and t = 0.75 gives 0.9375.
    return t < 0.5f ? Pow(2.0f, n - 1) * Pow(t, n) : 1.0f - Pow(-2.0f * t + 2.0f, n) * 0.5f;
}

} // namespace

float Easing::Evaluate(Ease ease, float t, float o, float period) {
    // The ends are exact for every ease, so a finished tween lands on its end value.
    if (t <= 0.0f)
        return 0.0f;
    if (t >= 1.0f)
        return 1.0f;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1.0f - std::cos(t * kHalfPi);
    case Ease::OutSine: return std::sin(t * kHalfPi);
    case Ease::InOutSine: return -(std::cos(Mathf::PI * t) - 1.0f) * 0.5f;
    case Ease::InQuad: return InPow(t, 2);
    case Ease::OutQuad: return OutPow(t, 2);
    case Ease::InOutQuad: return InOutPow(t, 2);
    case Ease::InCubic: return InPow(t, 3);
    case Ease::OutCubic: return OutPow(t, 3);
    case Ease::InOutCubic: return InOutPow(t, 3);
    case Ease::InQuart: return InPow(t, 4);
    case Ease::OutQuart: return OutPow(t, 4);
    case Ease::InOutQuart: return InOutPow(t, 4);
    case Ease::InQuint: return InPow(t, 5);
    case Ease::OutQuint: return OutPow(t, 5);
    case Ease::InOutQuint: return InOutPow(t, 5);
    // Comes out near 0.001, not 0, as t nears 0; the early return above supplies the exact start.
    case Ease::InExpo: return std::pow(2.0f, 10.0f * t - 10.0f);
    case Ease::OutExpo: return 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
        return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) * 0.5f
                        : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) * 0.5f;
    case Ease::InCirc: return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc: return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case Ease::InOutCirc:
        return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) * 0.5f
                        : (std::sqrt(1.0f - (-2.0f * t + 2.0f) * (-2.0f * t + 2.0f)) + 1.0f) * 0.5f;
    // Dips below 0 first: with o = 1.70158, t = 0.5 gives about -0.088.
    case Ease::InBack: return (o + 1.0f) * t * t * t - o * t * t;
    case Ease::OutBack: {
        float u = t - 1.0f;
        return 1.0f + (o + 1.0f) * u * u * u + o * u * u;
    }
    case Ease::InOutBack: {
        float s = o * 1.525f;
        float u = 2.0f * t;
        if (u < 1.0f)
            return u * u * ((s + 1.0f) * u - s) * 0.5f;
        // Moves the second half to -1..0; at u = 1 both branches give 0.5, whatever s is.
        u -= 2.0f;
        return (u * u * ((s + 1.0f) * u + s) + 2.0f) * 0.5f;
    }
    case Ease::InElastic: return InElastic(t, o, period);
    case Ease::OutElastic: return OutElastic(t, o, period);
    case Ease::InOutElastic: return InOutElastic(t, o, period);
    // The bounce played backwards and upside down, so the small hops come first.
    case Ease::InBounce: return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce:
        return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) * 0.5f
                        : (1.0f + OutBounce(2.0f * t - 1.0f)) * 0.5f;
    }
    // Reached only by a value outside the enum, which then behaves as Linear.
    return t;
}

} // namespace eng
