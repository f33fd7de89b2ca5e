#include "tests/engine/ui/UICanvasTest.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UIRaycaster.h"

using namespace eng;

using RaycastTest = vw::test::UICanvasTest;

namespace {

std::vector<std::string> HitNames(const std::vector<UIRaycastResult>& hits) {
    std::vector<std::string> names;
    for (const auto& h : hits)
        names.push_back(h.Object->Name());
    return names;
}

// Screen point of a canvas-space point on the 1080 x 1920 overlay canvas (centre origin).
Vector2 At(float x, float y) { return {540 + x, 960 + y}; }

} // namespace

TEST_F(RaycastTest, TopMostFirstThroughCanvasGroups) {
    // Back to front: a full-screen background, a panel in a group, a button in the panel, and
    // a transparent blocker on top, as the screen manager's input lock is built.
    ImageAt("background", nullptr, {0, 0}, {1080, 1920});
    SceneObject* panel = Rect("panel", nullptr, {0, 0}, {600, 600});
    CanvasGroup* panelGroup = panel->AddComponent<CanvasGroup>();
    panel->AddComponent<Image>();
    ImageAt("button", panel, {0, 0}, {200, 100});
    Image* blocker = ImageAt("blocker", nullptr, {0, 0}, {1080, 1920});
    blocker->SetColor(Color::Clear());
    CanvasGroup* blockerGroup = blocker->GetSceneObject()->AddComponent<CanvasGroup>();
    blockerGroup->BlocksRaycasts = false;
    auto* blockerCanvas = blocker->GetSceneObject()->AddComponent<Canvas>();
    blockerCanvas->OverrideSorting = true;
    blockerCanvas->SortingLayerName = "Blocker";

    struct Case {
        const char* name;
        bool blockerBlocks, panelBlocks, panelIgnoresParents;
        Vector2 point;
        std::vector<std::string> hits;
    };
    const Case cases[] = {
        {"unlocked, on the button", false, true, false, At(0, 0), {"button", "panel", "background"}},
        {"unlocked, beside the button", false, true, false, At(250, 0), {"panel", "background"}},
        {"unlocked, outside the panel", false, true, false, At(400, 0), {"background"}},
        {"locked: the alpha-0 blocker catches it", true, true, false, At(0, 0),
         {"blocker", "button", "panel", "background"}},
        {"panel lets touches through", false, false, false, At(0, 0), {"background"}},
    };
    for (const Case& c : cases) {
        blockerGroup->BlocksRaycasts = c.blockerBlocks;
        panelGroup->BlocksRaycasts = c.panelBlocks;
        panelGroup->IgnoreParentGroups = c.panelIgnoresParents;
        EXPECT_EQ(HitNames(UIRaycaster().RaycastAll(Scene, c.point)), c.hits) << c.name;
    }
}

TEST_F(RaycastTest, RaycastTargetGroupsAboveAndIgnoreParentGroups) {
    SceneObject* outer = Rect("outer", nullptr, {0, 0}, {400, 400});
    CanvasGroup* outerGroup = outer->AddComponent<CanvasGroup>();
    SceneObject* inner = Rect("inner", outer, {0, 0}, {400, 400});
    CanvasGroup* innerGroup = inner->AddComponent<CanvasGroup>();
    Image* image = ImageAt("image", inner, {0, 0}, {100, 100});
    Image* deco = ImageAt("deco", inner, {0, 0}, {100, 100});
    deco->RaycastTarget = false;

    EXPECT_EQ(HitNames(UIRaycaster().RaycastAll(Scene, At(0, 0))), std::vector<std::string>{"image"});
    outerGroup->BlocksRaycasts = false;
    EXPECT_TRUE(UIRaycaster().RaycastAll(Scene, At(0, 0)).empty());
    innerGroup->IgnoreParentGroups = true;  // the outer group no longer reaches below the inner one
    EXPECT_EQ(HitNames(UIRaycaster().RaycastAll(Scene, At(0, 0))), std::vector<std::string>{"image"});
    image->SetEnabled(false);
    EXPECT_TRUE(UIRaycaster().RaycastAll(Scene, At(0, 0)).empty());
}

