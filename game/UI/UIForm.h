#pragma once
// An earlier screen base, kept for screens that may still derive from it: a canvas of its own
// in the "UI" layer, a canvas group and entry and exit animations. No screen derives from it.
#include <any>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

enum class UIFormTypeEnum : int { Default = 0, PopUp = 1, Hint = 2 };

class UIForm : public eng::Component {
public:
    int SortOrder = 0;
    UIFormTypeEnum Type = UIFormTypeEnum::Default;
    bool IsOnShow = false;
    std::any Data;

    // Shown, taking touches but not yet interactable, then its entry animation.
    void OnShow();
    // Not interactable, then its exit animation (which destroys the object when asked).
    void OnHide(bool destroy);
    void SetSortOrder(int order);

protected:
    void Awake() override;
    virtual void OnAnimationIn() = 0;
    virtual void OnAnimationOut(bool destroy) = 0;
    // Entry done: touches and interaction on.
    virtual void OnAnimationInEnd();
    // Exit done: destroyed when asked, otherwise hidden and deaf to touches.
    virtual void OnAnimationOutEnd(bool destroy);

    eng::Handle<eng::CanvasGroup> CanvasGroup;
    eng::Handle<eng::RectTransform> RectTransform;
    eng::Handle<eng::Canvas> Canvas;

private:
    void SetGroup(bool blocksRaycasts, bool interactable);
};
