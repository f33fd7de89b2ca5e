#pragma once
// Fits its rect inside the screen's safe area and above the banner advertisement. A component
// of the banner-safe screens' templates; the object owns it.
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

class IADService;

class BannerSafeArea : public eng::Component {
public:
    // Again each time its screen shows. The safe area and banner are in screen pixels; the
    // offsets are in canvas units, so the pixels are divided by the root canvas's scale.
    void AdaptSafeArea();

protected:
    void Awake() override;

private:
    eng::Handle<eng::RectTransform> rectTransform;
    IADService* adService = nullptr;
};
