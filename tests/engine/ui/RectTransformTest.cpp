/*
 * Checks RectTransform within a live hierarchy: how layouts react when a parent resizes, when a
 * position is written directly, when an object changes parent, and when it is turned and scaled.
 * The fixture supplies a 1080 x 1920 canvas whose centre is at world (540, 960), and objects
 * created with a null parent sit directly under it. World values expected here are therefore 540
 * and 960 plus the offsets down the chain.
 */
#include "tests/engine/ui/UICanvasTest.h"

using namespace eng;
using vw::test::UICanvasTest;

namespace {

void ExpectNear(Vector2 a, Vector2 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
}

} // namespace

using RectTransformTest = UICanvasTest;

TEST_F(RectTransformTest, RootCanvasCoversTheScreen) {
    RectTransform* rt = RectOf(CanvasObject);
    // The type needs its namespace here because the fixture's own Rect helper hides the plain
    // name.
    EXPECT_EQ(rt->GetRect(), eng::Rect(-540, -960, 1080, 1920));
    auto corners = rt->GetWorldCorners();
    ExpectNear(corners[0], {0, 0}, "bottom-left");
    ExpectNear(corners[2], {1080, 1920}, "top-right");
}

TEST_F(RectTransformTest, ChildKeepsAnchoredPositionWhenTheParentResizes) {
    SceneObject* panel = Rect("Panel", nullptr, {0, 0}, {400, 400});
    SceneObject* badge = Rect("Badge", panel, {0, 0}, {50, 50});
    RectTransform* b = RectOf(badge);
    b->SetAnchorMin({1, 1});
    b->SetAnchorMax({1, 1});
    b->SetAnchoredPosition({-10, -10});
    // The parent's corner is 200 from its centre, so 200 - 10 = 190. At 600 x 200 the corner moves
    // to (300, 100), giving (290, 90).
    ExpectNear(b->LocalPosition(), {190, 190}, "top-right corner of 400");

    RectOf(panel)->SetSizeDelta({600, 200});
    ExpectNear(b->AnchoredPosition(), {-10, -10}, "anchored kept");
    ExpectNear(b->LocalPosition(), {290, 90}, "follows the corner");

    // A stretched child grows with its parent, and so does what is anchored inside it.
    SceneObject* fill = Rect("Fill", panel, {0, 0}, {-20, -20});
    RectOf(fill)->SetAnchorMin({0, 0});
    RectOf(fill)->SetAnchorMax({1, 1});
    SceneObject* dot = Rect("Dot", fill, {5, 0}, {10, 10});
    RectOf(dot)->SetAnchorMin({0, 0.5f});
    RectOf(dot)->SetAnchorMax({0, 0.5f});
    // Only the panel is written, yet the change must pass through the fill to the dot. The fill
    // becomes 1000 - 20 = 980 wide, so its left edge is at -490 and the dot 5 further in, at -485.
    RectOf(panel)->SetSizeDelta({1000, 200});
    EXPECT_FLOAT_EQ(RectOf(fill)->GetRect().width, 980);
    ExpectNear(RectOf(dot)->LocalPosition(), {-485, 0}, "left edge of the stretched fill");
}

TEST_F(RectTransformTest, LocalPositionWrittenDirectlyIsReadBack) {
    SceneObject* item = Rect("Item", nullptr, {0, 0}, {100, 100});
    RectTransform* rt = RectOf(item);
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    rt->SetAnchoredPosition({100, 200});
    ExpectNear(rt->LocalPosition(), {-440, -760}, "from the bottom-left corner");
    // The anchor corner is at (-540, -960), so local zero lies (540, 960) from it. The lower
    // offset is half the size of 100 less: (490, 910).
    rt->SetLocalPosition({0, 0, 0});  // as a move tween would
    ExpectNear(rt->AnchoredPosition(), {540, 960}, "anchored follows");
    ExpectNear(rt->OffsetMin(), {490, 910}, "offsets follow");
}

TEST_F(RectTransformTest, ReparentKeepingWorldOrLocalValues) {
    SceneObject* left = Rect("Left", nullptr, {-300, 0}, {200, 200});
    SceneObject* right = Rect("Right", nullptr, {300, 0}, {200, 200});
    SceneObject* item = Rect("Item", left, {20, 30}, {50, 50});

    // Keeping the world place means new local values: the item stays at world x 260, and the new
    // parent is at 840, so 260 - 840 = -580.
    item->SetParent(right, true);
    ExpectNear(RectOf(item)->Position(), {540 - 300 + 20, 960 + 30}, "world kept");
    ExpectNear(RectOf(item)->AnchoredPosition(), {-580, 30}, "anchored recomputed");

    // Here the local values win: -580 from the left parent at 240 puts the item at world x -340.
    item->SetParent(left, false);
    ExpectNear(RectOf(item)->AnchoredPosition(), {-580, 30}, "anchored kept");
    ExpectNear(RectOf(item)->Position(), {540 - 300 - 580, 960 + 30}, "moved with the local values");
}

TEST_F(RectTransformTest, WorldCornersFollowRotationScaleAndPivot) {
    SceneObject* item = Rect("Item", nullptr, {0, 0}, {200, 100});
    RectTransform* rt = RectOf(item);
    rt->SetPivot({0, 0});
    rt->SetLocalEulerAngles({0, 0, 90});
    rt->SetLocalScale({2, 2, 1});
    // Corners run from bottom-left through top-left and top-right to bottom-right, named in the
    // rect's own unrotated space. The width of 200 doubled reaches 960 + 400 = 1360, and the
    // height of 100 doubled reaches 540 - 200 = 340.
    auto c = rt->GetWorldCorners();
    // Pivot at the bottom-left, turned a quarter to the left and doubled: the rect's width now
    // runs up the screen from the pivot, its height to the left.
    ExpectNear(c[0], {540, 960}, "bottom-left (pivot)");
    ExpectNear(c[3], {540, 1360}, "bottom-right");
    ExpectNear(c[1], {340, 960}, "top-left");
    ExpectNear(c[2], {340, 1360}, "top-right");
}
