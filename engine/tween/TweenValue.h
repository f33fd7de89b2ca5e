#pragma once
// The arithmetic a value tween needs per animated type: float, int, Vector2, Vector3, Color.
#include "engine/core/Color.h"
#include "engine/core/Mathf.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace eng {

template <class T>
struct TweenValue {
    static T Lerp(const T& start, const T& change, float e) { return start + change * e; }
    static T Times(const T& change, int n) { return change * static_cast<float>(n); }
};

template <>
struct TweenValue<int> {
    static int Lerp(int start, int change, float e) {
        return start + Mathf::RoundToInt(static_cast<float>(change) * e);
    }
    static int Times(int change, int n) { return change * n; }
};

} // namespace eng
