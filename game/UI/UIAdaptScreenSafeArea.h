#pragma once
// Fits its rect to the screen's safe area by its anchors, once, when it starts. A component of
// the screen templates; the object owns it.
#include "engine/scene/Component.h"

class UIAdaptScreenSafeArea : public eng::Component {
protected:
    // An empty display leaves the rect as it is.
    void Start() override;
};
