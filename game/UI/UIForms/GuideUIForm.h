#pragma once
// A dimming overlay that leaves one object of another screen lit and in reach: the object is
// drawn above every screen by a canvas of its own until it is let go, when its canvas gets back
// exactly the sorting it had (or the canvas lent to it goes). The back key does nothing. A fade
// screen from the template "UI/GuideUIForm"; the screen manager owns it.
#include "engine/core/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "packages/com.vortan.ui/Runtime/Panels/FadeUIPanel.h"

class GuideUIForm : public Vortan::UI::Panels::FadeUIPanel {
public:
    // The sorting layer a lifted object draws on ("Blocker", above the screens) and its order.
    static constexpr int GuideSortingLayerID = 2;
    static constexpr int GuideSortingOrder = 100;

    eng::Handle<eng::Button> blocker;
    eng::Handle<eng::Image> finger;
    eng::Handle<eng::SceneObject> currentGuideObject;
    eng::Handle<eng::Canvas> currentGuideObjCanvas;
    bool isCurrentObjHasCanvas = false;
    bool originOverrideSorting = false;
    int originSortingLayerID = 0;
    int originSortingOrder = 0;

    // Lifts `guideObject` above the overlay. An object lifted before is let go first, so every
    // lifted object gets its own sorting back.
    void SetGuideObject(eng::SceneObject* guideObject);
    void ResetGuideObject();

    void OnESCClick() override {}
    eng::Task<void> OnAnimationIn(eng::CancellationToken token) override;

    // A sorting layer's id is its place in the project's list of layers.
    static int SortingLayerID(const std::string& layerName);
    static std::string SortingLayerName(int id);

    static void RegisterTemplate();
};
