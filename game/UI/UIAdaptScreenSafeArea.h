#pragma once
// Fits its rect to the screen's safe area by its anchors, once, when it starts (or earlier, when
// its owner asks before the first frame it shows). A component of the screen templates; the
// object owns it.
#include "engine/scene/Component.h"

class UIAdaptScreenSafeArea : public eng::Component {
public:
    // Fits the rect now. An empty display leaves the rect as it is.
    void Fit();

protected:
    void Start() override { Fit(); }
};
