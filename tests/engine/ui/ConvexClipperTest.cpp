/*
 * Cuts UI meshes against convex polygons and judges the result mainly by area, because the
 * triangles a cut yields are not fixed by these tests. Area alone could hide misplaced pieces, so
 * several cases also check that the remaining vertices lie inside the mask.
 */
#include <gtest/gtest.h>

#include "engine/core/Matrix2D.h"
#include "engine/ui/ConvexClipper.h"

using namespace eng;

namespace {

// Sums half the absolute cross product of two edges per triangle. The absolute value makes winding
// irrelevant, and overlapping triangles count twice, so a clip that duplicated a piece would show
// as too much area.
float MeshArea(const UIMesh& m) {
    float area = 0;
    for (size_t t = 0; t < m.Indices.size(); t += 3) {
        Vector2 a = m.Vertices[m.Indices[t]].Position, b = m.Vertices[m.Indices[t + 1]].Position,
                c = m.Vertices[m.Indices[t + 2]].Position;
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

// The corners are built around the origin and then turned and moved, so the square spins about its
// own center. They run counter-clockwise with y up.
std::vector<Vector2> RotatedSquare(Vector2 center, float half, float degrees) {
    Matrix2D m = Matrix2D::TRS(center, degrees, {1, 1});
    return {m.TransformPoint({-half, -half}), m.TransformPoint({half, -half}), m.TransformPoint({half, half}),
            m.TransformPoint({-half, half})};
}

} // namespace

TEST(ConvexClipper, KeepsInsideCutsStraddlingDropsOutside) {
    struct Case {
        const char* name;
        Rect quad;
        float expectedArea;
    };
    // A Rect is x, y, width, height. The straddling quad spans x 8 to 12 and keeps 2 of its 4
    // units, 2 * 4 = 8; the covering one shrinks to the mask's own 10 * 10. Sharing just an edge
    // leaves no area.
    const Case cases[] = {
        {"inside", {2, 2, 4, 4}, 16},
        {"straddles right edge", {8, 2, 4, 4}, 8},
        {"covers the mask", {-5, -5, 20, 20}, 100},
        {"outside", {20, 20, 4, 4}, 0},
        {"touches edge from outside", {10, 0, 5, 5}, 0},
    };
    std::vector<Vector2> mask{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    for (const Case& c : cases) {
        UIMesh mesh;
        mesh.AddRectQuad(c.quad.Min(), c.quad.Max(), {0, 0}, {1, 1}, Color::White());
        ConvexClipper::Clip(mesh, mask);
        EXPECT_NEAR(MeshArea(mesh), c.expectedArea, 1e-3f) << c.name;
        for (const UIVertex& v : mesh.Vertices)
            EXPECT_TRUE(ConvexClipper::Contains(mask, v.Position)) << c.name;
    }
}

TEST(ConvexClipper, InterpolatesUvAndColourOnTheCut) {
    UIMesh mesh;
    mesh.AddQuad({{0, 0}, Color(0, 0, 0, 1), {0, 0}}, {{0, 10}, Color(0, 0, 0, 1), {0, 1}},
                 {{10, 10}, Color(1, 1, 1, 1), {1, 1}}, {{10, 0}, Color(1, 1, 1, 1), {1, 0}});
    ConvexClipper::ClipToRect(mesh, Rect(0, 0, 5, 10));  // cut at x = 5, halfway
    bool sawCut = false;
    for (const UIVertex& v : mesh.Vertices) {
        EXPECT_LE(v.Position.x, 5.0f + 1e-4f);
        // U and red both rise from 0 to 1 over x 0 to 10, so at a kept vertex both must equal x /
        // 10, which is 0.5 on the cut.
        EXPECT_NEAR(v.UV.x, v.Position.x / 10.0f, 1e-5f);
        EXPECT_NEAR(v.Tint.r, v.Position.x / 10.0f, 1e-5f);
        sawCut |= std::fabs(v.Position.x - 5.0f) < 1e-4f;
    }
    // Without this the loop above would also pass on a mesh that had lost its vertices at the cut.
    EXPECT_TRUE(sawCut);
    EXPECT_NEAR(MeshArea(mesh), 50.0f, 1e-3f);
}

TEST(ConvexClipper, RotatedMaskAndEitherWinding) {
    // A square of side 10 turned 30 degrees; a big quad under it keeps exactly the mask's area.
    auto mask = RotatedSquare({3, 4}, 5, 30);
    // The same corners in reverse order, so the clipper has to work out which side is inside for
    // itself.
    std::vector<Vector2> clockwise(mask.rbegin(), mask.rend());
    for (const auto& poly : {mask, clockwise}) {
        UIMesh mesh;
        mesh.AddRectQuad({-20, -20}, {20, 20}, {0, 0}, {1, 1}, Color::White());
        ConvexClipper::Clip(mesh, poly);
        EXPECT_NEAR(MeshArea(mesh), 100.0f, 1e-2f);
        for (const UIVertex& v : mesh.Vertices)
            EXPECT_TRUE(ConvexClipper::Contains(mask, v.Position));
    }
}

TEST(ConvexClipper, DegeneratePolygonClipsEverything) {
    // No points, two points, and three on one line: none of them encloses an area, so the quad
    // must vanish rather than pass through uncut.
    for (const std::vector<Vector2>& poly : {std::vector<Vector2>{}, std::vector<Vector2>{{0, 0}, {1, 1}},
                                            std::vector<Vector2>{{0, 0}, {1, 1}, {2, 2}}}) {
        UIMesh mesh;
        mesh.AddRectQuad({0, 0}, {1, 1}, {0, 0}, {1, 1}, Color::White());
        ConvexClipper::Clip(mesh, poly);
        EXPECT_EQ(mesh.TriangleCount(), 0u);
    }
}

TEST(ConvexClipper, IntersectOfTwoMasks) {
    auto both = ConvexClipper::Intersect({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {{5, 5}, {15, 5}, {15, 15}, {5, 15}});
    // The squares overlap from 5 to 10 on both axes, which is a square of four corners and area
    // 25. Touching corners must not be listed twice.
    ASSERT_EQ(both.size(), 4u);
    UIMesh mesh;
    mesh.AddRectQuad({-50, -50}, {50, 50}, {0, 0}, {1, 1}, Color::White());
    ConvexClipper::Clip(mesh, both);
    EXPECT_NEAR(MeshArea(mesh), 25.0f, 1e-3f);
    // Masks that do not meet give an empty polygon, which as a mask clips everything away.
    EXPECT_TRUE(ConvexClipper::Intersect({{0, 0}, {1, 0}, {1, 1}}, {{5, 5}, {6, 5}, {6, 6}}).empty());
}
