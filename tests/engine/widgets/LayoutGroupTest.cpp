/*
 * Runs the layout components on a real scene and checks where the children end up. A test builds a
 * parent with a group or a fitter, gives the children their wishes through LayoutElement or Text,
 * forces a rebuild, and compares rects measured from the parent's top-left corner. Two tests then
 * change the content and step the scene's start and late update, to show that the layout follows
 * without a forced rebuild.
 */
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace eng;

namespace {

// The helpers are static and public where the free function ExpectPlaced or the tests need them
// without a fixture instance.
class LayoutGroupTest : public ::testing::Test {
protected:
    Scene scene;

    RectTransform* MakeRect(const char* name, SceneObject* parent, Vector2 size) {
        SceneObject* o = scene.CreateObject<RectTransform>(name, parent);
        // The static cast holds because the object was created with a RectTransform on the line
        // above.
        auto* r = static_cast<RectTransform*>(o->GetTransform());
        r->SetSizeDelta(size);
        return r;
    }
public:
    static SceneObject* Obj(RectTransform* r) { return r->GetSceneObject(); }
    // The child's rect in the parent's space, as (left inset, top inset, width, height).
    static Rect Placed(RectTransform* child) {
        RectTransform* parent = child->ParentRect();
        Rect pr = parent->GetRect();
        Rect cr = child->GetRect();
        Vector3 lp = child->LocalPosition();
        // A rect is given relative to its own pivot, so adding the local position puts the child's
        // left edge in the parent's space. With centred pivots, a parent 200 wide starts at -100;
        // a child 180 wide at position 0 starts at -90, which gives an inset of 10.
        float left = lp.x + cr.x - pr.x;
        // y points up, so the top inset is the parent's top edge minus the child's.
        float top = (pr.y + pr.height) - (lp.y + cr.y + cr.height);
        return {left, top, cr.width, cr.height};
    }
};

// Compares with a small tolerance, since the positions come out of several float steps.
void ExpectPlaced(RectTransform* r, Rect want) {
    Rect got = LayoutGroupTest::Placed(r);
    EXPECT_NEAR(got.x, want.x, 1e-3f);
    EXPECT_NEAR(got.y, want.y, 1e-3f);
    EXPECT_NEAR(got.width, want.width, 1e-3f);
    EXPECT_NEAR(got.height, want.height, 1e-3f);
}

} // namespace

TEST_F(LayoutGroupTest, VerticalGroupStacksFromTheTopWithPaddingAndSpacing) {
    RectTransform* content = MakeRect("Content", nullptr, {200, 400});
    auto* group = Obj(content)->AddComponent<VerticalLayoutGroup>();
    // Left 10, right 10, top 5, bottom 0.
    group->SetPadding({10, 10, 5, 0});
    group->SetSpacing(4);
    // Otherwise the spare height of the 400-high parent would be shared out and the items would
    // not keep 30 and 60.
    group->childForceExpandHeight = false;
    RectTransform* a = MakeRect("A", Obj(content), {50, 50});
    RectTransform* b = MakeRect("B", Obj(content), {50, 50});
    auto* ea = Obj(a)->AddComponent<LayoutElement>();
    ea->preferredHeight = 30;
    auto* eb = Obj(b)->AddComponent<LayoutElement>();
    eb->preferredHeight = 60;
    RectTransform* skipped = MakeRect("Skipped", Obj(content), {10, 10});
    // Takes no part in the stacking or in the totals, which is why the preferred height below is
    // 99 with no third item or gap.
    Obj(skipped)->AddComponent<LayoutElement>()->ignoreLayout = true;

    LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    ExpectPlaced(a, {10, 5, 180, 30}); // width force-expanded across, inside the padding
    // Top padding 5, then the first item's 30 and a gap of 4 make 39.
    ExpectPlaced(b, {10, 39, 180, 60});
    EXPECT_EQ(skipped->SizeDelta(), Vector2(10, 10)) << "an ignored child keeps its own size";
    EXPECT_FLOAT_EQ(group->PreferredHeight(), 5 + 30 + 4 + 60);
}

