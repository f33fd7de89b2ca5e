#pragma once
// One hit of a ray cast at a screen point: the object whose graphic was hit and where it sits in
// the draw order. Hits are sorted top-most first. A value; it keeps a handle, never a pointer.
#include "engine/core/Handle.h"
#include "engine/core/Vector2.h"

namespace eng {

class SceneObject;

struct RaycastResult {
    Handle<SceneObject> gameObject;
    Vector2 screenPosition;
    int index = 0; // place in the sorted list of the cast that produced it

    bool IsValid() const { return gameObject.IsAlive(); }
};

} // namespace eng
