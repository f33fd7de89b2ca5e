#pragma once
// A keyframed curve: keys with a value and in/out tangents, joined by cubic Hermite segments
// and held flat before the first and after the last key.
// A plain value: screens and components keep one per curve field; a tween eased by it keeps a copy.
#include <vector>

namespace eng {

struct Keyframe {
    float Time = 0.0f;
    float Value = 0.0f;
    // Slopes (value per second) arriving at and leaving the key. An infinite tangent holds the
    // segment at the earlier key's value (a stepped key).
    float InTangent = 0.0f;
    float OutTangent = 0.0f;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // From (t0, v0) to (t1, v1) with flat tangents: slow out, slow in.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

    // Keeps the keys ordered by time; a key at an existing time replaces that key.
    void AddKey(Keyframe key);
    const std::vector<Keyframe>& Keys() const { return m_Keys; }
    bool Empty() const { return m_Keys.empty(); }

    // The value at `time`; 0 for a curve without keys.
    float Evaluate(float time) const;
    // The curve read as an ease: progress 0..1 spread over the span of its keys.
    float EvaluateNormalized(float t) const;

private:
    std::vector<Keyframe> m_Keys;
};

} // namespace eng
