#pragma once
// The pointer as the drag system reads it: position, the primary pointer held, and the number
// of touches. Static; reads the engine's input state.
#include "engine/core/Vector3.h"

class InputUtils {
public:
    // Screen pixels; on a touch screen it follows the touch.
    static eng::Vector3 InputPosition();
    // Whether the primary pointer is held; every button number asks about the primary pointer.
    static bool GetInput(int button);
    static int GetInputCount();
};
