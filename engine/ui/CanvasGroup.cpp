#include "engine/ui/CanvasGroup.h"

namespace eng {

namespace {

// Calls visit(group) for each enabled group from `object` upwards, until visit returns false or
// a group ignores its parents.
template <class Visit>
void WalkGroups(const SceneObject* object, Visit&& visit) {
    for (; object; object = object->Parent()) {
        for (CanvasGroup* group : object->GetComponents<CanvasGroup>()) {
            if (!group->IsEnabled())
                continue;
            if (!visit(*group) || group->IgnoreParentGroups)
                return;
        }
    }
}

// True unless a group on the way up has `flag` off.
bool EveryGroup(const SceneObject* object, bool CanvasGroup::*flag) {
    bool result = true;
    WalkGroups(object, [&](const CanvasGroup& g) {
        result = g.*flag;
        return result;
    });
    return result;
}

} // namespace

float CanvasGroup::AlphaAt(const SceneObject* object) {
    float alpha = 1.0f;
    WalkGroups(object, [&](const CanvasGroup& g) {
        alpha *= g.Alpha;
        return true;
    });
    return alpha;
}

bool CanvasGroup::InteractableAt(const SceneObject* object) { return EveryGroup(object, &CanvasGroup::Interactable); }

bool CanvasGroup::BlocksRaycastsAt(const SceneObject* object) { return EveryGroup(object, &CanvasGroup::BlocksRaycasts); }

} // namespace eng
