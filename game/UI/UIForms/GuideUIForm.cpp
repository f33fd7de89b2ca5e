/*
 * Lifts one scene object at a time into the guide's sorting layer and later puts it back.
 * SetGuideObject saves the object's canvas settings, or adds a canvas if it has none, and
 * ResetGuideObject undoes whichever was done.
 */
#include "game/UI/UIForms/GuideUIForm.h"

#include "engine/scene/Scene.h"
#include "engine/ui/SortingLayers.h"

int GuideUIForm::SortingLayerID(const std::string& layerName) { return eng::SortingLayers::Order(layerName); }

std::string GuideUIForm::SortingLayerName(int id) {
    const auto& names = eng::SortingLayers::Names();
    // With three layers, ids 0 to 2 give their names, while -1 or 3 gives "UI".
    return id >= 0 && id < static_cast<int>(names.size()) ? names[static_cast<size_t>(id)] : std::string("UI");
}

eng::Task<void> GuideUIForm::OnAnimationIn(eng::CancellationToken token) {
    co_await FadeUIPanel::OnAnimationIn(token);
    if (eng::Button* b = blocker.Get())
        if (auto* canvas = b->GetSceneObject()->GetComponent<eng::Canvas>())
            canvas->SortingLayerName = "UI";
}

void GuideUIForm::SetGuideObject(eng::SceneObject* guideObject) {
    // The saved settings hold one object only, so the previous one is restored before they are
    // overwritten. Setting the same object twice therefore still saves its own values, not the
    // guide's.
    if (currentGuideObject.Get() || currentGuideObjCanvas.Get())
        ResetGuideObject();
    // Null just ends the current highlight.
    if (!guideObject)
        return;
    currentGuideObject = guideObject;
    eng::Canvas* canvas = guideObject->GetComponent<eng::Canvas>();
    if (canvas) {
        isCurrentObjHasCanvas = true;
        originOverrideSorting = canvas->OverrideSorting;
        originSortingLayerID = SortingLayerID(canvas->SortingLayerName);
        originSortingOrder = canvas->SortingOrder;
    } else {
        isCurrentObjHasCanvas = false;
        canvas = guideObject->AddComponent<eng::Canvas>();
    }
    currentGuideObjCanvas = canvas;
    canvas->OverrideSorting = true;
    canvas->SortingLayerName = SortingLayerName(GuideSortingLayerID);
    canvas->SortingOrder = GuideSortingOrder;
}

void GuideUIForm::ResetGuideObject() {
    if (eng::Canvas* canvas = currentGuideObjCanvas.Get()) {
        if (isCurrentObjHasCanvas) {
            canvas->OverrideSorting = originOverrideSorting;
            canvas->SortingLayerName = SortingLayerName(originSortingLayerID);
            canvas->SortingOrder = originSortingOrder;
        } else {
            // This canvas was added by SetGuideObject, so it is removed, not restored.
            canvas->GetSceneObject()->GetScene().Destroy(canvas);
        }
    }
    currentGuideObject = {};
    currentGuideObjCanvas = {};
}
