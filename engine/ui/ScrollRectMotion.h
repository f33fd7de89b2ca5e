#pragma once
// The motion of a scroll view's content, free of scene objects: bounds offsets, the rubber band
// while dragging past an end, inertia with deceleration, and the elastic return. Owned by value
// by ScrollRect (and by tests); bounds are in the viewport's local space.
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

namespace eng {

enum class MovementType : int { Unrestricted = 0, Elastic = 1, Clamped = 2 };

class ScrollRectMotion {
public:
    MovementType movementType = MovementType::Elastic;
    bool horizontal = true;
    bool vertical = true;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f; // fraction of velocity kept after one second

    Vector2 velocity;

    // How far the content must move to sit inside the view again, after moving by `delta`.
    // `content` is already widened to the view's size where it is smaller (see AdjustBounds).
    Vector2 CalculateOffset(const Rect& view, const Rect& content, Vector2 delta) const;
    // Content smaller than the view is treated as view-sized, placed around its pivot.
    static Rect AdjustBounds(const Rect& view, Rect content, Vector2 contentPivot);
    // The damped excess of an overstretch: never reaches the view size however far one pulls.
    static float RubberDelta(float overStretching, float viewSize);

    // Where the content goes while the finger is at `wanted` (start position + pointer travel).
    Vector2 DragPosition(const Rect& view, const Rect& content, Vector2 current, Vector2 wanted) const;

    // One frame without a finger: returns the new anchored position from `current`.
    Vector2 Step(const Rect& view, const Rect& content, Vector2 current, float deltaTime, bool scrolling = false);
    // One frame with a finger: the release velocity follows the content's recent motion.
    void TrackDragVelocity(Vector2 previous, Vector2 current, float deltaTime);

    // 0 at the left/bottom end, 1 at the right/top end.
    static float NormalizedPosition(const Rect& view, const Rect& content, int axis);
    // The change to the content's position that puts it at `value` on `axis`.
    static float NormalizedShift(const Rect& view, const Rect& content, int axis, float value);

    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float deltaTime);
};

} // namespace eng
