#include "tests/engine/ui/UICanvasTest.h"

#include <functional>
#include <utility>
#include <vector>

#include "engine/ui/ConvexClipper.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UIRenderer.h"

using namespace eng;

using MaskTest = vw::test::UICanvasTest;

namespace {

// The mask's world polygon in the draw list's pixels (y down on a 1920-high screen).
std::vector<Vector2> ToDrawPixels(const std::vector<Vector2>& world) {
    std::vector<Vector2> out;
    for (Vector2 p : world)
        out.push_back({p.x, 1920 - p.y});
    return out;
}

float DrawnArea(const DrawList& list, uint32_t fromIndex) {
    float area = 0;
    for (size_t i = fromIndex; i + 2 < list.Indices.size(); i += 3) {
        Vector2 a = list.Vertices[list.Indices[i]].Position, b = list.Vertices[list.Indices[i + 1]].Position,
                c = list.Vertices[list.Indices[i + 2]].Position;
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

} // namespace

TEST_F(MaskTest, LiquidStaysInsideATiltingGlass) {
    // A glass 120 x 400 tilted 60 degrees; the liquid column inside it is kept level (world
    // rotation 0) and wider than the glass, as during a pour.
    Image* glass = ImageAt("glass", nullptr, {0, 0}, {120, 400});
    Mask* mask = glass->GetSceneObject()->AddComponent<Mask>();
    mask->ShowMaskGraphic = false;
    RectTransform* glassRect = RectOf(glass->GetSceneObject());
    glassRect->SetLocalEulerAngles({0, 0, 60});
    SceneObject* waters = Rect("waters", glass->GetSceneObject(), {0, -100}, {120, 0});
    RectOf(waters)->SetRotationZ(0);
    for (int i = 0; i < 4; ++i) {
        Image* unit = ImageAt("unit", waters, {0, -150.0f + 100.0f * i}, {600, 100});
        unit->SetColor(Color(0.2f * i, 0.5f, 1, 1));
    }

    DrawList list;
    UIRenderer renderer;
    renderer.Build(Scene, list);
    ASSERT_FALSE(list.Vertices.empty());
    std::vector<Vector2> polygon = ToDrawPixels(mask->WorldPolygon());
    for (const DrawVertex& v : list.Vertices)
        EXPECT_TRUE(ConvexClipper::Contains(polygon, v.Position)) << v.Position.x << "," << v.Position.y;
    // Everything drawn lies in the glass and the units cover part of it.
    EXPECT_LE(DrawnArea(list, 0), 120 * 400 + 1.0f);
    EXPECT_GT(DrawnArea(list, 0), 120 * 100);

    // Shown, the mask graphic draws first and unclipped; nothing of its children spills out.
    mask->ShowMaskGraphic = true;
    list.Clear();
    renderer.Build(Scene, list);
    EXPECT_NEAR(DrawnArea(list, 0) - DrawnArea(list, 6), 120 * 400, 1.0f);
}

TEST_F(MaskTest, NestedMasksIntersectAndRectMaskClipsWithoutAGraphic) {
    SceneObject* viewport = Rect("viewport", nullptr, {0, 0}, {200, 200});
    viewport->AddComponent<RectMask2D>();
    Image* inner = ImageAt("inner", viewport, {100, 100}, {200, 200});  // overlaps a quarter
    inner->GetSceneObject()->AddComponent<Mask>();
    ImageAt("content", inner->GetSceneObject(), {0, 0}, {1000, 1000});

    DrawList list;
    UIRenderer renderer;
    renderer.Build(Scene, list);
    // Inner's own graphic is clipped by the viewport (a quarter shows); content by both masks.
    EXPECT_NEAR(DrawnArea(list, 0), 100 * 100 * 2, 1.0f);

    viewport->GetComponent<RectMask2D>()->SetEnabled(false);
    list.Clear();
    renderer.Build(Scene, list);
    EXPECT_NEAR(DrawnArea(list, 0), 200 * 200 * 2, 1.0f);
}

TEST_F(MaskTest, OutlineInRectCoordinatesShapesTheClip) {
    // A glass narrowing to a point at the bottom: the outline, not the rect, bounds the liquid.
    Image* glass = ImageAt("glass", nullptr, {0, 0}, {100, 200});
    Mask* mask = glass->GetSceneObject()->AddComponent<Mask>();
    mask->ShowMaskGraphic = false;
    mask->Outline = {{0.5f, 0}, {1, 0.5f}, {1, 1}, {0, 1}, {0, 0.5f}};
    ImageAt("liquid", glass->GetSceneObject(), {0, 0}, {400, 400});
    DrawList list;
    UIRenderer().Build(Scene, list);
    // The rect's area minus the two bottom corner triangles (each 50 x 100 / 2).
    EXPECT_NEAR(DrawnArea(list, 0), 100 * 200 - 2 * 2500, 1.0f);
    std::vector<Vector2> polygon = ToDrawPixels(mask->WorldPolygon());
    for (const DrawVertex& v : list.Vertices)
        EXPECT_TRUE(ConvexClipper::Contains(polygon, v.Position));
}

// One renderer keeps the last cut of each item for a still screen: a liquid that rises, a glass
// that tilts further, or a new colour must each be cut again, exactly as a fresh renderer cuts it.
TEST_F(MaskTest, AKeptRendererCutsAChangedFrameAsAFreshOneDoes) {
    Image* glass = ImageAt("glass", nullptr, {0, 0}, {120, 400});
    glass->GetSceneObject()->AddComponent<Mask>()->ShowMaskGraphic = false;
    Image* unit = ImageAt("unit", glass->GetSceneObject(), {0, -150}, {600, 100});
    UIRenderer kept;
    DrawList warm;
    kept.Build(Scene, warm);

    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"still", [] {}},
        {"the liquid rises", [&] { RectOf(unit->GetSceneObject())->SetAnchoredPosition({0, -50}); }},
        {"the glass tilts", [&] { RectOf(glass->GetSceneObject())->SetLocalEulerAngles({0, 0, 40}); }},
        {"a new colour", [&] { unit->SetColor(Color(1, 0, 0, 1)); }},
    };
    for (const auto& [name, change] : changes) {
        change();
        DrawList fromKept, fromFresh;
        kept.Build(Scene, fromKept);
        UIRenderer().Build(Scene, fromFresh);
        ASSERT_EQ(fromKept.Vertices.size(), fromFresh.Vertices.size()) << name;
        for (size_t i = 0; i < fromKept.Vertices.size(); ++i) {
            EXPECT_EQ(fromKept.Vertices[i].Position, fromFresh.Vertices[i].Position) << name << " vertex " << i;
            EXPECT_EQ(fromKept.Vertices[i].Rgba, fromFresh.Vertices[i].Rgba) << name << " vertex " << i;
        }
        EXPECT_EQ(fromKept.Indices, fromFresh.Indices) << name;
    }
}
