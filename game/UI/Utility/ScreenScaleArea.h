#pragma once
// Fits its rect to a preferred aspect inside its parent: wholly inside it (ScaleToFit) or
// covering it (ScaleToFill). Runs once, when created. A component of the screen templates; the
// object owns it.
#include "engine/scene/Component.h"

namespace Utility {

enum class ScreenScaleType : int { ScaleToFit = 0, ScaleToFill = 1 };

class ScreenScaleArea : public eng::Component {
public:
    ScreenScaleType screenScaleType = ScreenScaleType::ScaleToFit;
    float preferWidth = 1080.0f;
    float preferHeight = 1920.0f;

    // Stretches the rect over its parent, then insets (or widens) it to the preferred aspect.
    // An empty rect or preferred size leaves it stretched.
    void Adapt();

protected:
    void Awake() override { Adapt(); }
};

} // namespace Utility
