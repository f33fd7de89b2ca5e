/*
 * Checks the geometry that ImageMesh builds for filled and sliced pictures, and the rectangle it
 * picks when the aspect ratio is kept. Filled meshes are judged by total area, by sample points
 * inside and outside, and by each vertex's place and uv, so a case does not depend on how the
 * shape is cut into triangles. Sliced meshes are judged by vertex count and by the distinct grid
 * coordinates their vertices use. The expected numbers follow from the rects and borders passed
 * in, so changing one of those means working out its results again.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/ui/ImageMesh.h"

using namespace eng;

namespace {

// Twice the signed area of triangle abc. The sign tells on which side of the line from a to b the
// point c lies, and zero means the three are in line.
float Cross(Vector2 a, Vector2 b, Vector2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// Taking the absolute value per triangle makes winding irrelevant, but overlapping triangles are
// counted twice. A mesh that covers the right shape with overlaps therefore still misses the
// expected area.
float MeshArea(const UIMesh& m) {
    float area = 0;
    for (size_t t = 0; t < m.Indices.size(); t += 3)
        area += std::fabs(Cross(m.Vertices[m.Indices[t]].Position, m.Vertices[m.Indices[t + 1]].Position,
                                m.Vertices[m.Indices[t + 2]].Position)) * 0.5f;
    return area;
}

// A point is inside a triangle when it lies on the same side of all three edges. Both sign
// patterns are accepted because either winding may occur, and a point on an edge counts as
// covered, so sample points should stay clear of the fill's boundary.
bool Covers(const UIMesh& m, Vector2 p) {
    for (size_t t = 0; t < m.Indices.size(); t += 3) {
        Vector2 a = m.Vertices[m.Indices[t]].Position, b = m.Vertices[m.Indices[t + 1]].Position,
                c = m.Vertices[m.Indices[t + 2]].Position;
        float d1 = Cross(a, b, p), d2 = Cross(b, c, p), d3 = Cross(c, a, p);
        if ((d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0))
            return true;
    }
    return false;
}

// Centred on the origin, so the signs of a sample point name its quadrant, and with an area of
// 10000 a quarter fill is 2500.
const Rect kRect(-50, -50, 100, 100);

} // namespace

TEST(ImageMesh, FilledGeometryByMethodOriginAndDirection) {
    struct Case {
        const char* name;
        FillMethod method;
        // The meaning depends on the method: 1 is the right side for Radial360 but the left side
        // for Radial180.
        int origin;
        bool clockwise;
        float amount;
        float area;
        std::vector<Vector2> covered, uncovered;
    };
    // Areas come from plain geometry. An eighth of a turn from the middle of a side is a triangle
    // with legs of 50 and 50, so 1250. At 0.3 the sweep is 108 degrees: one quadrant of 2500 plus
    // a triangle with legs of 50 and 50 * tan(18°), about 406 more.
    const Case cases[] = {
        {"360 bottom cw quarter", FillMethod::Radial360, 0, true, 0.25f, 2500, {{-25, -25}}, {{25, -25}, {-25, 25}}},
        {"360 bottom ccw quarter", FillMethod::Radial360, 0, false, 0.25f, 2500, {{25, -25}}, {{-25, -25}}},
        {"360 top cw three quarters", FillMethod::Radial360, 2, true, 0.75f, 7500,
         {{25, 25}, {25, -25}, {-25, -25}}, {{-25, 25}}},
        {"360 right ccw eighth", FillMethod::Radial360, 1, false, 0.125f, 1250, {{40, 10}}, {{10, 40}, {40, -10}}},
        // Ends mid-edge: past a whole quarter, the end ray leaves the rect 18 degrees beyond a side's middle.
        {"360 left cw 0.3", FillMethod::Radial360, 3, true, 0.3f, 2500 + 1250 * std::tan(18 * Mathf::Deg2Rad),
         {{-40, 10}, {-10, 40}, {10, 45}}, {{30, 40}, {-40, -10}}},
        {"360 top cw 0.3", FillMethod::Radial360, 2, true, 0.3f, 2500 + 1250 * std::tan(18 * Mathf::Deg2Rad),
         {{40, 10}, {45, -10}}, {{40, -30}, {-10, 10}}},
        {"180 bottom cw half", FillMethod::Radial180, 0, true, 0.5f, 5000, {{-25, 0}}, {{25, 0}}},
        {"180 left ccw half", FillMethod::Radial180, 1, false, 0.5f, 5000, {{0, -25}}, {{0, 25}}},
        {"90 bottom-left cw half", FillMethod::Radial90, 0, true, 0.5f, 5000, {{-40, 40}}, {{40, -40}}},
        {"90 top-right ccw half", FillMethod::Radial90, 2, false, 0.5f, 5000, {{-40, 40}}, {{40, -40}}},
        {"radial full", FillMethod::Radial360, 0, true, 1.0f, 10000, {{49, 49}, {-49, -49}}, {}},
        {"radial empty", FillMethod::Radial360, 0, true, 0.0f, 0, {}, {{0, 0}}},
        {"horizontal right 0.3", FillMethod::Horizontal, 1, true, 0.3f, 3000, {{30, 0}}, {{0, 0}}},
        {"vertical top half", FillMethod::Vertical, 1, true, 0.5f, 5000, {{0, 25}}, {{0, -25}}},
        {"amount clamped above 1", FillMethod::Vertical, 0, true, 3.0f, 10000, {{0, 49}}, {}},
    };
    for (const Case& c : cases) {
        UIMesh mesh;
        ImageMesh::Filled(mesh, kRect, {}, c.method, c.origin, c.amount, c.clockwise, Color::White());
        // Area alone would accept the right amount on the wrong side; the sample points below
        // settle origin and direction.
        EXPECT_NEAR(MeshArea(mesh), c.area, 0.5f) << c.name;
        for (Vector2 p : c.covered)
            EXPECT_TRUE(Covers(mesh, p)) << c.name << " should cover " << p.x << "," << p.y;
        for (Vector2 p : c.uncovered)
            EXPECT_FALSE(Covers(mesh, p)) << c.name << " should not cover " << p.x << "," << p.y;
        for (const UIVertex& v : mesh.Vertices) {
            // Every vertex stays in the rect and samples the picture where it lies.
            EXPECT_TRUE(v.Position.x >= -50.001f && v.Position.x <= 50.001f && v.Position.y >= -50.001f &&
                        v.Position.y <= 50.001f) << c.name;
            // The picture spans uv 0 to 1 over the whole rect, so x = -50 gives 0 and x = 0 gives
            // 0.5. A partial fill cuts the picture off and does not squeeze it.
            EXPECT_NEAR(v.UV.x, (v.Position.x + 50) / 100, 1e-5f) << c.name;
            EXPECT_NEAR(v.UV.y, (v.Position.y + 50) / 100, 1e-5f) << c.name;
        }
    }
}

TEST(ImageMesh, SlicedVertexLayout) {
    UIMesh mesh;
    ImageMesh::Sliced(mesh, Rect(0, 0, 200, 100), {}, {64, 64}, {16, 16, 16, 16}, 1.0f, true, Color::White());
    EXPECT_EQ(mesh.VertexCount(), 36u);  // nine quads
    // Sets drop repeated coordinates, leaving only the grid lines. They compare floats exactly,
    // which works because these border positions are whole numbers.
    std::set<float> xs, ys;
    for (const UIVertex& v : mesh.Vertices) {
        xs.insert(v.Position.x);
        ys.insert(v.Position.y);
        // Corners keep their pixels: the uv of each grid line is pinned by the border.
        if (v.Position.x == 16) {
            // The border takes 16 of the picture's 64 pixels, so 16 / 64 = 0.25; the far line is
            // at 48 / 64 = 0.75.
            EXPECT_FLOAT_EQ(v.UV.x, 0.25f);
        }
        if (v.Position.x == 184) {
            EXPECT_FLOAT_EQ(v.UV.x, 0.75f);
        }
        if (v.Position.y == 84) {
            EXPECT_FLOAT_EQ(v.UV.y, 0.75f);
        }
    }
    EXPECT_EQ(xs, (std::set<float>{0, 16, 184, 200}));
    EXPECT_EQ(ys, (std::set<float>{0, 16, 84, 100}));

    UIMesh hollow;
    // Without the centre, eight quads remain. The hole measures 200 - 32 = 168 by 100 - 32 = 68.
    ImageMesh::Sliced(hollow, Rect(0, 0, 200, 100), {}, {64, 64}, {16, 16, 16, 16}, 1.0f, false, Color::White());
    EXPECT_EQ(hollow.VertexCount(), 32u);
    EXPECT_NEAR(MeshArea(hollow), 200 * 100 - 168 * 68, 1e-2f);
}

TEST(ImageMesh, SlicedBordersShrinkInATooSmallRectAndScaleWithUnits) {
    UIMesh mesh;
    ImageMesh::Sliced(mesh, Rect(0, 0, 20, 100), {}, {64, 64}, {16, 16, 24, 16}, 1.0f, true, Color::White());
    std::set<float> xs;
    for (const UIVertex& v : mesh.Vertices)
        xs.insert(v.Position.x);
    // 16 : 24 shared out over 20 units gives 8 and 12; the middle column has no width left.
    EXPECT_EQ(xs, (std::set<float>{0, 8, 20}));
    // Two columns of three rows make six quads, so the column without width adds no vertices.
    EXPECT_EQ(mesh.VertexCount(), 24u);
    EXPECT_NEAR(MeshArea(mesh), 2000, 1e-2f);

    UIMesh half;
    // The factor scales the borders in the rect: 16 * 0.5 = 8, which puts the far line at 200 - 8
    // = 192.
    ImageMesh::Sliced(half, Rect(0, 0, 200, 100), {}, {64, 64}, {16, 16, 16, 16}, 0.5f, true, Color::White());
    std::set<float> hx;
    for (const UIVertex& v : half.Vertices)
        hx.insert(v.Position.x);
    EXPECT_EQ(hx, (std::set<float>{0, 8, 192, 200}));
}

TEST(ImageMesh, PreserveAspectFitsAndFollowsThePivot) {
    struct Case {
        Rect rect;
        Vector2 sprite, pivot;
        Rect expected;
    };
    // The sprite is scaled to the tighter side and the pivot shares out the space left over. In
    // the third case 100 x 50 fits the width at scale 1, leaving 150 of height, and pivot y = 1
    // puts all of it below. A 0 x 0 sprite has no ratio, so the rect comes back unchanged.
    const Case cases[] = {
        {{0, 0, 200, 100}, {50, 50}, {0.5f, 0.5f}, {50, 0, 100, 100}},
        {{0, 0, 200, 100}, {50, 50}, {0, 0}, {0, 0, 100, 100}},
        {{0, 0, 100, 200}, {100, 50}, {0.5f, 1}, {0, 150, 100, 50}},
        {{0, 0, 100, 100}, {0, 0}, {0.5f, 0.5f}, {0, 0, 100, 100}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ImageMesh::PreserveAspect(c.rect, c.sprite, c.pivot), c.expected);
}
