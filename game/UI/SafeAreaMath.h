#pragma once
// The sums the safe-area widgets share: the scale of the root canvas above an object, a rect
// stretched over its parent, and a screen's safe area kept clear of the banner. Static.
#include "engine/ui/RectTransform.h"

class SafeAreaMath {
public:
    // The root canvas's scale factor (pixels per canvas unit); 1 without a canvas.
    static float RootScale(const eng::SceneObject* object);
    // Anchors (0, 0) to (1, 1), anchored position and both offsets (0, 0).
    static void Stretch(eng::RectTransform& rect);
    // Lifts the bottom anchor of `safe` (stretched over the screen's `root`) to the banner
    // advertisement's top while one shows, or keeps it at the screen's own bottom inset,
    // whichever is higher; a screen calls it each frame, as the banner comes and goes.
    static void KeepAboveBanner(eng::RectTransform& root, eng::RectTransform& safe);
};
