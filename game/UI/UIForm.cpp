/*
 * Carries a screen through showing and hiding, with the animations left to subclasses. OnShow and
 * OnHide only start an animation; the subclass must reach the matching end hook, since interaction
 * comes on, and hiding or destruction happens, there.
 */
#include "game/UI/UIForm.h"

#include "engine/scene/Scene.h"

void UIForm::Awake() {
    eng::Canvas* canvas = GetComponent<eng::Canvas>();
    if (canvas) {
        canvas->OverrideSorting = true;
        canvas->SortingLayerName = "UI";
    }
    Canvas = canvas;
    CanvasGroup = GetComponent<eng::CanvasGroup>();
    RectTransform = GetComponent<eng::RectTransform>();
}

void UIForm::SetGroup(bool blocksRaycasts, bool interactable) {
    if (eng::CanvasGroup* group = CanvasGroup.Get()) {
        group->BlocksRaycasts = blocksRaycasts;
        group->Interactable = interactable;
    }
}

void UIForm::OnAnimationInEnd() { SetGroup(true, true); }

void UIForm::OnAnimationOutEnd(bool destroy) {
    if (destroy) {
        GetSceneObject()->GetScene().Destroy(GetSceneObject());
        return;
    }
    SetGroup(false, false);
    GetSceneObject()->SetActive(false);
}

void UIForm::OnShow() {
    IsOnShow = true;
    GetSceneObject()->SetActive(true);
    // Touches are blocked from the screens below during the entry, while this form's own controls
    // stay inactive.
    SetGroup(true, false);
    OnAnimationIn();
}

void UIForm::OnHide(bool destroy) {
    IsOnShow = false;
    SetGroup(true, false);
    OnAnimationOut(destroy);
}

void UIForm::SetSortOrder(int order) {
    // Kept even when there is no canvas to apply it to.
    SortOrder = order;
    if (eng::Canvas* canvas = Canvas.Get())
        canvas->SortingOrder = order;
}
