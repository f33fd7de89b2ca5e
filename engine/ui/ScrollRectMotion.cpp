/*
 * Does the arithmetic of scrolling on plain rects and positions, without touching scene objects.
 * Rects are in the view's space with y pointing up, so the maximum y is the top edge.
 * CalculateOffset says how far content is out of bounds; DragPosition turns that into resistance,
 * and Step into a spring or a hard stop. Velocity is the one thing changed here: Step uses it up,
 * and TrackDragVelocity feeds it during a drag.
 */
#include "engine/ui/ScrollRectMotion.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
} // namespace

// Grows content smaller than the view to the view's size about its pivot. For a view of 400 and
// content of 100 with pivot y 1, the excess is 300 and the centre drops by 150, so the top edge
// stays where it was.
Rect ScrollRectMotion::AdjustBounds(const Rect& view, Rect content, Vector2 contentPivot) {
    Vector2 size = content.Size();
    Vector2 excess = view.Size() - size;
    Vector2 center = content.Center();
    if (excess.x > 0.0f) {
        center.x -= excess.x * (contentPivot.x - 0.5f);
        size.x = view.width;
    }
    if (excess.y > 0.0f) {
        center.y -= excess.y * (contentPivot.y - 0.5f);
        size.y = view.height;
    }
    return Rect(center - size * 0.5f, size);
}

// Returns the move that brings the content, shifted by delta, back to the view's edge, or zero
// when it is in bounds. With a view from 0 to 400 and content from -600 to 400, a delta of -50
// opens a gap at the top and gives +50. Differences up to 0.001 are ignored, so rounding does not
// start a correction.
Vector2 ScrollRectMotion::CalculateOffset(const Rect& view, const Rect& content, Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted)
        return offset;
    Vector2 min = content.Min() + delta;
    Vector2 max = content.Max() + delta;
    if (horizontal) {
        float minOffset = view.XMin() - min.x;
        float maxOffset = view.XMax() - max.x;
        // The left edge is tested first and wins when both are out.
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (vertical) {
        float minOffset = view.YMin() - min.y;
        float maxOffset = view.YMax() - max.y;
        // Vertical lists read from the top, so the top edge wins when both are out.
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

float ScrollRectMotion::RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f)
        return 0.0f;
    float sign = overStretching < 0.0f ? -1.0f : 1.0f;
    // Resistance grows with the pull, and the result approaches viewSize without reaching it. In a
    // view of 400, a pull of 100 past the end shows as about 48.
    return (1.0f - (1.0f / ((std::fabs(overStretching) * 0.55f / viewSize) + 1.0f))) * viewSize * sign;
}

Vector2 ScrollRectMotion::DragPosition(const Rect& view, const Rect& content, Vector2 current, Vector2 wanted) const {
    Vector2 position = current;
    if (horizontal)
        position.x = wanted.x;
    if (vertical)
        position.y = wanted.y;
    // The content rect was measured at the current position, so only the difference is passed.
    Vector2 offset = CalculateOffset(view, content, position - current);
    // First back to the edge, then, for elastic movement, out again by the damped distance.
    position += offset;
    if (movementType == MovementType::Elastic) {
        if (offset.x != 0.0f)
            position.x -= RubberDelta(offset.x, view.width);
        if (offset.y != 0.0f)
            position.y -= RubberDelta(offset.y, view.height);
    }
    return position;
}

float ScrollRectMotion::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                                   float deltaTime) {
    // Critically damped spring (the usual game-maths approximation of its exponential).
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // With smoothTime 0.1 and a step of 0.02, omega is 20, x is 0.4 and e about 0.67. From rest at
    // 100 towards 0, the output is about 93.8 and the velocity about -536.
    float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * e;
    float output = target + (change + temp) * e;
    // No overshoot past the target.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        // Output equals target here, so the velocity becomes zero.
        currentVelocity = deltaTime > 0.0f ? (output - target) / deltaTime : 0.0f;
    }
    return output;
}

Vector2 ScrollRectMotion::Step(const Rect& view, const Rect& content, Vector2 current, float deltaTime,
                               bool scrolling) {
    Vector2 offset = CalculateOffset(view, content, {});
    if (offset == Vector2{} && velocity == Vector2{})
        return current;
    if (deltaTime <= 0.0f)
        return current;
    Vector2 position = current;
    for (int axis = 0; axis < 2; ++axis) {
        float& v = At(velocity, axis);
        // Only elastic content out of bounds is sprung; otherwise the axis glides with inertia or
        // stops.
        if (movementType == MovementType::Elastic && At(offset, axis) != 0.0f) {
            float speed = v;
            // A frame with wheel input triples the smoothing time, so the spring pulls back more
            // gently.
            float smoothTime = elasticity * (scrolling ? 3.0f : 1.0f);
            At(position, axis) = SmoothDamp(At(current, axis), At(current, axis) + At(offset, axis), speed,
                                            smoothTime, deltaTime);
            if (std::fabs(speed) < 1.0f)
                speed = 0.0f;
            v = speed;
        } else if (inertia) {
            // Raising the rate to the elapsed time makes the decay independent of frame rate: at
            // 0.135, a velocity of 1000 is 135 after one second, however many steps that took.
            v *= std::pow(decelerationRate, deltaTime);
            if (std::fabs(v) < 1.0f)
                v = 0.0f;
            At(position, axis) += v * deltaTime;
        } else {
            v = 0.0f;
        }
    }
    if (movementType == MovementType::Clamped)
        position += CalculateOffset(view, content, position - current);
    // Both axes were stepped above, so a switched-off one is put back here.
    if (!horizontal)
        position.x = current.x, velocity.x = 0.0f;
    if (!vertical)
        position.y = current.y, velocity.y = 0.0f;
    return position;
}

void ScrollRectMotion::TrackDragVelocity(Vector2 previous, Vector2 current, float deltaTime) {
    if (!inertia || deltaTime <= 0.0f)
        return;
    Vector2 newVelocity = (current - previous) / deltaTime;
    // The weight grows with the frame time: 0.02 seconds gives 0.2, so a drag at 500 lifts the
    // velocity from 0 to 100. From 0.1 seconds up the new value replaces the old. A pointer held
    // still before release lets the velocity fade.
    velocity = Vector2::LerpUnclamped(velocity, newVelocity, std::min(1.0f, deltaTime * 10.0f));
}

float ScrollRectMotion::NormalizedPosition(const Rect& view, const Rect& content, int axis) {
    float contentSize = At(content.Size(), axis);
    float viewSize = At(view.Size(), axis);
    float viewMin = At(view.Min(), axis);
    float contentMin = At(content.Min(), axis);
    // Nothing is hidden, so the division below has no meaning and the answer is one end or the
    // other.
    if (contentSize <= viewSize || std::fabs(contentSize - viewSize) < 1e-4f)
        return viewMin > contentMin ? 1.0f : 0.0f;
    // A view of 400 from 0 over content of 1000 from -150 gives 150 / 600 = 0.25. Content pulled
    // past an end gives values outside 0 to 1.
    return (viewMin - contentMin) / (contentSize - viewSize);
}

// The reverse of NormalizedPosition. With the same numbers, a value of 1 wants the content's
// minimum at -600, which is a shift of -450.
float ScrollRectMotion::NormalizedShift(const Rect& view, const Rect& content, int axis, float value) {
    float hidden = At(content.Size(), axis) - At(view.Size(), axis);
    float wantedMin = At(view.Min(), axis) - value * hidden;
    return wantedMin - At(content.Min(), axis);
}

} // namespace eng