TEST_F(LayoutGroupTest, HorizontalGroupAlignsAndExpands) {
    struct Case {
        const char* name;
        TextAnchor alignment;
        bool expandWidth;
        Rect first, second;
    };
    // The content is 100 + 10 + 50 = 160 wide, leaving 140. Centred, it starts at 70 and the
    // second child at 180; at the right it starts at 140. Heights of 20 in 100 give a top of 40 in
    // the middle and 80 at the bottom.
    const Case cases[] = {
        {"middle centre, no expand", TextAnchor::MiddleCenter, false, {70, 40, 100, 20}, {180, 40, 50, 20}},
        {"lower right, no expand", TextAnchor::LowerRight, false, {140, 80, 100, 20}, {250, 80, 50, 20}},
        // 300 - 150 - 10 = 140 spare, 70 each.
        {"force expand width", TextAnchor::UpperLeft, true, {0, 0, 170, 20}, {180, 0, 120, 20}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* row = MakeRect("Row", nullptr, {300, 100});
        auto* group = Obj(row)->AddComponent<HorizontalLayoutGroup>();
        group->SetSpacing(10);
        group->SetChildAlignment(c.alignment);
        group->childForceExpandWidth = c.expandWidth;
        group->childForceExpandHeight = false;
        // The rects start at zero size, so the sizes checked can only come from the layout.
        RectTransform* a = MakeRect("A", Obj(row), {0, 0});
        RectTransform* b = MakeRect("B", Obj(row), {0, 0});
        auto* ea = Obj(a)->AddComponent<LayoutElement>();
        ea->preferredWidth = 100;
        ea->preferredHeight = 20;
        auto* eb = Obj(b)->AddComponent<LayoutElement>();
        eb->preferredWidth = 50;
        eb->preferredHeight = 20;
        LayoutRebuilder::ForceRebuildLayoutImmediate(row);
        ExpectPlaced(a, c.first);
        ExpectPlaced(b, c.second);
        // Each case builds its own row, and this one goes before the next is made.
        scene.DestroyImmediate(Obj(row));
    }
}

TEST_F(LayoutGroupTest, GridPlacesFixedSizeCellsRowByRow) {
    RectTransform* grid = MakeRect("Grid", nullptr, {330, 300});
    auto* g = Obj(grid)->AddComponent<GridLayoutGroup>();
    g->cellSize = {100, 80};
    g->spacing = {10, 20};
    // With 5 of left padding 325 remain: three columns need 320, a fourth would need 430. The
    // third cell starts at 5 + 2 x 110 = 225, and the second row at 5 + 80 + 20 = 105.
    g->SetPadding({5, 0, 5, 0});
    RectTransform* cells[4];
    for (auto& c : cells)
        c = MakeRect("Cell", Obj(grid), {1, 1});
    LayoutRebuilder::ForceRebuildLayoutImmediate(grid);
    // 3 columns fit in 330 - 5 padding.
    ExpectPlaced(cells[0], {5, 5, 100, 80});
    ExpectPlaced(cells[2], {225, 5, 100, 80});
    ExpectPlaced(cells[3], {5, 105, 100, 80});
}

TEST_F(LayoutGroupTest, ContentSizeFitterGrowsContentWithItsChildren) {
    RectTransform* content = MakeRect("Content", nullptr, {200, 10});
    // With the pivot on the top edge, added height extends the content downwards and its top stays
    // put.
    content->SetPivot({0.5f, 1.0f});
    auto* group = Obj(content)->AddComponent<VerticalLayoutGroup>();
    group->SetSpacing(10);
    Obj(content)->AddComponent<ContentSizeFitter>()->verticalFit = FitMode::PreferredSize;
    for (int i = 0; i < 3; ++i)
        Obj(MakeRect("Item", Obj(content), {200, 0}))->AddComponent<LayoutElement>()->preferredHeight = 40;
    LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    EXPECT_FLOAT_EQ(content->GetRect().height, 3 * 40 + 2 * 10);
    EXPECT_FLOAT_EQ(content->GetRect().width, 200) << "the unconstrained axis keeps its size";

    // A fourth item: the group notices in the frame's late update and lays out again.
    RectTransform* extra = MakeRect("Item", Obj(content), {200, 0});
    Obj(extra)->AddComponent<LayoutElement>()->preferredHeight = 40;
    scene.RunStart();
    scene.RunLateUpdate();
    // Late update only marks the layout as out of date; this call does the work, so the height is
    // right only after it.
    LayoutRebuilder::RebuildDirty();
    EXPECT_FLOAT_EQ(content->GetRect().height, 4 * 40 + 3 * 10);
    // The fourth item follows three of 40 and three gaps of 10.
    ExpectPlaced(extra, {0, 150, 200, 40});
}

TEST_F(LayoutGroupTest, FitterSizesATextToItsPreferredWidthAndFollowsNewText) {
    RectTransform* label = MakeRect("Label", nullptr, {10, 10});
    auto* text = Obj(label)->AddComponent<Text>();
    text->FontSize = 20;
    text->SetText("Hello");
    Obj(label)->AddComponent<ContentSizeFitter>()->horizontalFit = FitMode::PreferredSize;
    LayoutRebuilder::ForceRebuildLayoutImmediate(label);
    float five = label->GetRect().width;
    // Compared with the text's own measurement and not a fixed number, so the check doesn't depend
    // on the font's widths.
    EXPECT_FLOAT_EQ(five, text->PreferredWidth());
    EXPECT_GT(five, 10.0f);

    text->SetText("Hello, world");
    scene.RunStart();
    scene.RunLateUpdate(); // the fitter notices the text no longer fits
    // No separate rebuild call is made: after the late update the width must already match the new
    // text.
    EXPECT_FLOAT_EQ(label->GetRect().width, text->PreferredWidth());
    EXPECT_GT(label->GetRect().width, five);
}
