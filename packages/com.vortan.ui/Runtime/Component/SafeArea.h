#pragma once
// Fits its own rect to the part of the display that notches and rounded corners leave free,
// as fractions of the whole display. A component on a screen's content object; its object owns it.
#include "engine/core/Handle.h"
#include "engine/core/Rect.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

namespace Vortan::UI::Component {

class SafeArea : public eng::Component {
public:
    eng::Handle<eng::RectTransform> rectTrans;
    // The safe area last applied, in screen pixels.
    eng::Rect safeArea;

    // Anchors from the current safe area. A display of zero size (a headless run before its
    // screen is set) leaves the anchors as they are.
    void AdaptAnchorsValue();

protected:
    void Awake() override;
    // After every component's Update, so a rotation seen this frame is fitted this frame.
    void LateUpdate() override;
};

} // namespace Vortan::UI::Component
