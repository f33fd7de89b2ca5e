#pragma once
// Keeps its stretched safe-area rect clear of the banner advertisement: while a banner shows,
// the rect's bottom stays at the banner's top; otherwise at the screen's own bottom inset. Each
// frame, as the banner comes and goes. A component of the screen templates whose buttons sit at
// the bottom (beside UIAdaptScreenSafeArea); the object owns it.
#include "engine/scene/Component.h"

class AboveBannerArea : public eng::Component {
protected:
    void Update() override;
};