TEST_F(RaycastTest, RotatedRectIsTheHitAreaAndMasksClipTouches) {
    Image* bar = ImageAt("bar", nullptr, {0, 0}, {400, 40});
    RectOf(bar->GetSceneObject())->SetLocalEulerAngles({0, 0, 90});  // now 40 wide, 400 high
    EXPECT_EQ(HitNames(UIRaycaster().RaycastAll(Scene, At(0, 150))), std::vector<std::string>{"bar"});
    EXPECT_TRUE(UIRaycaster().RaycastAll(Scene, At(150, 0)).empty());

    // A 100 x 100 window on a long list: only the visible part catches touches.
    SceneObject* viewport = Rect("viewport", nullptr, {300, 0}, {100, 100});
    viewport->AddComponent<RectMask2D>();
    ImageAt("row", viewport, {0, 0}, {100, 1000});
    EXPECT_EQ(HitNames(UIRaycaster().RaycastAll(Scene, At(300, 40))), std::vector<std::string>{"row"});
    EXPECT_TRUE(UIRaycaster().RaycastAll(Scene, At(300, 300)).empty());

    // A graphic mask turned 45 degrees over a child three times its size: only the part of the
    // child inside the diamond catches touches.
    Image* glass = ImageAt("glass", nullptr, {-300, 0}, {100, 100});
    glass->GetSceneObject()->AddComponent<Mask>()->ShowMaskGraphic = false;
    RectOf(glass->GetSceneObject())->SetLocalEulerAngles({0, 0, 45});
    ImageAt("liquid", glass->GetSceneObject(), {0, 0}, {300, 300});
    EXPECT_EQ(HitNames(UIRaycaster().RaycastAll(Scene, At(-300, 60))), (std::vector<std::string>{"liquid", "glass"}));
    Vector2 pastTheMask = At(-300 + 60, 60);  // |dx| + |dy| = 120: outside the mask, inside the liquid
    EXPECT_TRUE(Scene.Find("Canvas/glass/liquid")->GetComponent<Image>()->ContainsWorldPoint(pastTheMask));
    EXPECT_TRUE(UIRaycaster().RaycastAll(Scene, pastTheMask).empty());
}

// The walk finds an object's UI parts by the bits its components bring: they must follow the
// components as they come and go, or a graphic added later would never be hit or drawn.
TEST_F(RaycastTest, AGraphicRemovedAtTheFlushStopsCatchingAndOneAddedLaterCatches) {
    Image* box = ImageAt("box", nullptr, {0, 0}, {200, 200});
    SceneObject* object = box->GetSceneObject();
    object->AddComponent<CanvasGroup>();
    ASSERT_EQ(HitNames(UIRaycaster().RaycastAll(Scene, At(0, 0))), std::vector<std::string>{"box"});

    Scene.Destroy(box);
    Scene.FlushDestroyed();
    EXPECT_EQ(object->PartBits(), UIPart::RectTransform | UIPart::CanvasGroup) << "the freed graphic's part stays";
    EXPECT_TRUE(HitNames(UIRaycaster().RaycastAll(Scene, At(0, 0))).empty());

    object->AddComponent<Image>();
    EXPECT_EQ(HitNames(UIRaycaster().RaycastAll(Scene, At(0, 0))), std::vector<std::string>{"box"});
}

// A panel scaled to nothing (a toast at rest before it pops) covers nothing: its touch goes to
// what lies under it, and it catches again once it has a size.
TEST_F(RaycastTest, AGraphicScaledToNothingCatchesNoTouch) {
    ImageAt("button", nullptr, {0, 0}, {200, 100});
    Image* toast = ImageAt("toast", nullptr, {0, 0}, {1080, 400});
    toast->GetTransform()->SetLocalScale({0, 0, 1});
    EXPECT_EQ(HitNames(UIRaycaster().RaycastAll(Scene, At(0, 0))), std::vector<std::string>{"button"});
    toast->GetTransform()->SetLocalScale({1, 1, 1});
    EXPECT_EQ(HitNames(UIRaycaster().RaycastAll(Scene, At(0, 0))), (std::vector<std::string>{"toast", "button"}));
}
