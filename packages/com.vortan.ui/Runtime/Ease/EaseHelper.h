#pragma once
// The easing formulas of the screen animations, in single precision, and the eased progress of a
// time within a duration. Static; no state.
#include <stdexcept>
#include <string>

#include "packages/com.vortan.ui/Runtime/Ease/AnimEase.h"

namespace Vortan::UI::Ease {

using EasingFunction = float (*)(float);

// A value outside the range an argument allows; names the argument and carries the value.
class ArgumentOutOfRangeError : public std::out_of_range {
public:
    ArgumentOutOfRangeError(std::string paramName, int actualValue);
    const std::string& ParamName() const { return m_ParamName; }
    int ActualValue() const { return m_ActualValue; }

private:
    std::string m_ParamName;
    int m_ActualValue;
};

class EaseHelper {
public:
    // t in 0..1.
    static float Linear(float t);
    static float QuadIn(float t);
    static float QuadOut(float t);
    static float QuadInOut(float t);
    static float InBack(float t);
    static float OutBack(float t);
    static float InOutBack(float t);

    // Throws ArgumentOutOfRangeError naming "ease" for a value outside the enumeration.
    static EasingFunction GetEasingFunction(AnimEase ease);
    // 1 for a duration of 0 or less, 0 before the start, 1 past the end, else easing(time / duration).
    static float Apply(float time, float duration, EasingFunction easing);
    static float Apply(float time, float duration, AnimEase ease);
};

} // namespace Vortan::UI::Ease
