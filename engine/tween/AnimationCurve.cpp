/*
 * Keys are kept ordered by time, which both the insertion and the lookup rely on for their binary
 * searches. Evaluate returns the end values outside the keys' span and blends the two surrounding
 * keys inside it; EvaluateNormalized only converts progress into a time first.
 */
#include "engine/tween/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace eng {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : m_Keys(std::move(keys)) {
    // Keys with equal times stay in the order given; unlike AddKey, this does not merge them.
    std::stable_sort(m_Keys.begin(), m_Keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.Time < b.Time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Using the line's own slope for the tangents makes the cubic straight; equal times get slope
    // 0 instead of a division by zero.
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0.0f, 0.0f}, {t1, v1, 0.0f, 0.0f}});
}

void AnimationCurve::AddKey(Keyframe key) {
    auto it = std::lower_bound(m_Keys.begin(), m_Keys.end(), key.Time,
                               [](const Keyframe& k, float t) { return k.Time < t; });
    if (it != m_Keys.end() && it->Time == key.Time)
        *it = key;
    else
        m_Keys.insert(it, key);
}

float AnimationCurve::Evaluate(float time) const {
    if (m_Keys.empty())
        return 0.0f;
    if (time <= m_Keys.front().Time)
        return m_Keys.front().Value;
    if (time >= m_Keys.back().Time)
        return m_Keys.back().Value;
    // Finds the first key strictly later than time: with keys at 0, 1 and 3, time 1 uses the
    // segment from 1 to 3.
    auto next = std::upper_bound(m_Keys.begin(), m_Keys.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.Time; });
    const Keyframe& k1 = *next;
    const Keyframe& k0 = *(next - 1);
    float dt = k1.Time - k0.Time;
    if (dt <= 0.0f)
        return k1.Value;
    if (std::isinf(k0.OutTangent) || std::isinf(k1.InTangent))
        return k0.Value;
    float s = (time - k0.Time) / dt;
    float s2 = s * s;
    float s3 = s2 * s;
    float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    float h10 = s3 - 2.0f * s2 + s;
    float h01 = -2.0f * s3 + 3.0f * s2;
    float h11 = s3 - s2;
    // Tangents are slopes per unit of time, so dt scales them to the segment. From 0 to 10 over 2
    // seconds with flat tangents, time 0.5 gives s = 0.25, h01 = 0.15625 and the value 1.5625.
    return h00 * k0.Value + h10 * dt * k0.OutTangent + h01 * k1.Value + h11 * dt * k1.InTangent;
}

float AnimationCurve::EvaluateNormalized(float t) const {
    if (m_Keys.empty())
        return 0.0f;
    float first = m_Keys.front().Time;
    float last = m_Keys.back().Time;
    return Evaluate(first + (last - first) * t);
}

} // namespace eng
