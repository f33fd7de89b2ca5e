#pragma once
// The sums the safe-area widgets share: the scale of the root canvas above an object, and a
// rect stretched over its parent. Static.
#include "engine/ui/RectTransform.h"

class SafeAreaMath {
public:
    // The root canvas's scale factor (pixels per canvas unit); 1 without a canvas.
    static float RootScale(const eng::SceneObject* object);
    // Anchors (0, 0) to (1, 1), anchored position and both offsets (0, 0).
    static void Stretch(eng::RectTransform& rect);
};
