#pragma once
// What a pointer handler learns about the pointer: where it is, where it was pressed, what it
// pressed and drags, and whether a drag is under way. Owned by the StandaloneInputModule, which
// keeps one per pointer across frames; handlers get it by reference for the call only.
#include "engine/core/Handle.h"
#include "engine/core/Vector2.h"
#include "engine/input/RaycastResult.h"

namespace eng {

class SceneObject;

enum class InputButton : int { Left = 0, Right = 1, Middle = 2 };

class PointerEventData {
public:
    int pointerId = -1;
    Vector2 position;      // pixels
    Vector2 delta;         // movement since the last frame, pixels
    Vector2 pressPosition; // where the current press began
    Vector2 scrollDelta;
    InputButton button = InputButton::Left;

    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    Handle<SceneObject> pointerEnter;    // the object the pointer is over (that handles enter)
    Handle<SceneObject> pointerPress;    // the object that took the press (down or click handler)
    Handle<SceneObject> rawPointerPress; // the object hit at the press, handler or not
    Handle<SceneObject> pointerDrag;     // the object that handles the drag of this press
    Handle<SceneObject> lastPress;

    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    int clickCount = 0;
    float clickTime = 0.0f; // unscaled time of the last press

    bool used = false;
    void Use() { used = true; }
    void Reset() { used = false; }

    bool IsPointerMoving() const { return delta.SqrMagnitude() > 0.0f; }
};

} // namespace eng
