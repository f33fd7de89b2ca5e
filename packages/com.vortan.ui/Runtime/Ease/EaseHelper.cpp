/*
 * Turns elapsed time into eased progress: Apply limits time to the duration, divides, and calls
 * the curve that GetEasingFunction chose. The curves are pure functions running from 0 to 1, but
 * the back forms leave that range on the way, so callers must accept such values.
 */
#include "packages/com.vortan.ui/Runtime/Ease/EaseHelper.h"

namespace Vortan::UI::Ease {

namespace {
// The back overshoot s, s + 1, and s * 1.525 for the in-out form, written out as the formulas use them.
constexpr float kBack = 1.70158f;
constexpr float kBack1 = 2.70158f;
constexpr float kBackInOut = 2.5949094f;
constexpr float kBackInOut1 = 3.5949094f;
} // namespace

// The base class is built first, so the message reads paramName before it is moved into the
// member.
ArgumentOutOfRangeError::ArgumentOutOfRangeError(std::string paramName, int actualValue)
    : std::out_of_range("Argument out of range (parameter '" + paramName + "'), actual value " +
                        std::to_string(actualValue)),
      m_ParamName(std::move(paramName)),
      m_ActualValue(actualValue) {}

float EaseHelper::Linear(float t) { return t; }
float EaseHelper::QuadIn(float t) { return t * t; }
float EaseHelper::QuadOut(float t) { return (2.0f - t) * t; }

// Both halves give 0.5 at t = 0.5, so the curve has no jump.
float EaseHelper::QuadInOut(float t) {
    if (t < 0.5f)
        return 2.0f * t * t;
    return (4.0f - 2.0f * t) * t - 1.0f;
}

// Dips below zero first: t = 0.5 gives about -0.088.
float EaseHelper::InBack(float t) { return t * t * (kBack1 * t - kBack); }

// InBack mirrored, so it overshoots: t = 0.5 gives about 1.088.
float EaseHelper::OutBack(float t) {
    float u = t - 1.0f;
    return u * u * (kBack1 * u + kBack) + 1.0f;
}

float EaseHelper::InOutBack(float t) {
    float a = 2.0f * t;
    if (t < 0.5f)
        return 0.5f * (a * a * (kBackInOut1 * a - kBackInOut));
    float b = 2.0f * t - 2.0f;
    return 0.5f * (b * b * (kBackInOut1 * b + kBackInOut) + 2.0f);
}

EasingFunction EaseHelper::GetEasingFunction(AnimEase ease) {
    switch (ease) {
    case AnimEase::Linear: return &Linear;
    case AnimEase::QuadIn: return &QuadIn;
    case AnimEase::QuadOut: return &QuadOut;
    case AnimEase::QuadInOut: return &QuadInOut;
    case AnimEase::InBack: return &InBack;
    case AnimEase::OutBack: return &OutBack;
    case AnimEase::InOutBack: return &InOutBack;
    }
    // Reached when a stored int cast to AnimEase matches no listed value.
    throw ArgumentOutOfRangeError("ease", static_cast<int>(ease));
}

float EaseHelper::Apply(float time, float duration, EasingFunction easing) {
    // Tested first: a zero duration counts as finished whatever the time, and the division below
    // is never by zero.
    if (duration <= 0.0f)
        return 1.0f;
    if (time < 0.0f)
        return 0.0f;
    if (time > duration)
        return 1.0f;
    return easing(time / duration);
}

float EaseHelper::Apply(float time, float duration, AnimEase ease) {
    // The curve is looked up before any time check, so an unknown ease throws even when the
    // duration is zero.
    return Apply(time, duration, GetEasingFunction(ease));
}

} // namespace Vortan::UI::Ease
