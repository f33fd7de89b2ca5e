#pragma once
// Fades and locks a whole subtree: alpha multiplies into every graphic below, interactable and
// blocksRaycasts apply to everything below, up to a group that ignores its parents. A component
// on the subtree's root object; the object owns it.
#include "engine/scene/Component.h"
#include "engine/ui/UIParts.h"

namespace eng {

class CanvasGroup : public Component {
public:
    CanvasGroup() { AddPartBits(UIPart::CanvasGroup); }
    float Alpha = 1.0f;
    bool Interactable = true;
    bool BlocksRaycasts = true;
    // Stops alpha, interactable and blocksRaycasts of groups further up from reaching below.
    bool IgnoreParentGroups = false;

    // What reaches `object` from its groups (own object included); disabled groups count for
    // nothing. With no group at all: alpha 1, interactable, blocking.
    static float AlphaAt(const SceneObject* object);
    static bool InteractableAt(const SceneObject* object);
    static bool BlocksRaycastsAt(const SceneObject* object);
};

} // namespace eng
